// Resource ids of the method editor. Save is IDOK, and Close is IDCANCEL.
#pragma once

// The host leaves the keys of a window alone when its class name contains "Afx".
#define METHOD_EDITOR_WINDOW_CLASS "AfxMethodEditor"

#define IDD_METHOD_EDITOR 100
#define IDC_METHOD_NAME 1000
#define IDC_METHOD_KIND 1001
#define IDC_METHOD_DESCRIPTION 1002
#define IDC_METHOD_SOURCE 1003

#define IDC_RETURN_FAMILY 1010
#define IDC_RETURN_TYPE 1011
#define IDC_RETURN_COLLECTION 1012

#define IDC_PARAMETER_LIST 1020
#define IDC_PARAMETER_ADD 1021
#define IDC_PARAMETER_REMOVE 1022
#define IDC_PARAMETER_NAME 1023
#define IDC_PARAMETER_FAMILY 1024
#define IDC_PARAMETER_TYPE 1025
#define IDC_PARAMETER_COLLECTION 1026
