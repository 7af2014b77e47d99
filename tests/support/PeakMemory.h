// How much memory a piece of work touches at its height, above what the process held when it began.
#pragma once

#include <cstddef>
#include <functional>

namespace test {

// The working set is sampled on another thread while `work` runs, so the figure does not depend on what earlier work
// in the process reached. A peak that lasts less than a millisecond can be missed.
size_t PeakGrowth(const std::function<void()>& work);

}  // namespace test
