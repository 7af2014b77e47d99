// Varo.ini, the Preferences dialog and the list of recent pages.
#pragma once

#include <string>

namespace shell {

constexpr int kMaxRecentPages = 10;

std::string PreferencesPath();
void ReadPreferences();
void WritePreferences();
void ShowPreferencesDialog();

// Index 0 is the oldest page; an index past the end gives an empty text.
int GetRecentPageCount();
std::string GetRecentPage(int index);
void AddRecentPage(const std::string& path);
void RemoveRecentPage(const std::string& path);

}  // namespace shell
