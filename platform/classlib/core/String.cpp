/*
 * Implements the string over one std::string, whose size is the length, so GetBuffer's padding
 * counts as text until ReleaseBuffer cuts it.
 */
#include "platform/classlib/core/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <ostream>

#include "platform/classlib/core/ModuleState.h"
#include "platform/win/Text.h"

namespace {

constexpr char kBlanks[] = " \t\r\n";

}  // namespace

CString CString::FromResource(UINT id) {
    std::string text = win::ResourceString(AfxGetResourceHandle(), id);
    return text.empty() ? win::ResourceString(win::ThisModule(), id) : text;
}

std::string CString::Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = win::FormatV(format, arguments);
    va_end(arguments);
    return text;
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Mid(int first, int count) const {
    // substr throws when the start lies beyond the end, hence the clamp: "abc" from 5 becomes
    // substr(3), which is empty.
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

int CString::CompareNoCase(const char* other) const {
    return win::ToLower(m_text).compare(win::ToLower(other));
}

void CString::TrimRight() {
    // For a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    m_text.erase(m_text.find_last_not_of(kBlanks) + 1);
}

int CString::Replace(const char* oldText, const char* newText) {
    // Copies, because either argument may point into m_text, which the loop rewrites.
    const std::string from = oldText;
    const std::string to = newText;
    if (from.empty()) return 0;
    int count = 0;
    for (size_t at = m_text.find(from); at != std::string::npos; at = m_text.find(from, at + to.size())) {
        m_text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

char* CString::GetBuffer(int minimumLength) {
    m_text.resize(std::max(minimumLength, GetLength()));
    return m_text.data();
}

void CString::ReleaseBuffer(int length) {
    m_text.resize(length < 0 ? strnlen(m_text.data(), m_text.size()) : static_cast<size_t>(length));
}

std::ostream& operator<<(std::ostream& stream, const CString& text) {
    return stream << text.Str();
}
