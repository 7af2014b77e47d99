// Opening and closing the windows of Varo again and again leaves nothing behind. VARO_SOAK_ROUNDS sets the number of
// times.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/journeys/BrowserDriver.h"
#include "tests/soak/Mutations.h"
#include "tests/soak/ProcessCounts.h"
#include "tests/support/Wait.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kQuickRounds = 5;
constexpr std::chrono::seconds kLongestRound{60};

void OpenAndClose(test::VaroDriver& varo) {
    {
        test::BrowserDriver browser(varo);
        browser.SelectClass({"Item"});
        test::InspectorDriver inspector = browser.InspectClass();
        inspector.Close();
        test::CloseTopWindow(browser.Window());
    }
    varo.OpenScene("Shop", "Hall");
    varo.Close();
}

// The counts once they hold still, so that a paint, a timer or a database job that is busy with a few objects does not
// count.
soak::Counts SettledCounts(HWND manager) {
    constexpr int kQuietSamples = 20;
    soak::Counts last = soak::CountsOf(manager);
    int same = 0;
    (void)test::WaitUntil([&] {
        const soak::Counts now = soak::CountsOf(manager);
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= kQuietSamples;
    });
    return last;
}

TEST(RepeatedWindows, OpeningAndClosingLeavesTheCountsAsTheyWere) {
    test::VaroDriver varo;
    varo.NewApplication("Shop");
    varo.NewScene("Shop", "Hall");
    varo.Save();
    varo.Close();
    {
        test::BrowserDriver browser(varo);
        browser.NewClass("Item");
        test::CloseTopWindow(browser.Window());
    }
    OpenAndClose(varo);
    const soak::Counts first = SettledCounts(varo.Manager());
    const int rounds = soak::Rounds(kQuickRounds);
    for (int round = 1; round < rounds; ++round) {
        test::AllowTime(kLongestRound);
        OpenAndClose(varo);
    }
    // A close leaves a few GDI objects in use for a moment, so the counts are awaited: a leak never comes back down.
    soak::Counts last = SettledCounts(varo.Manager());
    (void)test::WaitUntil([&] {
        last = soak::CountsOf(varo.Manager());
        return last.windows == first.windows && last.gdiObjects <= first.gdiObjects &&
               last.liveObjects <= first.liveObjects;
    });
    std::printf("After the first time: %s\nAfter %d times: %s\n", soak::Describe(first).c_str(), rounds,
                soak::Describe(last).c_str());
    EXPECT_GT(first.gdiObjects, 0u);
    EXPECT_GT(first.liveObjects, 0u);
    // Caches that the first time fills may shrink later; nothing may grow.
    EXPECT_EQ(last.windows, first.windows) << soak::Describe(first) << " became " << soak::Describe(last);
    EXPECT_LE(last.gdiObjects, first.gdiObjects) << soak::Describe(first) << " became " << soak::Describe(last);
    EXPECT_LE(last.liveObjects, first.liveObjects) << soak::Describe(first) << " became " << soak::Describe(last);
    EXPECT_EQ(varo.Exit(), 0u);
}

}  // namespace
