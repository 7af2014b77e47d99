#include <deque>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/ShellResource.h"
#include "shell/app/Preferences.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/window/StageSize.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace shell {
namespace {

class ShellSettings : public ShellTest {
protected:
    static std::string Stored(const char* key, const char* section = "PREFS") {
        char value[MAX_PATH] = {};
        GetPrivateProfileStringA(section, key, "absent", value, MAX_PATH, PreferencesPath().c_str());
        return value;
    }
};

TEST_F(ShellSettings, ThePageThePalettesAndTheRecentListReturnAtTheNextStart) {
    const std::string longPath = "C:\\" + std::string(200, 'p') + ".SDT";
    AddRecentPage(longPath);
    DTSetPageSize(800, 600);
    Add("Title");
    DTSaveScene(nullptr);
    DTSetPreferences(/*outlines=*/0, /*reloadLast=*/1, /*centre=*/0);
    DTSetGridSettings(1, 1, 100, -3, 9);
    SetWindowPos(DTDebug(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    Restart();
    EXPECT_NE(Find("Title"), nullptr);
    EXPECT_EQ(StageClientSize().cx, 800);
    EXPECT_EQ(App().m_settings.outlineDrawing, 0);
    EXPECT_EQ(App().m_settings.guideWidth, 32);
    EXPECT_EQ(App().m_settings.guideHeight, 4);
    EXPECT_EQ(test::ScreenRect(App().m_pDebug->m_hWnd).top, 40);
    EXPECT_EQ(GetRecentPage(0), longPath);
    EXPECT_EQ(Stored("RecentProject1", "RECENT PAGES"), PagePath());
    EXPECT_EQ(Stored("RecentProject2", "RECENT PAGES"), "absent");

    DTCloseScene();
    DTNewScene(test::TempPath("NeverSaved.SDT").c_str());
    Restart();
    EXPECT_EQ(Stored("LastSDTFile"), PagePath());
    EXPECT_EQ(Stored("RestorePalettes"), "0");
}

TEST_F(ShellSettings, APageNamedInTheFileIsReadByTheNarrowPathThatReachesIt) {
    const std::wstring page = test::WideTempPath(test::kForeignName + std::wstring(L".SDT"));
    ASSERT_TRUE(test::WriteWideFile(page, "page"));
    // The code page would read this one in place of the other.
    ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(L"Lukasz.SDT"), "other"));
    Restart({}, [&] {
        // A file that is not there has no short name.
        const std::wstring text = L"\uFEFF[RECENT PAGES]\r\nRecentProject1=" + page + L"\r\nRecentProject2=" +
                                  test::WideTempPath(test::kForeignName + std::wstring(L"2.SDT")) + L"\r\n";
        ASSERT_TRUE(test::WriteWideFile(win::ToWide(PreferencesPath()),
                                        {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)}));
    });
    EXPECT_EQ(GetRecentPageCount(), 1);
    EXPECT_EQ(test::FileContent(GetRecentPage(0)), "page") << GetRecentPage(0);
}

