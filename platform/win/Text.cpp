#include "platform/win/Text.h"

#include <algorithm>
#include <cstdio>

namespace win {
namespace {

std::wstring Decode(UINT codePage, std::string_view text, DWORD flags = 0) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(::MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), size));
    return wide;
}

std::string Encode(UINT codePage, std::wstring_view wide) {
    const int length = static_cast<int>(wide.size());
    const int size = ::WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(size, '\0');
    ::WideCharToMultiByte(codePage, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

}  // namespace

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatV(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    ::CharLowerBuffA(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    ::CharUpperBuffA(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    if (IsAscii(a) && IsAscii(b)) return ::_memicmp(a.data(), b.data(), a.size()) == 0;
    return ToLower(a) == ToLower(b);
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
    return EqualsNoCase(text.substr(0, start.size()), start);
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string_view BoundedText(std::span<const BYTE> bytes) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return all.substr(0, all.find('\0'));
}

bool CopyText(std::span<char> buffer, std::string_view text) {
    if (buffer.empty()) return false;
    const size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = '\0';
    return length == text.size();
}

std::wstring ToWide(std::string_view text) {
    return Decode(CP_ACP, text);
}

std::string FromWide(std::wstring_view text) {
    return Encode(CP_ACP, text);
}

std::string ToUtf8(std::string_view text) {
    return IsAscii(text) ? std::string(text) : Encode(CP_UTF8, ToWide(text));
}

std::string FromUtf8(std::string_view text) {
    return IsAscii(text) ? std::string(text) : FromWide(Decode(CP_UTF8, text));
}

std::optional<std::string> NameFromWide(std::wstring_view text) {
    std::string narrow = FromWide(text);
    // A look-alike reads back as itself, not as the letter that it stands for.
    return ToWide(narrow) == text ? std::optional(std::move(narrow)) : std::nullopt;
}

std::optional<std::string> NameFromUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    const std::wstring wide = WideFromUtf8(text);
    return wide.empty() ? std::nullopt : NameFromWide(wide);
}

std::wstring WideFromUtf8(std::string_view text) {
    return Decode(CP_UTF8, text, MB_ERR_INVALID_CHARS);
}

std::string WindowText(HWND window) {
    // The messages, unlike GetWindowText, also reach a control of another process.
    std::string text(::SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), '\0');
    const size_t copied = ::SendMessageA(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::min(copied, text.size()));
    return text;
}

std::wstring WideWindowText(HWND window) {
    std::wstring text(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), L'\0');
    const size_t copied = ::SendMessageW(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::min(copied, text.size()));
    return text;
}

std::string ItemText(HWND dialog, int id) {
    return WindowText(::GetDlgItem(dialog, id));
}

std::string WindowClassName(HWND window) {
    char name[257] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

std::string ResourceString(HINSTANCE module, UINT id) {
    // Given no room, LoadStringW points into the resource and returns the length.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? FromWide({text, static_cast<size_t>(length)}) : std::string();
}

std::string SystemErrorText(DWORD error) {
    char text[512] = {};
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, sizeof text,
                     nullptr);
    return std::string(Trim(text));
}

}  // namespace win
