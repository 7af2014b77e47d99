// How long a person waits for the programs to come up, beside a program that shows one bare window.
#include <gtest/gtest.h>

#include <chrono>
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

// The shortest time of several from starting the program to a visible window with the caption. `end` closes what the
// start brought up, outside the time.
double StartUpMilliseconds(const std::string& file, const char* caption,
                           const std::function<void(test::Program&, HWND)>& end) {
    constexpr DWORD kPollMilliseconds = 1;
    double shortest = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::optional<test::Program> program;
        HWND window = nullptr;
        const double taken = bench::Milliseconds([&] {
            program.emplace(file);
            while (!(window = test::FindTopWindow(caption))) ::Sleep(kPollMilliseconds);
        });
        end(*program, window);
        shortest = run == 0 ? taken : std::min(shortest, taken);
    }
    return shortest;
}

void CloseTheWindow(test::Program&, HWND window) {
    ::PostMessage(window, WM_CLOSE, 0, 0);
    test::WaitUntilGone(window);
}

double BareWindowMilliseconds() {
    return StartUpMilliseconds("barewindow.exe", kBareCaption, CloseTheWindow);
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
    const double floor = BareWindowMilliseconds();
    const double manager = StartUpMilliseconds("Varo.exe", kManagerCaption, [](test::Program& varo, HWND) {
        varo.Kill();
        varo.WaitForExit();
    });
    bench::Report("Varo.exe to a visible Application Manager", manager, floor, kManagerLimit);
}

TEST(StartUp, ADistributionExecutableShowsItsFirstPage) {
    const std::string executable = WriteDistributionExecutable();
    const double floor = BareWindowMilliseconds();
    const double firstPage = StartUpMilliseconds(executable, kPlayerCaption, CloseTheWindow);
    bench::Report("Distribution executable to its first page", firstPage, floor, kFirstPageLimit);
}
