// The resources of the palette extractor.
#pragma once

#define IDD_STATUS 128
#define IDC_FILE_NAME 1000

#define IDS_BITMAP_EXTENSION 1
#define IDS_PALETTE_EXTENSION 2
#define IDS_OPEN_TITLE 3
#define IDS_OPEN_FILTER 4
#define IDS_ERROR_CAPTION 5
#define QUEBRIN_ERROR_CAPTION "Error!"
#define IDS_CANNOT_OPEN 6
#define IDS_CANNOT_READ 7
#define IDS_INVALID_BITMAP 8
#define IDS_INVALID_PALETTE 9
