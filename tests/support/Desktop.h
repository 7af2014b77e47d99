// Finding windows and working their controls, in this process or another.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

using Texts = std::vector<std::string>;

// Ends the test as failed, with a screenshot. For what a test cannot go on without.
[[noreturn]] void Abort(const std::string& reason);

// The visible top-level windows, front first.
std::vector<HWND> TopWindows();

// The frontmost visible top-level window whose caption contains the text. The second form waits, or aborts.
HWND FindTopWindow(std::string_view caption);
HWND WaitForWindow(std::string_view caption);
void WaitUntilGone(HWND window);

// The visible windows of a class at any depth below `parent`, from the left and then from the top.
std::vector<HWND> Descendants(HWND parent, std::string_view className);

// The control with this id at any depth, a visible one first; aborts without one.
HWND Control(HWND parent, int id);

// The visible button with this label at any depth, "&" aside; aborts without one.
HWND Button(HWND parent, std::string_view label);

// A label as it is shown: without "&" and without the shortcut after a tab.
std::string PlainLabel(std::string_view label);

RECT ScreenRect(HWND window);
POINT Centre(const RECT& rect);
POINT ToScreen(HWND window, POINT client);

// Brings a top-level window to the front and makes it active.
void Activate(HWND window);

// These are posted, so they return even when the command opens a dialog. Wait for the effect.
void PostCommand(HWND window, UINT id);
void Press(HWND button);
void Press(HWND dialog, int id);

void SetText(HWND dialog, int id, const std::string& text);
// Types into a dialog's field as a person does: the dialog in front and the field's text selected, so that the letters,
// whatever the code page holds, take its place.
void TypeInto(HWND dialog, int id, std::wstring_view text);
bool IsChecked(HWND dialog, int id);

// The entries of a combo box or list box, and choosing one with the notifications that a person's choice sends.
Texts Choices(HWND box);
void Choose(HWND box, const std::string& text);

}  // namespace test