// With the last page reloaded, every start would open the device, and wait on a port for good.
TEST_F(ShellSettings, ADeviceThatTheFileNamesIsRefusedByNameAtTheStart) {
    ASSERT_TRUE(DTSaveScene(PagePath().c_str()));
    const std::pair<const char*, const char*> devices[] = {
        {"LastGOTFile", "NUL.GOT"}, {"LastSDTFile", "C:\\COM1.sdt"}, {"PublishPath", "C:\\Varo\\aux"}};
    const std::deque<test::ExpectedBox> boxes(std::size(devices) + 1);
    Restart({}, [&] {
        const std::string file = PreferencesPath();
        WritePrivateProfileStringA("PREFS", "ReloadLast", "1", file.c_str());
        for (const auto& [key, device] : devices) WritePrivateProfileStringA("PREFS", key, device, file.c_str());
        WritePrivateProfileStringA("RECENT PAGES", "RecentProject0", "con.sdt", file.c_str());
        WritePrivateProfileStringA("RECENT PAGES", "RecentProject1", PagePath().c_str(), file.c_str());
    });
    const char* kinds[] = {"the content table", "the page", "the publishing folder"};
    for (size_t i = 0; i < std::size(devices); ++i) {
        const auto& [key, device] = devices[i];
        EXPECT_EQ(boxes[i].Text(), std::string("Varo cannot use ") + kinds[i] + " " + device +
                                       ": it names a device, not a file. Varo.ini names it as " + key + ".");
    }
    EXPECT_EQ(boxes.back().Text(),
              "Varo cannot use the recent page con.sdt: it names a device, not a file. Varo.ini names it as "
              "RecentProject0.");
    EXPECT_STREQ(DTGetSdtName(), "Varo");
    EXPECT_EQ(App().m_publishPath.str(), "");
    EXPECT_EQ(GetRecentPageCount(), 1);
    EXPECT_EQ(GetRecentPage(0), PagePath());
}

TEST_F(ShellSettings, TheRecentListHoldsTenPagesEachOnce) {
    for (int i = 0; i <= kMaxRecentPages; ++i) AddRecentPage("page" + std::to_string(i));
    AddRecentPage("PAGE3");
    EXPECT_EQ(GetRecentPageCount(), kMaxRecentPages);
    EXPECT_EQ(GetRecentPage(0), "page1");
    EXPECT_EQ(GetRecentPage(2), "page4");
    EXPECT_EQ(GetRecentPage(9), "PAGE3");
    EXPECT_EQ(GetRecentPage(10), "");
}

TEST_F(ShellSettings, APaletteTakesItsPlaceFromTheFileOnlyWithItsRollUpKey) {
    Restart({}, [] {
        const std::pair<const char*, const char*> keys[] = {
            {"ObListPaletteX", "1000"},      {"ObListPaletteY", "20"},     {"ObListPaletteW", "260"},
            {"ObListPaletteH", "300"},       {"ObListPaletteRollup", "1"}, {"PriorPaletteX", "100"},
            {"PriorPaletteY", "50"},         {"PriorPaletteW", "250"},     {"PriorPaletteH", "300"},
            {"PriorPaletteRollup", nullptr},
        };
        for (const auto& [key, value] : keys)
            WritePrivateProfileStringA("PREFS", key, value, PreferencesPath().c_str());
    });
    CObjectListPalette& sceneItems = *App().m_pObjectList;
    CPriorityPalette& priorities = *App().m_pPriorities;
    EXPECT_EQ(sceneItems.GetPlacement(), (PalettePlacement{1000, 20, 260, 300, true}));
    EXPECT_EQ(priorities.GetPlacement(), PalettePlacement{});

    DTObjectList();
    EXPECT_EQ(BoxOf(test::ScreenRect(sceneItems.m_hWnd)), (Box{1000, 20, 260, 300}));
    EXPECT_FALSE(sceneItems.GetPlacement().rolledUp);
    DTPriorities();
    EXPECT_NEAR(test::Centre(test::ScreenRect(priorities.m_hWnd)).x, test::Centre(test::ScreenRect(Stage())).x, 1);
    EXPECT_NEAR(test::Centre(test::ScreenRect(priorities.m_hWnd)).y, test::Centre(test::ScreenRect(Stage())).y, 1);
}

