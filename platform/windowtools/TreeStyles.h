// The tree control's window class and style bits, in a form that resource scripts can use.
#pragma once

#define TREE_CONTROL_CLASS "SoftelTreeControl32"

#define TREE_STYLE_GRID 0x0002             // Column titles and lines between the cells.
#define TREE_STYLE_KEEP_SCROLL_BAR 0x0004  // The scroll bar is disabled, not hidden, when all rows fit.
#define TREE_STYLE_MULTIPLE_SELECTION 0x0008
#define TREE_STYLE_DRAG_ROWS 0x0010
