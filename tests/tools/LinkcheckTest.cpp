/*
 * Runs linkcheck.exe as a separate program and works its dialogs through expectations that are set
 * up before it starts. Handlers nest as the dialogs do: a handler declares the next expectation,
 * then presses the button that opens it. Both tests end with exit code 1, after Cancel as after
 * OK.
 */
#include <gtest/gtest.h>

#include "platform/connections/ConnectionIds.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace {

TEST(Linkcheck, ShowsTheConnectionDialogAndAlwaysExitsWithOne) {
    for (int button : {IDCANCEL, IDOK}) {
        const test::ExpectedDialog dialog("Connection", button);
        EXPECT_EQ(test::Program("linkcheck.exe").WaitForExit(), 1u);
    }
}

TEST(Linkcheck, RefusesAChosenDatabaseThatTheCodePageLacksInABoxCaptionedAsItsOthers) {
    const std::wstring foreign = test::WideTempPath(test::kForeignName + std::wstring(L".vdb"));
    const test::ExpectedDialog chooser("Connection", [&](HWND dialog) {
        const test::ExpectedDialog adding("New Connection", [&](HWND adder) {
            {
                // Both expectations stand before Browse is pressed, since the file dialog and then
                // the refusal come from that press.
                const test::ExpectedDialog browsing("New or Existing Database", test::ChooseFile(foreign));
                const test::ExpectedBox refused(IDOK,
                                                [](HWND box) { test::Screenshot("linkcheck-chosen-database", box); });
                test::Press(adder, IDC_CONNECTION_BROWSE);
                EXPECT_TRUE(refused.Text().starts_with("Varo cannot use the file")) << refused.Text();
                EXPECT_EQ(refused.Caption(), "Connections");
            }
            test::Press(adder, IDCANCEL);
        });
        test::Press(dialog, IDC_CONNECTION_ADD);
        // The inner dialog has to be finished before the one that opened it is cancelled.
        adding.Wait();
        test::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(test::Program("linkcheck.exe").WaitForExit(), 1u);
}

}  // namespace
