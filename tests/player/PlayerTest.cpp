/*
 * Runs VaroPlay.exe as a separate process and checks from outside what a user would see: window
 * titles, pixels, message boxes and the exit code. The tests mostly write a small scene page to a
 * temporary folder, then start the player with a command line of the form content|arguments. Pages
 * that should be shown hold a red picture and look-alikes that must not be opened hold a blue one,
 * so one pixel tells them apart. Where a message box is expected, the object that awaits it is
 * created before the player starts, because the box may come up at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Program.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace {

// The tests sample the middle of this square, (60, 60), which lies 50 pixels from its edges, so
// small shifts in drawing do not matter.
constexpr RECT kPicture = {10, 10, 110, 110};

// A page of 800 by 600 with a red picture.
std::string WritePageAt(const std::string& path, COLORREF color = test::kRed) {
    test::Stage stage;
    stage.Screen().SetPageName(path);
    // The background's 800 by 600 is the client size that ExpectFitted later demands of the
    // player's window.
    stage.Add(plugin::kBackground, "Background", {0, 0, 800, 600});
    // Pictures of other colours are other files.
    stage.AddPicture(color == test::kRed ? "Picture" : win::Format("Picture%06lx", color), color, kPicture);
    // An ASSERT_ macro returns without a value, so helpers that return a string have to use
    // EXPECT_ and carry on after a failure.
    EXPECT_TRUE(stage.Save(path));
    return path;
}

std::string WritePage(const std::string& name, COLORREF color = test::kRed) {
    return WritePageAt(test::TempPath(name), color);
}

// The colour of decoy pages. If the player opened a decoy in place of the page it was given, a
// check for red would fail.
constexpr COLORREF kImpostorBlue = RGB(0, 0, 255);

// A copy of the player and the libraries beside it, some left out, in a folder that may not exist yet.
std::wstring CopyPlayer(const std::wstring& folder, const std::vector<std::string>& leftOut = {}) {
    // CopyFileW does not create folders, so both the target and its Plugins subfolder must exist
    // before the loop.
    EXPECT_TRUE(test::MakeWideFolders(folder + L"\\Plugins"));
    const std::string from = win::ProgramFolder();
    // The empty string stands for the program's own folder, so one loop body copies the libraries
    // beside the player and those in Plugins, keeping their relative places.
    for (const std::string& subfolder : {std::string(), std::string("Plugins\\")}) {
        for (const std::string& name : win::ListFiles(from + subfolder, "*.dll")) {
            // The comparison is exact, including case, so a name in leftOut must be spelt as the
            // folder lists it.
            if (std::ranges::count(leftOut, name) > 0) continue;
            EXPECT_TRUE(::CopyFileW(win::ToWide(from + subfolder + name).c_str(),
                                    (folder + L"\\" + win::ToWide(subfolder + name)).c_str(), FALSE));
        }
    }
    const std::wstring player = folder + L"\\VaroPlay.exe";
    EXPECT_TRUE(::CopyFileW(win::ToWide(from + "VaroPlay.exe").c_str(), player.c_str(), FALSE));
    return player;
}

// Checks the client area, not the outer window, against the page's size, and the outer window's
// centre against the primary screen's. Halving odd sizes rounds, hence the tolerance: a window 805
// wide on a 1920 screen starts at 557 and has its middle at 959, not 960.
void ExpectFitted(HWND window) {
    const auto clientSize = [&] {
        RECT client;
        ::GetClientRect(window, &client);
        // A client rectangle starts at (0, 0), so its right and bottom are its width and height.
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
    // The title drops the last extension alone: "Demo.scene.SDT" gives "Demo.scene".
    EXPECT_EQ(win::WindowText(window), "VARO Player - Demo.scene");
    ExpectFitted(window);
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
    test::Screenshot("player");

    ::SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // SendMessage returns after the window has handled the command, so this sees the outcome: a
    // request to maximize leaves the size and place as they were.
    ExpectFitted(window);

    // Simulated keys go to the window that has the focus, so the player must be in front before
    // Alt+F4 is pressed.
    test::Activate(window);
    test::PressKey(VK_F4, {VK_MENU});
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, PlaysAPublishedPage) {
    const win::UniqueLibrary publisher(win::LoadProgramLibrary("squash32.dll"));
    const auto publish = win::FindExport<BOOL(HWND, const char*, const char*)>(publisher.Get(), "Publish");
    // The publisher turns Show.SDT into out\Show.SDQ, which the player opens below. Testing the
    // pointer first keeps a missing export from being called.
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
    // The second name contains a bar itself. "First.sdt|C:\a|b.sdt" must split at the first bar,
    // so the whole of "C:\a|b.sdt" reaches the core as arguments and appears in the message.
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
    // At three bytes a pixel, 50000 by 50000 would take 7.5 GB, so the size in the header must not
    // be taken as a reason to allocate.
    const std::string jpeg = test::JpegClaiming(50000, 50000);
    test::Stage stage;
    stage.Screen().SetPageName(test::TempPath("Huge.sdt"));
    stage.Add(plugin::kBackground, "Background", {0, 0, 800, 600});
    stage.AddPicture("Picture", test::kRed, kPicture);
    stage.Add(plugin::kPicture, "Huge", kHuge).SetContentFile(prop::kContentId, test::WriteTempFile("huge.jpg", jpeg));
    ASSERT_TRUE(stage.Save(test::TempPath("Huge.sdt")));

    test::Program player("VaroPlay.exe", test::TempPath("Huge.sdt") + "|");
    const HWND window = test::WaitForWindow("VARO Player - Huge");
    // The red picture shows that the rest of the page still loads. The next check samples (200,
    // 60), the middle of the other picture's left edge, where the frame runs.
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
    // A picture that cannot be shown is framed in grey on the background.
    EXPECT_BECOMES(test::PixelAt(window, {kHuge.left, kHuge.top + 50}), RGB(128, 128, 128));
    test::Screenshot("player-huge-picture");
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, PlaysFromAFolderOutsideTheCodePageWithTheLibrariesAndPageInIt) {
    // The code page would name this folder "Lukasz kiosk", which holds another player core and another page.
    const std::wstring kiosk = test::WideTempPath(test::kForeignName + std::wstring(L" kiosk"));
    const std::wstring player = CopyPlayer(kiosk);
    ASSERT_TRUE(test::MakeWideFolders(test::WideTempPath(L"Lukasz kiosk")));
    // Another library is put under the core's file name in the look-alike folder, so a player that
    // searched there would load something that is not its core.
    ASSERT_TRUE(
        win::CopyWholeFile(win::ProgramFolder() + "squash32.dll", test::TempPath("Lukasz kiosk\\ZTKV7PLY.dll")));
    WritePage("Lukasz kiosk\\Demo.SDT", kImpostorBlue);
    // The page writer takes narrow paths, so the folder needs a name that the code page can
    // express. Without one the test cannot go on.
    const std::optional<std::string> narrowKiosk = win::NarrowName(kiosk);
    ASSERT_TRUE(narrowKiosk);
    WritePageAt(win::JoinPath(*narrowKiosk, "Demo.SDT"));

    test::Program played(player, kiosk + L"\\Demo.SDT|");
    const HWND window = test::WaitForWindow("VARO Player - Demo");
    EXPECT_BECOMES(test::PixelAt(window, test::Centre(kPicture)), test::kRed);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(played.WaitForExit(), 0u);
}

TEST(Player, SaysWhyItCannotStartWithoutItsCoreAndEnds) {
    const std::wstring folder = test::WideTempPath(test::kForeignName + std::wstring(L" alone"));
    // The spelling has to match the listed file name for the copy to leave it out; the message
    // below gives the same name in lower case.
    const std::wstring player = CopyPlayer(folder, {"ZTKV7PLY.dll"});
    const test::ExpectedBox box(IDOK, test::ExpectFindableAlone);
    test::Program played(player, win::ToWide(WritePage("Demo.SDT")) + L"|");
    // The question mark takes the place of the letter that the code page lacks. The player still
    // ends with exit code 0 after this message.
    EXPECT_EQ(box.Text(), "Varo cannot start: the library ztkv7ply.dll in its folder " +
                              test::TempPath("?ukasz alone\\") + " is missing or cannot be loaded.");
    EXPECT_EQ(box.Caption(), "VARO Player");
    EXPECT_EQ(played.WaitForExit(), 0u);
}

TEST(Player, RefusesAPageThatTheCodePageWouldTakeForAnother) {
    // Each look-alike names a page that exists: "Lukasz.SDT", and "Demo.SDT" one folder up from "x".
    WritePage("Lukasz.SDT", kImpostorBlue);
    WritePage("Demo.SDT", kImpostorBlue);
    ASSERT_TRUE(win::MakeFolders(test::TempPath("x")));
    // The second name uses full-width forms of two dots and a backslash. A best-fit conversion
    // would turn "x\．．＼Demo.SDT" into "x\..\Demo.SDT", which leads to the decoy outside x. The
    // message shows a question mark for each of the three instead.
    const std::pair<std::wstring, const char*> cases[] = {
        {test::WideTempPath(test::kForeignName + std::wstring(L".SDT")), "?ukasz.SDT"},
        {test::WideTempPath(L"x\\\uFF0E\uFF0E\uFF3CDemo.SDT"), "x\\???Demo.SDT"},
    };
    for (const auto& [page, shown] : cases) {
        const test::ExpectedBox box(IDOK, [](HWND refusal) {
            test::ExpectFindableAlone(refusal);
            test::Screenshot("player-page-unreachable", refusal);
        });
        test::Program played(win::ToWide(test::ProductFolder() + "VaroPlay.exe"), page + L"|");
        EXPECT_EQ(box.Text(), "Varo cannot use the file " + test::TempPath(shown) +
                                  ": its path has letters that the system's code page for non-Unicode programs lacks, "
                                  "and Windows keeps no short name for it without them.");
        EXPECT_EQ(box.Caption(), "Bad Command Line");
        EXPECT_EQ(played.WaitForExit(), 0u);
    }
}

// The core would open the device, and wait on a port for good.
TEST(Player, RefusesAContentPathThatNamesADeviceByItsName) {
    // Windows recognises device names in any case, with a folder before them, and with an
    // extension or a space after them. The four entries cover these forms, including a bare name.
    for (const char* device : {"C:\\COM1.sdt", "nul.SDQ", "Con", "C:\\windows\\aux .ctn"}) {
        const test::ExpectedBox box(IDOK, test::ExpectFindableAlone);
        // The arguments name a good page, so the refusal can come from the content alone.
        test::Program played("VaroPlay.exe", device + std::string("|") + WritePage("Demo.SDT"));
        EXPECT_EQ(box.Text(), std::string("Varo cannot use the file ") + device + ": it names a device, not a file.");
        EXPECT_EQ(box.Caption(), "Bad Command Line");
        EXPECT_EQ(played.WaitForExit(), 0u);
    }
}

TEST(Player, RefusesArgumentsThatTheCodePageWouldTakeForOthers) {
    // The stand-in core opens the page that the arguments name, and would open their look-alike "Lukasz.SDT".
    WritePage("Lukasz.SDT", kImpostorBlue);
    const std::wstring arguments = test::WideTempPath(test::kForeignName + std::wstring(L".SDT"));
    const test::ExpectedBox box;
    // The content is a valid page here, so it is the arguments that cause the refusal.
    test::Program played(win::ToWide(test::ProductFolder() + "VaroPlay.exe"),
                         win::ToWide(WritePage("Demo.SDT")) + L"|" + arguments);
    EXPECT_EQ(box.Text(), "Varo cannot use the arguments " + test::TempPath("?ukasz.SDT") +
                              ": they have letters that the system's code page for non-Unicode programs lacks.");
    EXPECT_EQ(box.Caption(), "Bad Command Line");
    EXPECT_EQ(played.WaitForExit(), 0u);
}

TEST(Player, HandsAnEmptyContentPathToItsCore) {
    // The stand-in core opens the content, which is missing, and then the page that the arguments name.
    const test::ExpectedBox missing;
    test::Program player("VaroPlay.exe", "|" + WritePage("Demo.SDT"));
    // The message has two spaces because the empty path stands between them, which shows that the
    // core was given the empty content unchanged.
    EXPECT_EQ(missing.Text(), "The page file  was not found.");
    const HWND window = test::WaitForWindow("VARO Player - Demo");
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST(Player, SaysWhatIsWrongWithItsCommandLineAndEnds) {
    // Nothing at all counts as a missing command line, while text without a bar counts as a
    // malformed one, even if it looks like a page's name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "CommandLine is required"},
        {"page.sdt", "CommandLine in wrong format"},
    };
    for (const auto& [commandLine, message] : cases) {
        const test::ExpectedBox box(IDOK, test::ExpectFindableAlone);
        test::Program player("VaroPlay.exe", commandLine);
        EXPECT_EQ(box.Text(), message);
        EXPECT_EQ(player.WaitForExit(), 0u);
    }
}

}  // namespace
