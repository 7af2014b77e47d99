// Narrow text: formatting, comparing, converting, and reading it from windows and resources.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace win {

// As printf, of any length.
std::string Format(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));
std::string FormatV(const char* format, va_list arguments);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view start);
bool EndsWithNoCase(std::string_view text, std::string_view end);

// Without the blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);

// The text up to the first terminator, in bytes that need not hold one.
std::string_view BoundedText(std::span<const BYTE> bytes);

// Copies as much as fits, always terminated. False when the text was cut.
bool CopyText(std::span<char> buffer, std::string_view text);

// Between the system's code page and UTF-16 or UTF-8. These are for text that is shown: toward the code page, a
// letter that it lacks may become a look-alike, "\u0141" an "L" and a fullwidth "\uFF3C" a backslash.
std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view text);

// For a name or a path, which must stay the same name: the text in the code page only where that holds every letter
// of it, and nothing for invalid UTF-8.
std::optional<std::string> NameFromWide(std::wstring_view text);
std::optional<std::string> NameFromUtf8(std::string_view text);
// Empty for invalid UTF-8.
std::wstring WideFromUtf8(std::string_view text);

std::string WindowText(HWND window);
// The same with every letter as the window holds it, those that the code page lacks too.
std::wstring WideWindowText(HWND window);
std::string ItemText(HWND dialog, int id);
std::string WindowClassName(HWND window);

// Empty when the module has no such string.
std::string ResourceString(HINSTANCE module, UINT id);

// The system's words for an error code, without a line end.
std::string SystemErrorText(DWORD error);

}  // namespace win
