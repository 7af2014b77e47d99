// The resources of the player.
#pragma once

// The program's title: the caption of its window and of its boxes, the player core's through the string table.
#define PLAYER_TITLE "VARO Player"

#define IDI_PLAYER 103
#define IDR_PLAYER_KEYS 142
#define ID_PLAYER_EXIT 40047
