// Small steps that the drivers of all windows share.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "tests/support/Controls.h"

namespace test {

// Waits for the condition, and aborts the test when it never comes.
void Require(const std::function<bool()>& condition, const std::string& what);

void Place(HWND window, const RECT& place);
// Drags the bar to the right of the leftmost tree.
void SetTreeWidth(HWND frame, int width);
void CloseTopWindow(HWND window);

// Waits for a visible window with this caption that is not among `known`, which is what TopWindows gave earlier.
HWND WaitForNewWindow(std::string_view caption, const std::vector<HWND>& known);

// The selected item's path; empty without one.
Texts TreeSelection(HWND tree);
void SelectInTree(HWND tree, const Texts& path);
// Types over the label that the tree is editing, or is about to.
void EnterLabel(HWND tree, const std::string& text);

// Clicks an edit control, and types over what it held.
void TypeInto(HWND field, const std::string& text);
// The same, each letter handed over wide as a keyboard of another language does, whatever the code page holds. Gives
// what the field came to hold, read wide.
std::wstring TypeInto(HWND field, const std::wstring& text);

// Drags an item of a list or a tree to a point of the screen as a hand does: the drag begins a few pixels from where
// the button went down, while the pointer is still on the item, and `keys` are held from then on.
void DragItem(POINT from, POINT to, std::initializer_list<BYTE> keys = {});

// Drags a file to a point of the screen, as from a folder window.
void DropFile(const std::string& path, POINT point);

}  // namespace test
