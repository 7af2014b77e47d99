// The questions that are asked before an update.
#pragma once

#include <windows.h>

constexpr int kYesToAll = 256;

// Returns IDYES, kYesToAll, IDNO or IDCANCEL. With an argument the prompt is a format.
int ConfirmDbUpdate(UINT promptId, bool allowYesToAll, const char* first = nullptr, const char* second = nullptr);
