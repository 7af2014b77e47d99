#include <gtest/gtest.h>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Program.h"

namespace {

constexpr RECT kPicture = {10, 10, 110, 110};

// A page of 800 by 600 with a red picture.
std::string WritePage(const std::string& name) {
    test::Stage stage;
    stage.Screen().SetPageName(test::TempPath(name));
    stage.Add(plugin::kBackground, "Background", {0, 0, 800, 600});
    stage.AddPicture("Picture", test::kRed, kPicture);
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
    test::Program player("VaroPlay.exe", folder.substr(3) + "Demo.scene.SDT|");
    const HWND window = test::WaitForWindow("VARO Player - ");
    EXPECT_EQ(win::WindowText(window), "VARO Player - Demo.scene");
    ExpectFitted(window);
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
    test::Screenshot("player");

    ::SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ExpectFitted(window);

    test::Activate(window);
    test::PressKey(VK_F4, {VK_MENU});
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, PlaysAPublishedPage) {
    const win::UniqueLibrary publisher(win::LoadProgramLibrary("squash32.dll"));
    const auto publish = win::FindExport<BOOL(HWND, const char*, const char*)>(publisher.Get(), "Publish");
    ASSERT_TRUE(publish && publish(nullptr, WritePage("Show.SDT").c_str(), test::TempPath("out").c_str()));

    test::Program player("VaroPlay.exe", test::TempPath("out\\Show.SDQ") + "|");
    const HWND window = test::WaitForWindow("VARO Player - Show");
    ExpectFitted(window);
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, KeepsItsPageWhenTheNextCannotBeOpened) {
    const std::string first = WritePage("First.sdt");
    const std::string damaged = test::WriteTempFile("Damaged.sdt", "no page");
    const std::pair<std::string, std::string> cases[] = {
        {damaged, damaged + "\rError reading file."},
        {"C:\\a|b.sdt", "The page file C:\\a|b.sdt was not found."},
    };
    for (const auto& [next, message] : cases) {
        const test::ExpectedBox box;
        test::Program player("VaroPlay.exe", first + "|" + next);
        EXPECT_EQ(box.Text(), message);
        EXPECT_EQ(box.Caption(), "VARO Player");
        const HWND window = test::WaitForWindow("VARO Player - First");
        EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
        ::PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(player.WaitForExit(), 0u);
    }
}

TEST(Player, ShowsItsPageWithoutAPictureThatClaimsAHugeSize) {
    constexpr RECT kHuge = {200, 10, 300, 110};
    const std::string jpeg = test::JpegClaiming(50000, 50000);
    test::Stage stage;
    stage.Screen().SetPageName(test::TempPath("Huge.sdt"));
    stage.Add(plugin::kBackground, "Background", {0, 0, 800, 600});
    stage.AddPicture("Picture", test::kRed, kPicture);
    stage.Add(plugin::kPicture, "Huge", kHuge).SetContentFile(prop::kContentId, test::WriteTempFile("huge.jpg", jpeg));
    ASSERT_TRUE(stage.Save(test::TempPath("Huge.sdt")));

    test::Program player("VaroPlay.exe", test::TempPath("Huge.sdt") + "|");
    const HWND window = test::WaitForWindow("VARO Player - Huge");
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
    // A picture that cannot be shown is framed in grey on the background.
    EXPECT_BECOMES(test::PixelAt(window, {kHuge.left, kHuge.top + 50}), RGB(128, 128, 128));
    test::Screenshot("player-huge-picture");
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, SaysWhatIsWrongWithItsCommandLineAndEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "CommandLine is required"},
        {"page.sdt", "CommandLine in wrong format"},
    };
    for (const auto& [commandLine, message] : cases) {
        const test::ExpectedBox box;
        test::Program player("VaroPlay.exe", commandLine);
        EXPECT_EQ(box.Text(), message);
        EXPECT_EQ(player.WaitForExit(), 0u);
    }
}

}  // namespace
