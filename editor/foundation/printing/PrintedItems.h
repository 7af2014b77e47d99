// The items of a tree or list as they are printed. They are copied when a job begins, so what the database sends
// while it runs cannot change its pages.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/foundation/printing/PrintMetrics.h"

struct PrintedItem {
    std::string label;
    int image = 0;
    int stateImage = 0;
    // 1 at the top.
    int level = 1;
    // The number of lines down to the next sibling; 0 without one.
    int span = 0;
    bool hasChildren = false;
};
using PrintedItems = std::vector<PrintedItem>;

// The items that are not hidden inside a collapsed one.
PrintedItems ReadTreeItems(HWND tree);
// An empty list gives one item without a label.
PrintedItems ReadListItems(HWND list, int image);

// `first` is the index of the item on the page's first line; it is negative when header lines stand there.
void PrintTreeItems(HDC dc, const PrintMetrics& metrics, const PrintedItems& items, int first);
void PrintListItems(HDC dc, const PrintMetrics& metrics, const PrintedItems& items, int first);

void PrintText(HDC dc, int x, int y, std::string_view text);
