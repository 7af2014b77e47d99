// Sizing a combo box's list to its items.
#pragma once

class CWnd;

// As a maximum: half the width of the screen.
constexpr int kDefaultDropHeight = -1;

// Never higher than the maximum, unless that leaves no room for one item.
bool FitComboDropHeight(CWnd& combo, bool extraMargin = false, int maximum = kDefaultDropHeight);
