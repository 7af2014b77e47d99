// Resource ids of the query manager.
#pragma once

#define IDB_QUERY_SMALL 100
#define IDB_QUERY_LARGE 101

#define IDD_QUERY 102
#define IDC_QUERY_NAME 1000
#define IDC_QUERY_CLASS 1001
#define IDC_QUERY_CONDITION 1002
#define IDC_QUERY_RUN 1003
#define IDC_QUERY_RESULTS 1004
#define IDC_QUERY_RESULT_COUNT 1005
