/*
 * Runs the work on the calling thread while a second thread keeps the highest working set seen,
 * and returns the rise above the starting value.
 */
#include "tests/support/PeakMemory.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace test {
namespace {

size_t WorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{sizeof counters};
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

}  // namespace

size_t PeakGrowth(const std::function<void()>& work) {
    const size_t before = WorkingSet();
    std::atomic<size_t> highest = before;
    std::atomic<bool> done = false;
    std::thread sampler([&] {
        while (!done) {
            highest = std::max(highest.load(), WorkingSet());
            Sleep(1);
        }
    });
    work();
    done = true;
    sampler.join();
    // `highest` starts at `before` and never falls, so the unsigned subtraction cannot wrap.
    return std::max(highest.load(), WorkingSet()) - before;
}

}  // namespace test
