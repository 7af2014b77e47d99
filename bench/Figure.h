// Timing, and the table that the benchmarks print. Each figure stands beside a floor measured in the same run, so
// that the ratio means the same on any machine. A benchmark is a GoogleTest test; a missed limit does not fail it.
#pragma once

#include <functional>
#include <string>

namespace bench {

// The shortest of several runs.
double Milliseconds(const std::function<void()>& work, int runs = 1);

// A row whose `value` should be at most `limit` times `floor`. For a fixed budget, that is the floor, with limit 1.
void Report(const std::string& figure, double value, double floor, double limit, const char* unit = "ms");

}  // namespace bench
