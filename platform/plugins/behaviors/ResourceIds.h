// The resources of the standard behaviours.
#pragma once

#define IDI_MESSAGES 1
#define IDI_ACTIONS 2

#define IDD_PARAMETER 100
#define IDC_PARAMETER_LABEL 101
#define IDC_PARAMETER 102
