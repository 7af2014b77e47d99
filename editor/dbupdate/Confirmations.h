// The questions that are asked before an update. With an argument a prompt is a format, which gets them in the order
// first, second, second, first.
#pragma once

#include <windows.h>

#include <functional>

constexpr int kYesToAll = 256;

// Returns IDYES, kYesToAll, IDNO or IDCANCEL.
int ConfirmDbUpdate(UINT promptId, bool allowYesToAll, const char* first = nullptr, const char* second = nullptr);

// For a single item: whether the answer is Yes.
bool IsUpdateConfirmed(UINT promptId, const char* first = nullptr, const char* second = nullptr);

// Asks about each of `count` items until the answer is Yes to All, and calls `perform` with the index of each one that
// is wanted. No skips an item and Cancel the rest.
void ForEachConfirmed(UINT promptId, const char* targetName, size_t count, const std::function<void(size_t)>& perform);

// Returns IDYES for Replace, IDNO for Merge, or IDCANCEL.
int ConfirmPasteApplication(UINT promptId, const char* first, const char* second);
