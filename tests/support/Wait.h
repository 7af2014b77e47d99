// Waiting for conditions. Tests never wait for the clock.
#pragma once

#include <chrono>
#include <functional>

namespace test {

// Generous, because a busy machine is no fault; a condition that comes true ends the wait at once.
inline constexpr std::chrono::seconds kPatience{30};

// Dispatches the messages that wait for this thread.
void PumpMessages();

// Pumps messages until the condition holds. False when it never did.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience = kPatience);

// Waits until `read` gives `expected`, and returns what it gave last: EXPECT_EQ(Await(read, x), x) shows both.
template <typename Read, typename Value>
auto Await(Read read, const Value& expected) {
    decltype(read()) last{};
    (void)WaitUntil([&] { return (last = read()) == expected; });
    return last;
}

// Runs `actions` on a second thread while this one pumps messages. That is how a test works the pointer or the keys
// through a modal loop of its own process, such as a drag or a menu.
void RunBeside(const std::function<void()>& actions);

}  // namespace test

// Expects that `expression` comes to equal the rest of the arguments.
#define EXPECT_BECOMES(expression, ...)                                   \
    do {                                                                  \
        const auto readNow = [&] { return expression; };                  \
        const decltype(readNow()) awaited = __VA_ARGS__;                  \
        EXPECT_EQ(test::Await(readNow, awaited), awaited) << #expression; \
    } while (false)
