// Small steps that the drivers of all windows share.
#pragma once

#include <functional>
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

// Drags a file to a point of the screen, as from a folder window.
void DropFile(const std::string& path, POINT point);

}  // namespace test
