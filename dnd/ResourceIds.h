// The resources of the drag-and-drop library.
#pragma once

#define IDS_NOTHING_TO_DRAG 109
#define IDS_ERROR_CAPTION 110
