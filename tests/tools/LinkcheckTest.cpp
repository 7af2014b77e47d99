#include <gtest/gtest.h>

#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"

namespace {

TEST(Linkcheck, ShowsTheConnectionDialogAndAlwaysExitsWithOne) {
    for (int button : {IDCANCEL, IDOK}) {
        const test::ExpectedDialog dialog("Connection", button);
        EXPECT_EQ(test::Program("linkcheck.exe").WaitForExit(), 1u);
    }
}

}  // namespace
