// Resource ids of the connection dialogs.
#pragma once

// The caption of the dialogs' boxes.
#define CONNECTIONS_BOX_CAPTION "Connections"

#define IDD_CONNECTION_CHOOSER 100
#define IDC_CONNECTION_LIST 1000
#define IDC_CONNECTION_LOCATION 1001
#define IDC_CONNECTION_ADD 1002
#define IDC_CONNECTION_REMOVE 1003

#define IDD_NEW_CONNECTION 101
#define IDC_CONNECTION_NAME 1010
#define IDC_CONNECTION_FILE 1011
#define IDC_CONNECTION_BROWSE 1012
