// The ids of Shell.rc. The palettes have a resource script and an id header of their own.
#pragma once

#include "shell/CommandIds.h"

// The program's title. The libraries that run in Varo caption their boxes with it too, through the string table.
#define SHELL_TITLE "VARO-Quillon Application Development Environment"

#define IDR_SHELL_ACCELERATORS 147

#define IDD_PREFERENCES 107
#define IDC_PREF_HIERARCHICAL 1055
#define IDC_PREF_SPLASH 1056
#define IDC_PREF_PUBLISH_PATH 1058
#define IDC_PREF_LOAD_CENTER 1059
#define IDC_PREF_CONTENT_BROWSER 1060
#define IDC_PREF_RELOAD_LAST 1061
#define IDC_PREF_ASK_FOR_NAME 1062
#define IDC_PREF_OUTLINES 1063

#define IDD_OBJECT_NAME 109
#define IDC_OBJECT_NAME 1042
#define IDC_OBJECT_ID 1043

#define IDD_GRID_SETTINGS 126
#define IDC_GRID_SNAP 1032
#define IDC_GRID_WIDTH 1035
#define IDC_GRID_HEIGHT 1036
#define IDC_GRID_SHOW 1038
#define IDC_GRID_BLACK 1056
#define IDC_GRID_WHITE 1057
#define IDC_GRID_GREEN 1058

#define IDD_PAGE_SIZE 10234
#define IDC_SIZE_640_480 43003
#define IDC_SIZE_800_600 43004
#define IDC_SIZE_1024_768 43005
#define IDC_SIZE_CUSTOM 43006
#define IDC_SIZE_WIDTH 43007
#define IDC_SIZE_HEIGHT 43008

#define IDD_MOVE_TO_GROUP 10246
#define IDC_GROUP_NEW 3
#define IDC_GROUP_LIST 1037

#define IDC_SHELL_LABEL (-1)
