// The resources of the player.
#pragma once

#define IDI_PLAYER 103
#define IDR_PLAYER_KEYS 142
#define ID_PLAYER_EXIT 40047
