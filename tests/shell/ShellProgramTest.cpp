// Varo.exe as it is shipped.
#include <gtest/gtest.h>

#include <regex>

#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "shell/app/Preferences.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"

namespace {

TEST(ShellProgram, ExportsEveryFunctionOfItsApiUndecorated) {
    const std::string program = win::ProgramFolder() + "Varo.exe";
    // The flag maps the program without loading its imports or running its entry point, yet
    // GetProcAddress can still read its exports.
    const win::UniqueLibrary module(LoadLibraryExA(program.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    ASSERT_TRUE(module);
    const std::string declarations = test::FileContent(test::SourcePath("shell/api/ShellApi.h")) +
                                     test::FileContent(test::SourcePath("platform/playercore/DesignTimeApi.h"));
    // Only declarations that begin in a line's first column match; the first group holds the bare
    // function name.
    const std::regex function(R"(\n\w+[\w *]* ((DT|Quillon|Make)\w+|\w+OfSelected)\()");
    int count = 0;
    for (std::sregex_iterator match(declarations.begin(), declarations.end(), function), end; match != end; ++match) {
        EXPECT_NE(GetProcAddress(module.Get(), match->str(1).c_str()), nullptr) << match->str(1);
        ++count;
    }
    // Without a fixed count, a pattern that matched nothing would pass with no export checked.
    EXPECT_EQ(count, 63);
}

// Without the player core, which would show its windows, the program says why it cannot go on while its stage is still
// hidden, and ends.
TEST(ShellProgram, RunsHiddenAndWithoutItsPlayerCoreSaysWhyEndsAndWritesItsSettings) {
    // Declared first and so destroyed last: the DLL stays away for as long as the other process
    // runs.
    const shell::PlayerCoreHidden hidden;
    ::DeleteFileA(shell::PreferencesPath().c_str());
    const test::ExpectedBox refusal(IDOK, [](HWND) {
        const HWND stage = FindWindowA("PLW-Glazewright", "- VARO Scene   (Editing)");
        EXPECT_TRUE(stage && !IsWindowVisible(stage));
    });
    test::Program program("Varo.exe");
    EXPECT_EQ(refusal.Text(), win::ProgramLibraryProblem("ztkv7ply.dll"));
    EXPECT_EQ(program.WaitForExit(), 0u);
    // The settings file was deleted before the start and a missing entry reads as 0, so 640 can
    // only have been written by this run.
    EXPECT_EQ(GetPrivateProfileIntA("PREFS", "CanvasWidth", 0, shell::PreferencesPath().c_str()), 640u);
}

}  // namespace
