#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/ShellResource.h"
#include "shell/app/Dialogs.h"
#include "shell/app/MessageLoop.h"
#include "shell/app/Preferences.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/page/PageFiles.h"
#include "shell/window/Help.h"
#include "shell/window/ShowPalettes.h"
#include "tests/shell/ProbePlugin.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace shell {
namespace {

using test::Texts;

class MainWindow : public ShellTest {
protected:
    static void Open(HMENU popup) { SendMessageA(Stage(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0); }

    static win::UniqueMenu Resource(const char* name) { return win::UniqueMenu(LoadMenuA(App().m_hInstance, name)); }

    static win::UniqueMenu PopupWith(UINT id, const char* text) {
        win::UniqueMenu popup(CreatePopupMenu());
        AppendMenuA(popup.Get(), MF_STRING, id, text);
        return popup;
    }

    static Texts EnabledLabels(HMENU popup) {
        Texts labels;
        for (const test::MenuItem& item : test::MenuItems(popup)) {
            if (item.enabled) labels.push_back(item.label);
        }
        return labels;
    }

    // As the message loop gets it, with Ctrl held.
    static void Shortcut(HWND window, char key) {
        BYTE keys[256] = {};
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        MSG message{window, WM_KEYDOWN, static_cast<WPARAM>(key), 1, 0, {}};
        DispatchShellMessage(message);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    static bool TakeQuit() {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
            DispatchMessageA(&message);
        return message.message == WM_QUIT;
    }
};

TEST_F(MainWindow, StartsHiddenAndUntitled) {
    Restart();
    EXPECT_FALSE(IsWindowVisible(Stage()));
    EXPECT_EQ(Title(), "- VARO Scene   (Editing)");
    EXPECT_STREQ(DTGetSdtName(), "Varo");
    EXPECT_STREQ(DTGetGotName(), "GOT");
    EXPECT_TRUE(AllObjects().empty());
    EXPECT_NE(GetWindowLongPtrA(Stage(), 0), 0) << "the drag-and-drop library's record";
    EXPECT_TRUE(DTSaveScene(nullptr));
    EXPECT_TRUE(win::IsFile(test::TempPath("Varo")));
}

TEST_F(MainWindow, OpensThePageOfTheCommandLineOrStaysUntitled) {
    const std::string page = test::TempPath("Two Words.SDT");
    DTSaveScene(page.c_str());
    Restart('"' + page + "\" ");
    EXPECT_EQ(Title(), "Two Words - VARO Scene   (Editing)");

    const test::ExpectedBox missing, untitled;
    Restart("-pids now");
    EXPECT_EQ(missing.Text(), "The page file -pids now was not found.");
    EXPECT_EQ(untitled.Text(), "A new page has been created.");
    EXPECT_STREQ(DTGetSdtName(), "Varo");

    const test::ExpectedDialog report("Save Plug-in ID's", IDCANCEL);
    Restart("-PIDS");
}

TEST_F(MainWindow, OpensThePageThatTheCommandLineNamesOrNone) {
    // The code page would take "Lukasz.SDT" for the first, and "Two.SDT" in the folder above "x" for the second. Both
    // exist, so that opening one of them would show.
    const std::string saved = test::TempPath("Two.SDT");
    ASSERT_TRUE(DTSaveScene(saved.c_str()));
    ASSERT_TRUE(win::CopyWholeFile(saved, test::TempPath("Lukasz.SDT")));
    ASSERT_TRUE(win::MakeFolders(test::TempPath("x")));
    const std::wstring foreign = test::WideTempPath(test::kForeignName + std::wstring(L".SDT"));
    ASSERT_TRUE(CopyFileW(win::ToWide(saved).c_str(), foreign.c_str(), FALSE));
    Restart(L'"' + foreign + L'"');
    EXPECT_EQ(std::optional<std::string>(DTGetSdtName()), win::NarrowName(foreign));
    EXPECT_NE(Title(), "Lukasz - VARO Scene   (Editing)");

    const test::ExpectedBox refused, untitled;
    Restart(test::WideTempPath(L"x\\\uFF0E\uFF0E\uFF3CTwo.SDT"));
    EXPECT_EQ(refused.Text(), "Varo cannot use the page " + test::TempPath("x\\???Two.SDT") +
                                  ": its path has letters that the system's code page for non-Unicode programs lacks, "
                                  "and Windows keeps no short name for it without them.");
    EXPECT_EQ(untitled.Text(), "A new page has been created.");
    EXPECT_STREQ(DTGetSdtName(), "Varo");
}

// The system reports each as a file; opening one would read the device, or wait on a port for good.
TEST_F(MainWindow, APageThatNamesADeviceIsRefusedByNameBeforeItIsOpened) {
    for (const char* device : {"C:\\COM1.sdt", "CON.SDT", "nul", "C:\\windows\\Aux .sdt"}) {
        const test::ExpectedBox refused, untitled;
        Restart(device);
        EXPECT_EQ(refused.Text(),
                  std::string("Varo cannot use the page ") + device + ": it names a device, not a file.");
        EXPECT_EQ(untitled.Text(), "A new page has been created.");
        EXPECT_STREQ(DTGetSdtName(), "Varo");
    }
    ASSERT_TRUE(DTSaveScene(PagePath().c_str()));
    AddRecentPage("NUL.SDT");
    const test::ExpectedBox refused;
    EXPECT_FALSE(OpenPage(/*prompt=*/false, "NUL.SDT", /*import=*/false, /*keepStageSize=*/false, /*quiet=*/false));
    EXPECT_EQ(refused.Text(), "Varo cannot use the page NUL.SDT: it names a device, not a file.");
    EXPECT_EQ(GetRecentPage(GetRecentPageCount() - 1), PagePath());
    EXPECT_STREQ(DTGetSdtName(), PagePath().c_str());
}

TEST_F(MainWindow, BoxesBeforeTheStageShowsAreInFrontWithNoHiddenOwner) {
    const test::ExpectedBox missing(IDOK, test::ExpectFindableAlone), untitled(IDOK, test::ExpectFindableAlone);
    Restart("Missing.SDT");
    EXPECT_EQ(missing.Text(), "The page file Missing.SDT was not found.");
    EXPECT_FALSE(IsWindowVisible(Stage()));
}

TEST_F(MainWindow, ClosingAsksAboutUnsavedChanges) {
    Add("Unsaved");
    for (const int answer : {IDCANCEL, IDNO}) {
        const test::ExpectedBox prompt(answer);
        SendMessageA(Stage(), WM_CLOSE, 0, 0);
        EXPECT_EQ(TakeQuit(), answer == IDNO);
    }
}

TEST_F(MainWindow, ShortcutsServeTheStageAndEditsButNotTheEditorsWindowsOrARun) {
    Add("Title");
    WNDCLASSA editorClass{};
    editorClass.lpfnWndProc = DefWindowProcA;
    editorClass.lpszClassName = "AfxTestFrame";
    RegisterClassA(&editorClass);
    const auto makeEditIn = [](HWND parent) {
        HWND edit =
            CreateWindowA("Edit", "text", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, parent, nullptr, nullptr, nullptr);
        SetFocus(edit);
        SendMessageA(edit, EM_SETSEL, 0, -1);
        return edit;
    };
    const win::UniqueWindow editor(
        CreateWindowA("AfxTestFrame", "", WS_POPUP | WS_VISIBLE, 0, 0, 90, 30, nullptr, nullptr, nullptr, nullptr));
    HWND foreignEdit = makeEditIn(editor.Get());
    Shortcut(foreignEdit, 'X');
    EXPECT_EQ(win::WindowText(foreignEdit), "text");
    const win::UniqueWindow ownEdit(makeEditIn(Stage()));
    Shortcut(ownEdit.Get(), 'X');
    EXPECT_EQ(win::WindowText(ownEdit.Get()), "");

    Shortcut(Stage(), 'A');
    EXPECT_EQ(Selected(), Texts{"Title"});
    DTRun();
    Shortcut(Stage(), 'A');
    EXPECT_EQ(Selected(), Texts{});
}

TEST_F(MainWindow, TheMessageLoopHandsEachTypedLetterOverAsItIsTyped) {
    const std::wstring typed = L"C:\\\u0141ukasz\\\uFF2E\uFF35\uFF2C.bmp plain";
    // A field of a form of the editor library, which has no loop of its own, and one of a modeless dialog that the
    // loop offers the keys to.
    const win::UniqueWindow popup(CreateWindowExA(WS_EX_TOPMOST, "EDIT", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 10, 10,
                                                  300, 24, nullptr, nullptr, nullptr, nullptr));
    const win::UniqueWindow dialog(CreateDialogParamA(
        App().m_hInstance, MAKEINTRESOURCEA(IDD_OBJECT_NAME), nullptr,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0));
    const win::ScopedValue offered(App().m_hChildDialog, dialog.Get());
    for (const HWND field : {popup.Get(), GetDlgItem(dialog.Get(), IDC_OBJECT_NAME)}) {
        ShowWindow(GetAncestor(field, GA_ROOT), SW_SHOW);
        SetForegroundWindow(GetAncestor(field, GA_ROOT));
        SetFocus(field);
        SetWindowTextA(field, "");
        const DWORD loopThread = GetCurrentThreadId();
        std::thread typist([&] {
            test::Type(typed);
            for (int i = 0; i < 500 && GetWindowTextLengthW(field) < static_cast<int>(typed.size()); ++i) Sleep(10);
            PostThreadMessageA(loopThread, WM_QUIT, 0, 0);
        });
        RunMessageLoop();
        typist.join();
        EXPECT_TRUE(test::WideWindowText(field) == typed) << win::DisplayedText(test::WideWindowText(field));
    }
}

TEST_F(MainWindow, TheModalBracketNestsAndRestoresWhatItFound) {
    HWND debug = DTDebug();
    HWND priorities = DTPriorities();
    HWND plugins = DTPluginList();
    EnableWindow(plugins, FALSE);
    {
        const ModelessWindowsDisabled outer;
        { const ModelessWindowsDisabled inner; }
        EXPECT_FALSE(IsWindowEnabled(Stage()) || IsWindowEnabled(debug));
        EXPECT_TRUE(IsWindowEnabled(priorities));
    }
    EXPECT_TRUE(IsWindowEnabled(Stage()) && IsWindowEnabled(debug));
    EXPECT_FALSE(IsWindowEnabled(plugins));
}

TEST_F(MainWindow, AChosenPathThatDoesNotFitIsNotChosen) {
    char buffer[8] = "a";
    const test::ExpectedDialog dialog("Pick", test::ChooseFile(PagePath()));
    EXPECT_FALSE(CommonFileDialog(App().m_hInstance, Stage(), buffer, sizeof buffer, "Pages", "SDT", "Pick",
                                  /*save=*/true, nullptr));
    EXPECT_STREQ(buffer, "a");
}

TEST_F(MainWindow, AChosenPageIsTheOneThatWasChosenOrIsRefusedNamingIt) {
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    // The code page would put this folder in place of the other.
    ASSERT_TRUE(test::MakeWideFolders(test::WideTempPath(L"Lukasz")));
    const auto choose = [](const std::wstring& path, bool save, char(&buffer)[MAX_PATH]) {
        buffer[0] = '\0';
        const test::ExpectedDialog dialog("Pick", test::ChooseFile(path));
        return CommonFileDialog(App().m_hInstance, Stage(), buffer, sizeof buffer, "Pages", "SDT", "Pick", save,
                                nullptr);
    };
    char buffer[MAX_PATH];
    ASSERT_TRUE(choose(folder + L"\\New page.SDT", /*save=*/true, buffer));
    ASSERT_TRUE(win::WriteWholeFile(buffer, "page")) << buffer;
    EXPECT_TRUE(test::WideFileExists(folder + L"\\New page.SDT")) << buffer;
    // The page keeps its own name, which only its folder lacks.
    for (const bool save : {false, true}) {
        ASSERT_TRUE(choose(folder + L"\\New page.SDT", save, buffer));
        EXPECT_EQ(test::FileContent(buffer), "page") << buffer;
        EXPECT_TRUE(std::string_view(buffer).ends_with("\\New page.SDT")) << buffer;
    }

    // A file that is not there has no short name.
    const test::ExpectedBox box;
    EXPECT_FALSE(choose(test::WideTempPath(test::kForeignName + std::wstring(L".SDT")), /*save=*/true, buffer));
    EXPECT_TRUE(box.Text().starts_with("Varo cannot use the file " + test::TempPath("?ukasz.SDT: "))) << box.Text();
}

TEST_F(MainWindow, TheCaptionButtonTogglesThePalettesAndCallsItsHook) {
    static int calls;
    calls = 0;
    DTSetToolPaletteMinMaxHook([] { ++calls; });
    HWND debug = DTDebug();
    Add("Go", {60, 60, 90, 30}, plugin::kButton);
    Select({Add("Title", {60, 120, 160, 40})});
    test::Screenshot("shell-stage");
    test::Click(test::Centre(test::ScreenRect(App().m_pShowPalettesButton->m_hWnd)));
    EXPECT_BECOMES(calls, 1);
    EXPECT_FALSE(IsWindowVisible(debug));
    Command(ID_HIDE_PALETTES);
    EXPECT_TRUE(IsWindowVisible(debug));
}

TEST_F(MainWindow, TheFileMenuListsEachRecentPageOnceNewestFirst) {
    AddRecentPage("C:\\Old.SDT");
    AddRecentPage("C:\\New.SDT");
    const win::UniqueMenu menu = Resource("FILEMENU");
    HMENU popup = GetSubMenu(menu.Get(), 0);
    Open(popup);
    DTRun();
    Open(popup);
    EXPECT_EQ(EnabledLabels(popup), (Texts{"New...", "Open...", "Save", "Save As...", "Debug...", "Stop", "Publish...",
                                           "Exit", "C:\\New.SDT", "C:\\Old.SDT"}));
}

TEST_F(MainWindow, MenuItemsFollowTheSelectionAndTheUndoStack) {
    const auto offered = [](const std::string& label) {
        const win::UniqueMenu menu = Resource("OBJECTPOPUP");
        HMENU popup = GetSubMenu(menu.Get(), 0);
        AppendMenuA(popup, MF_STRING, ID_SHELL_UNDO, "Undo");
        Open(popup);
        return std::ranges::count(EnabledLabels(popup), label) == 1;
    };
    for (const char* label : {"Delete", "Hide", "Lock", "Unlock", "Undo"}) EXPECT_FALSE(offered(label)) << label;
    KFGraphical* title = Add("Title");
    Drag({30, 30}, {60, 60});
    for (const char* label : {"Delete", "Hide", "Lock", "Undo Drag 'Title'"}) EXPECT_TRUE(offered(label)) << label;

    RecordOf(title)->SetHidden(true, /*redraw=*/false);
    DTLockObject();
    EXPECT_TRUE(offered("Unlock"));
    for (const char* label : {"Hide", "Lock", "Show"}) EXPECT_FALSE(offered(label)) << label;
    App().m_showItemAllowed = true;
    EXPECT_TRUE(offered("Show"));
}

TEST_F(MainWindow, ThePluginObjectsMenuIsSortedByNameUnlessAPluginFillsIt) {
    ProbePlugin probe;
    probe.name = "";
    const win::UniqueMenu sorted = PopupWith(1, "PlugInObjects");
    Open(sorted.Get());
    EXPECT_EQ(EnabledLabels(sorted.Get()),
              (Texts{"Plugin ID:28673", "Background", "Button", "Group", "Picture", "Text"}));
    Command(GetMenuItemID(sorted.Get(), 2));
    EXPECT_EQ(Selected(), Texts{"Button"});
    EXPECT_EQ(Title(), "Page - VARO Scene*   (Editing)");

    probe.addMenuItems = [](HMENU popup) { AppendMenuA(popup, MF_STRING, 900, "Own"); };
    const win::UniqueMenu supplied = PopupWith(1, "PlugInObjects");
    Open(supplied.Get());
    EXPECT_EQ(EnabledLabels(supplied.Get()), Texts{"Own"});
}

TEST_F(MainWindow, APluginsItemGetsItsOwnCallbackAlsoAfterASubmenuWasOpen) {
    constexpr UINT kItem = 900;
    static Texts calls;
    calls.clear();
    static const auto append = [](HMENU menu, plugin::MenuCallback callback) {
        AppendMenuA(menu, MF_STRING, kItem, "Item");
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_DATA;
        item.dwItemData = reinterpret_cast<ULONG_PTR>(callback);
        SetMenuItemInfoA(menu, GetMenuItemCount(menu) - 1, TRUE, &item);
    };
    HMENU submenu = CreatePopupMenu();
    append(submenu, [](HMENU, KFObject**, int, UINT) { calls.push_back("submenu"); });
    ProbePlugin probe;
    probe.addPopupItems = [&](HMENU popup) {
        AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), "More");
        append(popup, [](HMENU, KFObject** selection, int count, UINT) {
            calls = NamesOf({selection, selection + count});
            EXPECT_EQ(selection[count], nullptr);
        });
    };
    Select({Add("Title")});
    const win::UniqueMenu menu = Resource("OBJECTPOPUP");
    HMENU popup = GetSubMenu(menu.Get(), 0);
    Open(popup);
    Open(submenu);
    for (HMENU highlighted : {submenu, popup}) {
        SendMessageA(Stage(), WM_MENUSELECT, MAKEWPARAM(kItem, MF_HILITE), reinterpret_cast<LPARAM>(highlighted));
    }
    SendMessageA(Stage(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Command(kItem);
    EXPECT_EQ(calls, Texts{"Title"});
}

TEST_F(MainWindow, CallbacksHearOfSelectionAndValueChanges) {
    static int selections;
    static std::vector<DWORD> properties;
    KFGraphical* first = Add("First");
    KFGraphical* second = Add("Second");
    DTRegisterSelectionChangedCallback([] { selections = DTGetSelectionCount(); });
    DTRegisterValueChangedCallback([](KFObject*, DWORD property, void*, int type) {
        EXPECT_EQ(type, property_event::kChanged);
        properties.push_back(property);
    });
    properties.clear();
    Select({second, first});
    Key(VK_DOWN);
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(properties, (std::vector<DWORD>{prop::kY, prop::kY}));

    DWORD ids[2] = {};
    EXPECT_EQ(DTGetSelectedObjectList(ids, 1), 2);
    EXPECT_EQ(ids[0], second->Id());
    EXPECT_EQ(ids[1], 0u);
}

TEST_F(MainWindow, TheDirtyFlagAndSettingExportsAnswerWithWhatTheyHold) {
    EXPECT_EQ(DTSetDirtyFlag(TRUE), FALSE);
    EXPECT_EQ(Title(), "Page - VARO Scene*   (Editing)");
    EXPECT_EQ(DTSetDirtyFlag(TRUE), TRUE);
    EXPECT_EQ(DTSetDirtyFlag(FALSE), TRUE);
    EXPECT_EQ(Title(), "Page - VARO Scene   (Editing)");

    EXPECT_EQ(DTSetGridSettings(1, 0, 8, 12, kGuideGreen), kGuideGreen);
    std::array<int, 5> grid{};
    EXPECT_EQ(DTGetGridSettings(&grid[0], &grid[1], &grid[2], &grid[3], &grid[4]), kGuideGreen);
    EXPECT_EQ(grid, (std::array{1, 0, 8, 12, int{kGuideGreen}}));
    EXPECT_EQ(DTSetPreferences(0, 1, 1), 1);
    std::array<int, 2> preferences{};
    EXPECT_EQ(DTGetPreferences(&preferences[0], &preferences[1], nullptr), 1);
    EXPECT_EQ(preferences, (std::array{0, 1}));
}

TEST(ShellHelp, EveryRequestFindsATopic) {
    EXPECT_EQ(HelpContextFor(70, HELPINFO_MENUITEM, ID_PALETTE_DEBUG), 35u);
    EXPECT_EQ(HelpContextFor(70, HELPINFO_MENUITEM, ID_OBJECT_SHOW), 5u);
    EXPECT_EQ(HelpContextFor(70, HELPINFO_WINDOW, ID_PALETTE_DEBUG), 70u);
    EXPECT_EQ(HelpContextFor(0, HELPINFO_WINDOW, 0), 5u);
}

// The room that a box leaves for its caption's text, and what the text needs, when the box is about to show.
// What the about box's caption needs beside its close button, and what the box gives it.
struct CaptionRoom {
    LONG room = 0;
    LONG needed = 0;
};

CaptionRoom g_aboutCaption;

void MeasureAboutBox(HWND box) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const win::UniqueFont font(CreateFontIndirectA(&metrics.lfCaptionFont));
    const std::string caption = win::WindowText(box);
    SIZE text{};
    {
        const win::ClientDC dc(box);
        const win::Selected selected(dc, font.Get());
        GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    }
    // Between the frames, the caption holds the text and then the close button.
    g_aboutCaption = {
        BoxOf(test::ScreenRect(box))[2] - 2 * GetSystemMetrics(SM_CXDLGFRAME) - GetSystemMetrics(SM_CXSIZE), text.cx};
    // Nobody answers a disabled box, so it stays until its picture is taken.
    EnableWindow(box, FALSE);
    SetTimer(box, 1, USER_TIMER_MINIMUM, [](HWND shown, UINT, UINT_PTR timer, DWORD) {
        KillTimer(shown, timer);
        test::Screenshot("shell-about", shown);
        EnableWindow(shown, TRUE);
    });
}

// Sees the box as it shows, before anyone can answer it.
LRESULT CALLBACK WatchForAboutBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    const bool shown = call.message == WM_WINDOWPOSCHANGED &&
                       (reinterpret_cast<const WINDOWPOS*>(call.lParam)->flags & SWP_SHOWWINDOW);
    if (code == HC_ACTION && shown && win::WindowText(call.hwnd).starts_with("About")) {
        MeasureAboutBox(call.hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MainWindow, TheAboutBoxShowsItsWholeCaption) {
    const win::Unique<HHOOK, ::UnhookWindowsHookEx> hook(
        SetWindowsHookExA(WH_CALLWNDPROCRET, WatchForAboutBox, nullptr, GetCurrentThreadId()));
    {
        const test::ExpectedBox about;
        Command(ID_SHELL_ABOUT);
        EXPECT_EQ(about.Caption(), "About VARO-Quillon Application Development Environment");
        EXPECT_NE(about.Text().find("version 1.1.3"), std::string::npos);
    }
    EXPECT_GT(g_aboutCaption.needed, 0);
    EXPECT_LT(g_aboutCaption.needed, g_aboutCaption.room);
}

HWND g_paletteToActivate = nullptr;
std::atomic<bool> g_paletteActivated = false;

// A palette that is activated while the about box shows keeps its size and the places of its controls.
TEST_F(MainWindow, TheAboutBoxLeavesAPaletteActivatedMeanwhileAsItWas) {
    // The Behavior palette's caption names the selected object, however long its name is.
    Select({Add("An object whose name is longer than the Behavior palette is wide, as a name may be")});
    Command(ID_PALETTE_BEHAVIOR);
    const HWND palette = g_paletteToActivate = App().m_pBehavior->m_hWnd;
    ASSERT_NE(palette, nullptr);
    const auto placeOfFirstControl = [&] {
        RECT rect = test::ScreenRect(GetWindow(palette, GW_CHILD));
        MapWindowPoints(nullptr, palette, reinterpret_cast<POINT*>(&rect), 2);
        return BoxOf(rect);
    };
    const Box paletteBefore = BoxOf(test::ScreenRect(palette));
    const Box controlBefore = placeOfFirstControl();
    g_paletteActivated = false;
    {
        const test::ExpectedBox about(
            IDOK, [](HWND) { EXPECT_TRUE(test::WaitUntil([] { return g_paletteActivated.load(); })); });
        // Runs in the box's own message loop.
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) {
            KillTimer(nullptr, timer);
            SetActiveWindow(g_paletteToActivate);
            g_paletteActivated = true;
        });
        Command(ID_SHELL_ABOUT);
    }
    EXPECT_EQ(BoxOf(test::ScreenRect(palette)), paletteBefore);
    EXPECT_EQ(placeOfFirstControl(), controlBefore);
}

}  // namespace
}  // namespace shell
