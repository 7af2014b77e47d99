// The thread that answers boxes, and ends a test program that hangs.
#pragma once

#include <chrono>

namespace test {

inline constexpr std::chrono::seconds kLongestTest{180};

void StartWatchdog();

// The running test has so long from now on. A long one says so again as it gets on.
void AllowTime(std::chrono::seconds time = kLongestTest);

}  // namespace test
