// A narrow string value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "Not found", from the searches of strings and collections.
inline constexpr size_t RW_NPOS = static_cast<size_t>(-1);

class RWCString {
public:
    enum caseCompare { exact, ignoreCase };

    RWCString() = default;
    // A null pointer gives the empty string.
    RWCString(const char* text) : m_text(text ? text : "") {}
    RWCString(std::string text) : m_text(std::move(text)) {}

    const char* data() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    size_t length() const { return m_text.size(); }
    bool isNull() const { return m_text.empty(); }

    RWCString& append(const RWCString& tail);
    RWCString& operator+=(const RWCString& tail) { return append(tail); }
    // The substring; whatever of the range lies past the end is left out.
    RWCString operator()(size_t start, size_t count) const;
    size_t last(char character) const { return m_text.rfind(character); }

    // Below, at or above zero as this string sorts before, with or after the other.
    int compareTo(const RWCString& other, caseCompare mode = exact) const;
    friend bool operator==(const RWCString&, const RWCString&) = default;
    friend RWCString operator+(RWCString head, const RWCString& tail) { return head.append(tail); }

private:
    std::string m_text;
};
