// Editing must feel direct on a large page.
#include <string>

#include "bench/Figure.h"
#include "tests/shell/ShellFixture.h"

namespace shell {
namespace {

// Fills a page with overlapping items and times clicks, nudges, drag steps and opening the scene.
// Editing steps are held against a budget of 16 ms each, and opening a large page against opening
// a small one.
constexpr int kLargePage = 1000;
constexpr int kSmallPage = 100;
constexpr int kColumns = 32;
constexpr double kFrameMs = 16;
constexpr int kRuns = 20;

class ShellSpeed : public ShellTest {
protected:
    static void FillPage(int from, int to) {
        // The range excludes `to`, so a second call can extend the page. Item 33 lands at column 1
        // of row 1, {20, 15}.
        for (int i = from; i < to; ++i) Add("Item" + std::to_string(i), {i % kColumns * 20, i / kColumns * 15, 40, 30});
    }

    // The mean, so that an occasional slow step counts.
    static void ReportStep(const std::string& name, const std::function<void(int)>& step) {
        // The fastest of three rounds of 20 steps is divided by 20.
        const double total = bench::Milliseconds(
            [&] {
                for (int i = 0; i < kRuns; ++i) step(i);
            },
            3);
        bench::Report(name + ", 1,000 objects", total / kRuns, kFrameMs, 1);
    }

    static double OpeningTime() {
        // Saved outside the time, so that the opening finds the current items.
        DTSaveScene(nullptr);
        return bench::Milliseconds(
            [] {
                DTOpenScene(nullptr);
                PumpShell();
            },
            5);
    }
};

TEST_F(ShellSpeed, EditingSteps) {
    FillPage(0, kLargePage);
    DTObjectList();
    PumpShell();
    ReportStep("Click", [](int i) {
        Click({30 + i * 25, 200});
        PumpShell();
    });
    ReportStep("Nudge", [](int) { Key(VK_DOWN); });
    for (const int outlines : {1, 0}) {
        App().m_settings.outlineDrawing = outlines;
        // The button stays down through all timed moves and is released after them.
        SendMessageA(Stage(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(110, 98));
        ReportStep(outlines ? "Drag step with outlines" : "Drag step", [](int i) {
            SendMessageA(Stage(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120 + i * 9, 110 + i * 7));
        });
        SendMessageA(Stage(), WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
    }
}

TEST_F(ShellSpeed, OpeningWithSceneItemsShowing) {
    DTObjectList();
    FillPage(0, kSmallPage);
    // Must be measured before the page grows to 1,000 items.
    const double small = OpeningTime();
    FillPage(kSmallPage, kLargePage);
    bench::Report("Open 1,000 objects with Scene Items, against 100", OpeningTime(), small, 12);
}

}  // namespace
}  // namespace shell
