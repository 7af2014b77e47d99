// String ids of the tree of property definitions.
#pragma once

#define IDS_DEFAULT_DISPLAY_GROUP 57674
#define IDS_DEFAULT_DISPLAY_NO_SCENE 59521
#define IDS_AVAILABLE_FOR_LINKING 59679
#define IDS_DEFAULT_DISPLAY_MULTIMEDIA 59682
