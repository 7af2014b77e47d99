// A moment in time, to the second.
#pragma once

#include <windows.h>

#include <compare>
#include <ctime>

#include "platform/classlib/core/String.h"

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t time) : m_time(time) {}
    explicit CTime(const FILETIME& time);

    static CTime Now() { return CTime(std::time(nullptr)); }

    std::time_t GetTime() const { return m_time; }
    // The local time in the notation of strftime.
    CString Format(const char* format) const;

    auto operator<=>(const CTime&) const = default;

private:
    std::time_t m_time = 0;
};
