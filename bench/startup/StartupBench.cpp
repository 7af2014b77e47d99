// How long a person waits for the programs to come up, beside a program that shows one bare window.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "bench/Figure.h"
#include "platform/win/Paths.h"
#include "tests/journeys/VaroDriver.h"

namespace {

constexpr int kRuns = 5;
constexpr double kManagerLimit = 3;
constexpr double kFirstPageLimit = 4;

constexpr char kBareCaption[] = "Bare Window";
constexpr char kManagerCaption[] = "VARO Application Manager";
constexpr char kPlayerCaption[] = "VARO Player - Lobby";

// The time from starting the program to a visible window with the caption. `end` closes what the start brought up,
// outside the time.
double StartUpMilliseconds(const std::string& file, const char* caption,
                           const std::function<void(test::Program&, HWND)>& end) {
    constexpr DWORD kPollMilliseconds = 1;
    std::optional<test::Program> program;
    HWND window = nullptr;
    const double taken = bench::Milliseconds([&] {
        program.emplace(file);
        while (!(window = test::FindTopWindow(caption))) ::Sleep(kPollMilliseconds);
    });
    end(*program, window);
    return taken;
}

void CloseTheWindow(test::Program&, HWND window) {
    ::PostMessage(window, WM_CLOSE, 0, 0);
    test::WaitUntilGone(window);
}

// The shortest start of the program and of the bare window, taken in turns so that both meet the same load.
void ReportStartUp(const std::string& figure, const std::string& file, const char* caption, double limit,
                   const std::function<void(test::Program&, HWND)>& end) {
    double value = std::numeric_limits<double>::max(), floor = value;
    for (int run = 0; run < kRuns; ++run) {
        floor = std::min(floor, StartUpMilliseconds("barewindow.exe", kBareCaption, CloseTheWindow));
        value = std::min(value, StartUpMilliseconds(file, caption, end));
    }
    bench::Report(figure, value, floor, limit);
}

// The application "Museum", whose scene "Lobby" holds a button, as a distribution executable beside the player.
std::string WriteDistributionExecutable() {
    test::VaroDriver varo;
    varo.NewApplication("Museum");
    varo.NewScene("Museum", "Lobby");
    varo.PlaceObject({300, 200}, "Button", "Enter");
    varo.Save();
    {
        const test::ExpectedBox compile(IDYES), temporaryClose, done;
        const test::ExpectedDialog asking("Create Distribution Executable", IDOK);
        varo.Pick({"Tools", "Create Distribution Executable..."});
    }
    EXPECT_EQ(varo.Exit(), 0u);
    return win::ProgramFolder() + "Museum.exe";
}

}  // namespace

TEST(StartUp, VaroShowsItsApplicationManager) {
    ReportStartUp("Varo.exe to a visible Application Manager", "Varo.exe", kManagerCaption, kManagerLimit,
                  [](test::Program& varo, HWND) {
                      varo.Kill();
                      varo.WaitForExit();
                  });
}

TEST(StartUp, ADistributionExecutableShowsItsFirstPage) {
    ReportStartUp("Distribution executable to its first page", WriteDistributionExecutable(), kPlayerCaption,
                  kFirstPageLimit, CloseTheWindow);
}
