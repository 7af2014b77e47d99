// A narrow string that loads and formats itself from the string table.
#pragma once

#include <windows.h>

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length) : m_text(text, length) {}
    CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}
    explicit CString(char character, int count = 1) : m_text(count, character) {}

    // The string of that id in the current module's string table; empty when there is none.
    static CString FromResource(UINT id);

    // printf-style. Strings may be passed as they are, this one included; surplus arguments are ignored.
    template <class... Arguments>
    void Format(const char* format, const Arguments&... arguments) {
        m_text = Print(format, Printable(arguments)...);
    }
    template <class... Arguments>
    void Format(UINT formatId, const Arguments&... arguments) {
        Format(FromResource(formatId).GetString(), arguments...);
    }

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char operator[](std::integral auto index) const { return m_text[index]; }

    // Positions and counts beyond the text are cut to fit.
    CString Left(int count) const;
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;

    // These give -1 when there is no match.
    int Find(char character, int start = 0) const { return Index(m_text.find(character, start)); }
    int Find(const char* text, int start = 0) const { return Index(m_text.find(text, start)); }
    int ReverseFind(char character) const { return Index(m_text.rfind(character)); }

    int CompareNoCase(const char* other) const;

    void TrimRight();
    // Returns the number of replacements.
    int Replace(const char* oldText, const char* newText);

    // Room for at least that many characters and a terminator; ReleaseBuffer cuts the text at the terminator.
    char* GetBuffer(int minimumLength);
    void ReleaseBuffer(int length = -1);

    CString& operator+=(const CString& text) { return m_text += text.m_text, *this; }
    CString& operator+=(char character) { return m_text += character, *this; }
    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, const char* right) { return left += right; }
    friend CString operator+(const char* left, const CString& right) { return CString(left) += right; }
    friend CString operator+(CString left, char right) { return left += right; }

    friend bool operator==(const CString& left, const CString& right) { return left.m_text == right.m_text; }
    friend bool operator==(const CString& left, const char* right) { return left.m_text == (right ? right : ""); }
    friend bool operator<(const CString& left, const CString& right) { return left.m_text < right.m_text; }

private:
    static int Index(size_t position) { return position == std::string::npos ? -1 : static_cast<int>(position); }
    static std::string Print(const char* format, ...);

    template <class T>
    static auto Printable(const T& value) {
        if constexpr (std::is_same_v<T, CString>) {
            return value.GetString();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.c_str();
        } else {
            static_assert(std::is_scalar_v<std::decay_t<T>>, "Format takes numbers, pointers and strings");
            return value;
        }
    }

    std::string m_text;
};

std::ostream& operator<<(std::ostream& stream, const CString& text);