TEST_F(ShellSettings, ThePreferencesDialogWritesOnOkOnly) {
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_EQ(Stored("DisableSplash"), "absent");
        const test::ExpectedDialog dialog("Preferences", [=](HWND window) {
            test::Screenshot("shell-preferences", window);
            EXPECT_FALSE(IsWindowEnabled(Stage()));
            EXPECT_TRUE(test::IsChecked(window, IDC_PREF_SPLASH));
            CheckDlgButton(window, IDC_PREF_SPLASH, BST_UNCHECKED);
            CheckDlgButton(window, IDC_PREF_RELOAD_LAST, BST_CHECKED);
            test::SetText(window, IDC_PREF_PUBLISH_PATH, "C:\\Web");
            test::Press(window, button);
        });
        Command(ID_PREFERENCES);
    }
    const std::pair<const char*, const char*> stored[] = {
        {"DisableSplash", "1"}, {"ReloadLast", "1"}, {"LoadCenter", "0"}, {"PublishPath", "C:\\Web"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
}

TEST_F(ShellSettings, APublishFolderTypedInThePreferencesIsTakenByThePathThatReachesItOrRefused) {
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    // The code page would name this folder in place of the other.
    ASSERT_TRUE(test::MakeWideFolders(test::WideTempPath(L"Lukasz")));
    const test::ExpectedDialog dialog("Preferences", [&](HWND window) {
        // A folder that is not there has no short name.
        SetWindowTextW(GetDlgItem(window, IDC_PREF_PUBLISH_PATH), (folder + L"2").c_str());
        {
            const test::ExpectedBox refusal(IDOK,
                                            [](HWND box) { test::Screenshot("shell-publish-folder-refused", box); });
            test::Press(window, IDOK);
            EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the folder " + test::TempPath("?ukasz2: ")))
                << refusal.Text();
        }
        SetWindowTextW(GetDlgItem(window, IDC_PREF_PUBLISH_PATH), folder.c_str());
        test::Press(window, IDOK);
    });
    Command(ID_PREFERENCES);
    EXPECT_EQ(Stored("PublishPath"), win::NarrowName(folder).value_or("none"));
}

TEST_F(ShellSettings, AFileThatCannotBeWrittenIsNamedOnceInARun) {
    // A value that stays as it is may not be written at all, so each time the spacing changes.
    const auto changeSpacing = [](const char* spacing) {
        return [=](HWND window) {
            test::SetText(window, IDC_GRID_WIDTH, spacing);
            test::Press(window, IDOK);
        };
    };
    WritePreferences();
    const std::string file = PreferencesPath();
    const std::string stored = test::FileContent(file);
    {
        // The sandbox's user may write even a read-only file, so another program holds it, which leaves it as
        // unwritable as a read-only file or folder leaves it to a user.
        const win::UniqueHandle held(
            CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(held.Get(), INVALID_HANDLE_VALUE);
        {
            const test::ExpectedBox box;
            const test::ExpectedDialog dialog("Grid Settings", changeSpacing("20"));
            DTGrid();
            EXPECT_NE(box.Text().find(file), std::string::npos) << box.Text();
        }
        // Another box would fail the test.
        const test::ExpectedDialog again("Grid Settings", changeSpacing("24"));
        DTGrid();
        again.Wait();
    }
    EXPECT_EQ(test::FileContent(file), stored);
}

TEST_F(ShellSettings, ValuesFromTheFileAreHeldToWhatTheirDialogsAllow) {
    const SIZE screen = ScreenSize();
    const struct {
        const char* value;
        int canvasWidth, canvasHeight, spacing, color;
    } cases[] = {
        {"0", kDefaultCanvasWidth, kDefaultCanvasHeight, 4, kGuideBlack},
        {"-1", kDefaultCanvasWidth, kDefaultCanvasHeight, 4, kGuideBlack},
        {"1", kDefaultCanvasWidth, kDefaultCanvasHeight, 4, kGuideWhite},
        {"20", 20, 20, 20, kGuideGreen},
        {"100000", screen.cx, screen.cy, 32, kGuideGreen},
        {"2147483647", screen.cx, screen.cy, 32, kGuideGreen},
    };
    for (const auto& c : cases) {
        Restart({}, [&] {
            for (const char* key : {"CanvasWidth", "CanvasHeight", "GuideW", "GuideH", "GuideColor"})
                WritePrivateProfileStringA("PREFS", key, c.value, PreferencesPath().c_str());
        });
        EXPECT_EQ(App().m_canvasWidth, c.canvasWidth) << c.value;
        EXPECT_EQ(App().m_canvasHeight, c.canvasHeight) << c.value;
        EXPECT_EQ(App().m_settings.guideWidth, c.spacing) << c.value;
        EXPECT_EQ(App().m_settings.guideHeight, c.spacing) << c.value;
        EXPECT_EQ(App().m_settings.guideColor, c.color) << c.value;
        EXPECT_EQ(StageClientSize().cx, c.canvasWidth) << c.value;
    }
}

TEST_F(ShellSettings, ANewPageOnTheLargestStageWithTheFinestGridIsDrawnAtOnce) {
    Restart({}, [] {
        const std::pair<const char*, const char*> keys[] = {{"CanvasWidth", "100000"}, {"CanvasHeight", "100000"},
                                                            {"GuideShow", "1"},        {"GuideW", "1"},
                                                            {"GuideH", "0"},           {"GuideColor", "2"}};
        for (const auto& [key, value] : keys)
            WritePrivateProfileStringA("PREFS", key, value, PreferencesPath().c_str());
    });
    ShowWindow(Stage(), SW_SHOW);
    ASSERT_TRUE(DTNewScene(PagePath().c_str()));
    UpdateWindow(Stage());
    PumpShell();
    test::Screenshot("shell-largest-stage", Stage());
    EXPECT_LE(StageClientSize().cx, ScreenSize().cx);
    EXPECT_LE(StageClientSize().cy, ScreenSize().cy);
}

TEST_F(ShellSettings, TheGridDialogLimitsTheSpacing) {
    const test::ExpectedDialog dialog("Grid Settings", [](HWND window) {
        test::Screenshot("shell-grid", window);
        test::SetText(window, IDC_GRID_WIDTH, "");
        test::SetText(window, IDC_GRID_HEIGHT, "100");
        CheckDlgButton(window, IDC_GRID_SNAP, BST_CHECKED);
        CheckRadioButton(window, IDC_GRID_BLACK, IDC_GRID_GREEN, IDC_GRID_GREEN);
        test::Press(window, IDOK);
    });
    DTGrid();
    const std::pair<const char*, const char*> stored[] = {
        {"GuideW", "4"}, {"GuideH", "32"}, {"GuideStyle", "1"}, {"GuideShow", "0"}, {"GuideColor", "2"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
}

TEST_F(ShellSettings, ThePageSizeDialogResizesStageAndBackgroundAndStarsTheTitle) {
    const struct {
        std::function<void(HWND)> choose;
        Box background;
        bool dirty;
    } cases[] = {
        {[](HWND window) { test::Screenshot("shell-page-size", window); }, {0, 0, 640, 480}, false},
        {[](HWND window) {
             SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(window, IDC_SIZE_WIDTH)), TRUE);
             test::SetText(window, IDC_SIZE_WIDTH, "300");
             test::SetText(window, IDC_SIZE_HEIGHT, "tall");
         },
         {0, 0, 300, 480},
         true},
        {[](HWND) {}, {0, 0, 300, 480}, false},
        {[](HWND window) { CheckDlgButton(window, IDC_SIZE_800_600, BST_CHECKED); }, {0, 0, 800, 600}, true},
    };
    const RECT before = test::ScreenRect(Stage());
    for (const auto& c : cases) {
        DTSetDirtyFlag(FALSE);
        const test::ExpectedDialog dialog("Page Size", [&](HWND window) {
            c.choose(window);
            test::Press(window, IDOK);
        });
        DTPageSize();
        EXPECT_EQ(BoxOf(Screen()->Background()), c.background);
        EXPECT_EQ(StageClientSize().cx, c.background[2]);
        EXPECT_EQ(Title().find('*') != std::string::npos, c.dirty);
    }
    EXPECT_EQ(test::ScreenRect(Stage()).left, before.left);
    App().m_settings.loadCenter = 1;
    DTSetPageSize(400, 300);
    EXPECT_EQ(test::Centre(test::ScreenRect(Stage())).x, ScreenSize().cx / 2);
}

}  // namespace
}  // namespace shell
