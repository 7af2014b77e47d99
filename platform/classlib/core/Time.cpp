/*
 * Turns file times into whole seconds since 1970 and prints moments as local time.
 */
#include "platform/classlib/core/Time.h"

CTime::CTime(const FILETIME& time) {
    constexpr LONGLONG kTicksPerSecond = 10'000'000;
    constexpr LONGLONG kSecondsFrom1601To1970 = 11'644'473'600;
    const LONGLONG ticks = static_cast<LONGLONG>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    m_time = static_cast<std::time_t>(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
}

CString CTime::Format(const char* format) const {
    std::tm local{};
    if (localtime_s(&local, &m_time) != 0) return {};
    char text[256];
    // strftime returns 0 when the result and its terminator exceed the buffer, which makes the
    // string empty.
    return CString(text, static_cast<int>(std::strftime(text, sizeof text, format, &local)));
}
