// The resource ids of the class library's tests.
#pragma once

#define IDR_FRAME 100
#define IDR_SHORT_BAR 101
#define IDD_FIELDS 110
#define IDD_FORM 111
#define IDD_FOLDER 112
#define IDS_GREETING 120

#define IDC_NAME 200
#define IDC_COUNT 201
#define IDC_FLAG 202
#define IDC_FIRST_RADIO 203
#define IDC_SECOND_RADIO 204
#define IDC_CHOICE 205

#define ID_ROUTED 300
#define ID_SWITCHED 301
#define ID_ORPHAN 302
#define ID_EMPTY_UPDATE 303
#define ID_THROW 304
#define ID_RANGE_FIRST 310
#define ID_RANGE_LAST 319
