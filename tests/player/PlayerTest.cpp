#include <gtest/gtest.h>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Program.h"

namespace {

constexpr RECT kLink = {10, 10, 110, 110};

// A page of 800 by 600 with a red picture that leads to the scene "Next".
std::string WritePage(const std::string& name) {
    test::Stage stage;
    stage.Screen().SetPageName(test::TempPath(name));
    stage.Add(plugin::kBackground, "Background", {0, 0, 800, 600});
    stage.AddPicture("Link", test::kRed, kLink)
        .AddBehavior(test::Behavior(plugin::kMessageClick, plugin::kActionGoToScene, "Next"));
    EXPECT_TRUE(stage.Save(test::TempPath(name)));
    return test::TempPath(name);
}

void ExpectFitted(HWND window) {
    const auto clientSize = [&] {
        RECT client;
        ::GetClientRect(window, &client);
        return std::pair(client.right, client.bottom);
    };
    EXPECT_BECOMES(clientSize(), {800, 600});
    const POINT centre = test::Centre(test::ScreenRect(window));
    EXPECT_NEAR(centre.x, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(centre.y, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST(Player, ShowsAPageFromARelativePathCentredAtItsSizeUntilAltF4) {
    const std::string folder = win::FolderOf(WritePage("Demo.scene.SDT"));
    ::SetCurrentDirectoryA("C:\\");
    test::Program player("VaroPlay.exe", folder.substr(3) + "Demo.scene.SDT||second");
    const HWND window = test::WaitForWindow("VARO Player - ");
    EXPECT_EQ(win::WindowText(window), "VARO Player - Demo.scene");
    ExpectFitted(window);
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kLink)), test::kRed);
    test::Screenshot("player");

    ::SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ExpectFitted(window);

    test::Activate(window);
    test::PressKey(VK_F4, {VK_MENU});
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, KeepsItsPageWhenTheNextCannotBeLoaded) {
    const std::string next = test::WriteTempFile("Next.sdt", "no page");
    test::Program player("VaroPlay.exe", WritePage("First.sdt") + "|");
    const HWND window = test::WaitForWindow("VARO Player - First");

    const test::ExpectedBox box;
    test::Click(test::ToScreen(window, test::Centre(kLink)));
    EXPECT_EQ(box.Text(), next + "\rError reading file.");
    EXPECT_EQ(box.Caption(), "VARO Player");
    EXPECT_EQ(win::WindowText(window), "VARO Player - First");
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kLink)), test::kRed);

    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, SaysWhatIsWrongWithItsCommandLineAndEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "CommandLine is required"},
        {"page.sdt", "CommandLine in wrong format"},
        {"C:\\none.sdt|", "The page file C:\\none.sdt was not found."},
    };
    for (const auto& [commandLine, message] : cases) {
        const test::ExpectedBox box;
        test::Program player("VaroPlay.exe", commandLine);
        EXPECT_EQ(box.Text(), message);
        EXPECT_EQ(player.WaitForExit(), 0u);
    }
}

}  // namespace
