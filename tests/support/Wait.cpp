#include "tests/support/Wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace test {

void PumpMessages() {
    // Bounded, since a window that keeps posting to itself would never let the queue run empty.
    constexpr int kMostMessages = 1000;
    MSG message;
    // Wide, as the programs' own loops take them: a narrow one would hand a letter of a typed name over as the code
    // page's look-alike.
    for (int i = 0; i < kMostMessages && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience) {
    constexpr DWORD kPollMilliseconds = 10;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        PumpMessages();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
}

void RunBeside(const std::function<void()>& actions) {
    std::atomic<bool> done = false;
    const std::jthread thread([&] {
        try {
            actions();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        done = true;
    });
    while (!WaitUntil([&] { return done.load(); })) {
    }
    PumpMessages();
}

}  // namespace test
