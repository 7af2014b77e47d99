// Timing, and the table that the benchmarks print. Each figure stands beside a floor measured in the same run, so
// that the ratio means the same on any machine. A benchmark is a GoogleTest test; a missed limit does not fail it.
#pragma once

#include <functional>
#include <string>

namespace bench {

// The shortest of several runs.
double Milliseconds(const std::function<void()>& work, int runs = 1);
// The same for work that is done `repeats` times in a row in each run, per time. A floor far under a millisecond
// is mostly the timer and the scheduler; done as often as its figure is large, it weighs the same work.
double MillisecondsEach(const std::function<void()>& work, int repeats, int runs);

// A row whose `value` should be at most `limit` times `floor`. For a fixed budget, that is the floor, with limit 1.
void Report(const std::string& figure, double value, double floor, double limit, const char* unit = "ms");

constexpr double kMegabyte = 1 << 20;

// The size of the bitmap that a decode makes, of three bytes a pixel and rows padded to four bytes.
constexpr double DecodedMegabytes(int width, int height) {
    return (width * 3.0 + 3) / 4 * 4 * height / kMegabyte;
}

}  // namespace bench
