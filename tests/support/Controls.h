// Reading the system's tree, list and tab controls, of this process or another.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "tests/support/Desktop.h"

namespace test {

std::string TreeItemText(HWND tree, HTREEITEM item);

// The labels directly below an item, or at the top.
Texts TreeTexts(HWND tree, HTREEITEM parent = nullptr);

// Waits for the item at a path of labels, expanding those on the way with a click; aborts when it never comes.
HTREEITEM TreeItem(HWND tree, const Texts& path);

// Whether the item shows the button that opens it.
bool HasChildren(HWND tree, HTREEITEM item);
// Opens an item as a person would, so that the tree's owner hears of it.
void ExpandTreeItem(HWND tree, HTREEITEM item);

// Scrolls the item into view, and gives a screen point on its label.
POINT TreeItemPoint(HWND tree, const Texts& path);

// The first column, without blanks at either end.
Texts ListTexts(HWND list);

// Waits for the row, scrolls it into view, and gives a screen point on its label.
POINT ListItemPoint(HWND list, const std::string& text);

POINT TabPoint(HWND tabs, int index);

}  // namespace test
