// A button's content file typed into its inspector in Varo.exe, with the letters that a keyboard hands over.
#include <gtest/gtest.h>

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/journeys/InspectorDriver.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

// A new object lies at the centre of the stage, which is 640 by 480.
constexpr POINT kOnButton{320, 240};
const Texts kContentGroups{"Widget Properties : ", "Content"};

}  // namespace

TEST(ButtonContent, ATypedFileIsHeldAsTypedAndTakenByThePathThatReachesIt) {
    VaroDriver varo;
    varo.NewApplication("Museum");
    varo.NewScene("Museum", "Lobby");
    varo.PlaceObject(kOnButton, "Button", "Enter");
    const std::wstring typed = WideTempPath(L"ro\u0141.bmp");
    // The code page would name this one in place of the typed one.
    const std::string picture = FileContent(SourcePath("tests/pictures/data/quadrants.bmp"));
    WriteTempFile("roL.bmp", picture);

    const auto inspect = [&] {
        return InspectorDriver([&] { varo.PickOnStage(kOnButton, {"Scene Item", "Properties..."}); });
    };
    InspectorDriver button = inspect();
    button.Select("Button Content", kContentGroups);
    const HWND row = Control(button.Window(), IDC_READ_ONLY_BITMAP_FILE);
    const std::wstring held = TypeInto(row, typed);
    ASSERT_TRUE(held == typed) << win::DisplayedText(held);
    Screenshot("button-content-typed", button.Window());
    {
        const ExpectedBox refusal;
        PickMenu(button.Window(), {"File", "Update Now"});
        EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the file " + TempPath("ro?.bmp: "))) << refusal.Text();
    }

    ASSERT_TRUE(WriteWideFile(typed, picture));
    {
        const ExpectedDialog question("Confirm Database Update", IDC_CONFIRM_YES);
        PickMenu(button.Window(), {"File", "Update Now"});
    }
    Require([&] { return button.Shown("Button Content", kContentGroups) == "Using Content"; }, "the button's content");
    button.Close();
    InspectorDriver again = inspect();
    again.Select("Button Content", kContentGroups);
    EXPECT_BECOMES(win::WindowText(Control(again.Window(), IDC_READ_ONLY_BITMAP_FILE)),
                   win::NarrowName(typed).value_or("no narrow name"));
}
