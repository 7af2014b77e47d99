// The other tests are only as good as these tools.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/Controls.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Program.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace {

TEST(Support, AnUnexpectedBoxFailsTheTestWithItsText) {
    // No ExpectedBox is in scope here, so the box itself is the failure under test. The macro
    // wants exactly one nonfatal failure containing the text, and also accepts it from a thread
    // other than this one.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(::MessageBoxA(nullptr, "Disk on fire", "Oh", MB_OK), "Disk on fire");
}

TEST(Support, AnswersTheFileDialog) {
    const std::string path = test::WriteTempFile("chosen.txt", "");
    char chosen[MAX_PATH] = {};
    OPENFILENAMEA request{.lStructSize = sizeof request, .lpstrFile = chosen, .nMaxFile = sizeof chosen};
    // The answer has to be in place first: GetOpenFileNameA is modal and returns once its dialog
    // has closed.
    const test::ExpectedDialog dialog("Open", test::ChooseFile(path));
    EXPECT_TRUE(::GetOpenFileNameA(&request));
    EXPECT_EQ(chosen, path);
}

TEST(Support, WorksTheTreeMenuAndBoxOfAnotherProgram) {
    test::Program program("sample.exe");
    const HWND window = test::WaitForWindow("Sample");
    const HWND tree = test::Descendants(window, WC_TREEVIEWA).at(0);
    test::Click(test::TreeItemPoint(tree, {"Fruit", "Pear"}));
    EXPECT_BECOMES(test::TreeItemText(tree, TreeView_GetSelection(tree)), "Pear");
    EXPECT_BECOMES(test::PixelAt(tree, {200, 100}), ::GetSysColor(COLOR_WINDOW));
    test::Screenshot("sample");

    const test::ExpectedBox box(IDNO);
    EXPECT_FALSE(test::FindMenuItem(window, {"File", "More", "Locked"}).enabled);
    // Alt+F goes to File by its mnemonic, although Empty stands before it on the bar.
    test::PressKey('F', {VK_MENU});
    test::PickPopup({"More", "Ask..."});
    EXPECT_EQ(box.Text(), "Sure?");
    // Sample passes MessageBoxA's result to exit, so the No button, 7, comes back as the exit
    // status.
    EXPECT_EQ(program.WaitForExit(), DWORD{IDNO});
}

}  // namespace
