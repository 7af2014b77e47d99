// The standard command, window and string ids. Resource scripts include this file too.
#pragma once

// Commands. The string of a command's id is "prompt\ntip".
#define ID_SEPARATOR 0
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_EDIT_CLEAR 57632
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_SELECT_ALL 57642
#define ID_EDIT_UNDO 57643
#define ID_HELP_INDEX 57666
#define ID_CONTEXT_HELP 57669
#define ID_HELP 57670
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393

// Status bar panes
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139

// Child windows of a frame. A bar has the id of the command that toggles it.
#define AFX_IDW_TOOLBAR 59392
#define AFX_IDW_STATUS_BAR 59393
#define AFX_IDW_DOCKBAR_TOP 59419
#define AFX_IDW_DOCKBAR_LEFT 59420
#define AFX_IDW_DOCKBAR_RIGHT 59421
#define AFX_IDW_DOCKBAR_BOTTOM 59422
#define AFX_IDW_PANE_FIRST 59648

// Strings. A module's own string of the same id takes the place of the class library's.
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_IDLEMESSAGE 57345
#define AFX_IDS_HELPMODEMESSAGE 57346
#define AFX_IDS_UNTITLED 61443
#define AFX_IDP_COMMAND_FAILED 61700
#define AFX_IDP_FAILED_TO_CREATE_WINDOW 61701
#define AFX_IDP_FAILED_TO_PRINT 61702
#define AFX_IDP_ENTER_INTEGER 61703
#define AFX_IDP_DAMAGED_FILE 61707
#define AFX_IDP_MISSING_CONTROL 61708
