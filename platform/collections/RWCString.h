// A narrow string value.
#pragma once

#include <cstddef>
#include <string>

// "Not found", from the searches of strings and collections.
inline constexpr size_t RW_NPOS = static_cast<size_t>(-1);

class RWCString {
public:
    RWCString() = default;
    // A null pointer gives the empty string.
    RWCString(const char* text) : m_text(text ? text : "") {}
    RWCString(std::string text) : m_text(std::move(text)) {}

    const char* data() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    bool isNull() const { return m_text.empty(); }

    friend bool operator==(const RWCString&, const RWCString&) = default;

private:
    std::string m_text;
};
