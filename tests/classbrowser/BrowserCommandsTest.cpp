// The commands of the Class Browser's frame, and its tabs.
#include <functional>
#include <vector>

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

using test::Texts;

namespace {

// Novel is a subclass of Book, and Album stands alone beside it. Book has the instance Atlas and
// Novel has Emma, so the objects listed for Book tell whether those of subclasses are included.
// The settings are read straight from the registry key of the test connection, to check what
// outlasts a window.
class BrowserCommands : public test::BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        m_books = AddClass("Book");
        test::AddInstance(m_books, "Atlas");
        test::AddInstance(AddClass("Novel", {}, "Book"), "Emma");
        AddClass("Album");
        OpenBrowser();
    }

    static win::UniqueKey Settings() {
        return win::OpenProductKey(win::Format("Connections\\%s", test::kConnectionName));
    }
    // The temporary key stays open until the whole expression is done, so the handle is valid
    // during the read. "missing" tells an absent value from an empty one.
    static std::string Stored(const char* name) { return win::ReadText(Settings().Get(), name).value_or("missing"); }

    SmartRef<ClassData> m_books;
};

}  // namespace

TEST_F(BrowserCommands, TreeListAndSubtreeShowTheSameClasses) {
    SelectClass({"Book"});
    test::Screenshot("class-browser", m_browser->m_hWnd);
    // The subtree is entered once from the tree and once from the list, so it cannot depend on the
    // mode before it.
    const struct {
        UINT command;
        Texts top;
    } steps[] = {
        {ID_VIEW_CLASS_SUBTREE, {"Book"}},
        {ID_VIEW_CLASS_LIST, {"Album", "Book", "Novel"}},
        {ID_VIEW_CLASS_SUBTREE, {"Book"}},
        {ID_VIEW_CLASS_TREE, {"Album", "Book"}},
    };
    for (const auto& step : steps) {
        Command(step.command);
        Texts top = TopClasses();
        // The order of the classes is not under test, so they are sorted to match the alphabetical
        // expectations.
        std::ranges::sort(top);
        EXPECT_EQ(top, step.top);
        EXPECT_EQ(m_browser->GetSelectedClass(), m_books);
        EXPECT_EQ(Objects(), (Texts{"Atlas", "Emma"}));
        // The three modes exclude each other: exactly the one just chosen is checked.
        for (const UINT mode : {ID_VIEW_CLASS_TREE, ID_VIEW_CLASS_SUBTREE, ID_VIEW_CLASS_LIST}) {
            EXPECT_EQ(IsChecked(mode), mode == step.command);
        }
    }
}

TEST_F(BrowserCommands, ADuplicateWindowKeepsTheModeForItselfAlone) {
    Command(ID_VIEW_CLASS_LIST);
    Command(ID_DUPLICATE_WINDOW);
    ASSERT_EQ(FramesNewestFirst.GetCount(), 2);
    // The newest frame is the duplicate. From here on the helpers work on it instead of the window
    // it was made from.
    m_browser = static_cast<VAROClsW*>(FramesNewestFirst.GetHead());
    EXPECT_EQ(TopClasses(), (Texts{"Album", "Book", "Novel"}));

    // A window opened afresh starts with the tree, so the list mode was passed to the duplicate
    // but not kept as a setting.
    OpenBrowser();
    EXPECT_TRUE(IsChecked(ID_VIEW_CLASS_TREE));
}

TEST_F(BrowserCommands, NewSubclassAndNewMethodWorkOnTheSelectedClass) {
    // No class is selected yet, and each of these commands needs one.
    for (const UINT command : {ID_NEW_SUBCLASS, ID_NEW_METHOD, ID_NEW_OBJECT, ID_NEW_QUERY, ID_PRINT_CLASS_ITEMS}) {
        EXPECT_FALSE(IsEnabled(command)) << command;
    }
    SelectClass({"Book"});
    EXPECT_FALSE(IsEnabled(ID_NEW_QUERY)) << "no scene is open";
    Command(ID_NEW_METHOD);
    EXPECT_EQ(m_books->GetMethods(/*inherited=*/false, kAllMethods)->Count(), 1);
    Command(ID_NEW_SUBCLASS);
    // Novel and the new class make two.
    EXPECT_EQ(m_books->GetSubClasses()->Count(), 2);

    test::PickMenu(m_browser->m_hWnd, {"File", "New", "Class"});
    // Album and Book were there, so a new class without a superclass makes three.
    EXPECT_BECOMES(m_family->GetTopClasses()->Count(), 3);
}

TEST_F(BrowserCommands, FunctionKeysSwitchTabsAndLeaveNoHiddenPaneActive) {
    SelectClass({"Book"});
    // Clicking an object makes its pane the active one. Otherwise the later checks could pass
    // without a pane ever having been active.
    ClickAt(test::ListItemPoint(ObjectList(), "Atlas"));
    EXPECT_BECOMES(IsEnabled(ID_DUPLICATE_OBJECT), true);

    // The order is that of the tabs, so an index here is also the distance of the key from F5: 2
    // gives F7 and the method tree.
    const HWND panes[] = {ObjectList(), QueryList(), MethodTree(), Description()};
    // The first tab is showing at the start, so this order makes every key switch to another pane.
    for (const int tab : {2, 3, 1, 0}) {
        test::PressKey(static_cast<BYTE>(VK_F5 + tab));
        EXPECT_BECOMES(::IsWindowVisible(panes[tab]), TRUE);
        EXPECT_EQ(std::ranges::count_if(panes, ::IsWindowVisible), 1);
        // A pane that was hidden but still active could keep this command enabled for an item
        // nobody sees.
        EXPECT_FALSE(IsEnabled(ID_DELETE_ITEM));
    }
}

TEST_F(BrowserCommands, TheAltKeysReachTheWindowFromEveryPane) {
    SelectClass({"Book"});
    const struct {
        const char* pane;
        // The window is looked up at each use, because the last loop opens a new browser for each
        // pane and old handles would not belong to it.
        std::function<HWND()> window;
        // Zero marks a pane that needs no key to be shown.
        BYTE tabKey;
    } panes[] = {
        {"class tree", [&] { return ClassTree().m_hWnd; }, 0},     {"objects", [&] { return ObjectList(); }, VK_F5},
        {"queries", [&] { return QueryList(); }, VK_F6},           {"methods", [&] { return MethodTree(); }, VK_F7},
        {"superclasses", [&] { return SuperclassTree(); }, VK_F8}, {"family list", [&] { return FamilyCombo(); }, 0},
    };
    const auto focus = [&](const auto& p) {
        if (p.tabKey) test::PressKey(p.tabKey);
        // The focus is set only once the pane is visible, as the switch of tabs may take a moment.
        EXPECT_BECOMES(::IsWindowVisible(p.window()), TRUE);
        ::SetFocus(p.window());
    };
    for (const auto& p : panes) {
        focus(p);
        test::RunBeside([&] { EXPECT_TRUE(test::AltOpensTheMenuBar()) << p.pane; });
        Settle();
    }
    // The list still drops with Alt+Down.
    focus(panes[std::size(panes) - 1]);
    test::PressKey(VK_DOWN, {VK_MENU});
    EXPECT_BECOMES(::SendMessage(FamilyCombo(), CB_GETDROPPEDSTATE, 0, 0), TRUE);
    test::PressKey(VK_UP, {VK_MENU});
    EXPECT_BECOMES(::SendMessage(FamilyCombo(), CB_GETDROPPEDSTATE, 0, 0), FALSE);
    // Alt+F4 closes the browser, so each pane needs a new one.
    for (const auto& p : panes) {
        OpenBrowser();
        SelectClass({"Book"});
        focus(p);
        // The handle is copied beforehand, because the frame must not be used once it has closed.
        const HWND window = m_browser->m_hWnd;
        test::PressKey(VK_F4, {VK_MENU});
        EXPECT_TRUE(test::WaitUntil([&] { return !::IsWindow(window); })) << p.pane;
    }
}

TEST_F(BrowserCommands, HidingInheritedItemsRefillsBothPanesAndIsRemembered) {
    // The method belongs to Book, so Novel has it only by inheritance and shows none once
    // inherited items are hidden.
    m_books->AddNewMethod(kInstanceMethod);
    SelectClass({"Book", "Novel"});
    SelectTab(IDS_TAB_METHODS);
    EXPECT_EQ(test::TreeTexts(MethodTree()).front(), "Instance Methods");
    test::PressKey(VK_F3);
    EXPECT_BECOMES(IsChecked(ID_HIDE_INHERITED), true);
    Settle();
    EXPECT_EQ(test::TreeTexts(MethodTree()), Texts{"<No methods defined>"});
    EXPECT_EQ(Stored("ShowInherited"), "0");

    OpenBrowser();
    SelectClass({"Book"});
    // For objects the setting works down the tree: Emma is an instance of the subclass Novel and
    // is left out.
    EXPECT_EQ(Objects(), Texts{"Atlas"});
    // The setting is changed while neither list is showing, so the objects must be filled again
    // when their tab returns.
    SelectTab(IDS_TAB_DETAILS);
    Command(ID_SHOW_INHERITED);
    SelectTab(IDS_TAB_OBJECTS);
    EXPECT_EQ(Objects(), (Texts{"Atlas", "Emma"}));
    EXPECT_EQ(Stored("ShowInherited"), "1");
}

TEST_F(BrowserCommands, APaneIsNotFilledAgainForTheSameClass) {
    SelectClass({"Book"});
    // The selection serves as a mark: filling the list again would lose it.
    ListView_SetItemState(ObjectList(), 1, LVIS_SELECTED, LVIS_SELECTED);
    SelectTab(IDS_TAB_METHODS);
    SelectTab(IDS_TAB_OBJECTS);
    EXPECT_EQ(ListView_GetSelectedCount(ObjectList()), 1u);
}

TEST_F(BrowserCommands, AMethodChangeKeepsTheOpenGroupsOpen) {
    m_books->AddNewMethod(kClassMethod);
    m_books->AddNewMethod(kInstanceMethod);
    SelectClass({"Book"});
    SelectTab(IDS_TAB_METHODS);
    // Only one of the two groups is opened, so a refresh that opened or closed both would be
    // noticed.
    test::ExpandTreeItem(MethodTree(), test::TreeItem(MethodTree(), {"Class Methods"}));
    Tabs().RefreshForChange(m_books, ClassChange::Methods);
    Settle();
    // The group is found by its label at each call, since a refresh may replace the items and
    // their handles.
    const auto isOpen = [&](const char* group) {
        return TreeView_GetItemState(MethodTree(), test::TreeItem(MethodTree(), {group}), TVIS_EXPANDED) &
               TVIS_EXPANDED;
    };
    EXPECT_TRUE(isOpen("Class Methods"));
    EXPECT_FALSE(isOpen("Instance Methods"));
}

TEST_F(BrowserCommands, LockingInstanceDataAlsoLocksDefinitionsAndLasts) {
    SelectClass({"Book"});
    SelectTab(IDS_TAB_METHODS);
    Command(ID_LOCK_INSTANCE_DATA);
    EXPECT_EQ(test::TreeTexts(MethodTree()), Texts{"<No methods defined>"});
    SelectTab(IDS_TAB_OBJECTS);
    EXPECT_EQ(Objects(), (Texts{"Atlas", "Emma"}));
    // One lock disables all four, although three of them concern definitions and not instances.
    for (const UINT command : {ID_NEW_CLASS, ID_NEW_SUBCLASS, ID_NEW_METHOD, ID_NEW_OBJECT}) {
        EXPECT_FALSE(IsEnabled(command)) << command;
    }

    // Both flags are set back by hand, so the lock seen in the new window must come from the
    // stored settings.
    ClassDefinitionsEditable = InstanceDataEditable = true;
    OpenBrowser();
    EXPECT_TRUE(IsChecked(ID_LOCK_INSTANCE_DATA));
    Command(ID_LOCK_INSTANCE_DATA);
    // The two values are read as one text. "01" means that instances are unlocked while
    // definitions stay locked, so undoing the first lock does not undo the other.
    EXPECT_EQ(Stored("InstanceLock") + Stored("DBLock"), "01");
    Command(ID_LOCK_CLASS_DEFINITIONS);
    EXPECT_EQ(Stored("InstanceLock") + Stored("DBLock"), "00");
}

TEST_F(BrowserCommands, AMissingSettingChangesNothingAndAnUnterminatedOneIsRead) {
    // The ten bytes have no terminating zero. Read as a number they give 7, and any value but zero
    // counts as locked here.
    const BYTE digits[] = {' ', '0', '0', '0', '0', '0', '0', '0', '0', '7'};
    ::RegSetValueEx(Settings().Get(), "InstanceLock", 0, REG_SZ, digits, sizeof digits);
    // Nothing is stored for the definitions, so opening the browser must leave this value as it
    // is.
    ClassDefinitionsEditable = false;
    OpenBrowser();
    EXPECT_FALSE(InstanceDataEditable);
    EXPECT_FALSE(ClassDefinitionsEditable);
    EXPECT_TRUE(IsChecked(ID_SHOW_INHERITED));
}

TEST_F(BrowserCommands, ClosingDuringAFetchLeavesNothingHeld) {
    SelectClass({"Book"});
    // Only the address is kept. A SmartRef would itself hold the object and spoil the last check.
    const void* instance = m_books->GetInstances(/*ownOnly=*/true)->At(0).Get();
    // Forgetting what is shown makes the refresh fetch again. Nothing waits for it, so the window
    // is closed while the fetch is under way.
    Tabs().ForgetShownObjects();
    Tabs().RefreshCurrentPane(m_books);
    const HWND window = m_browser->m_hWnd;
    m_browser->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(OpeningOrderFrameList.IsEmpty());
    EXPECT_FALSE(IsLiveDbObject(instance));
}

TEST_F(BrowserCommands, ANarrowWindowShowsTheArrowsOfTheTabs) {
    // Wide enough at first for every tab, then too narrow for them.
    m_browser->SetWindowPos(nullptr, 0, 0, 900, 440, SWP_NOZORDER | SWP_NOMOVE);
    // The messages are handled between the two sizes, so the tabs are laid out wide before they
    // have to shrink.
    test::PumpMessages();
    m_browser->SetWindowPos(nullptr, 0, 0, 620, 440, SWP_NOZORDER | SWP_NOMOVE);
    test::Screenshot("class-browser-narrow", m_browser->m_hWnd);
    // The tab control creates its arrows as a child window of this class when the tabs do not fit.
    const HWND arrows = ::FindWindowEx(Tabs().m_hWnd, nullptr, UPDOWN_CLASS, nullptr);
    ASSERT_TRUE(arrows && ::IsWindowVisible(arrows));
    RECT area{};
    ::GetClientRect(arrows, &area);
    // The copy is converted to the coordinates of the tabs, while the original keeps those of the
    // arrows for reading pixels.
    RECT shown = area;
    ::MapWindowPoints(arrows, Tabs().m_hWnd, reinterpret_cast<POINT*>(&shown), 2);
    EXPECT_LE(shown.right, Tabs().GetClientRect().right);
    // The arrows are on the screen: where they are, the screen changes once they are hidden.
    const auto middleRow = [&] {
        // A visible window can still be covered by another, so one row of pixels at half height is
        // compared with and without the arrows.
        std::vector<COLORREF> row;
        for (LONG x = 0; x < area.right; ++x) row.push_back(test::PixelAt(arrows, {x, area.bottom / 2}));
        return row;
    };
    const std::vector<COLORREF> shownRow = middleRow();
    ::ShowWindow(arrows, SW_HIDE);
    test::PumpMessages();
    EXPECT_NE(middleRow(), shownRow);
}

TEST_F(BrowserCommands, ANewClassCanBeOpenedAtOnce) {
    test::PickMenu(m_browser->m_hWnd, {"File", "New", "Class"});
    EXPECT_BECOMES(m_family->GetTopClasses()->Count(), 3);
    Settle();
    // Opening works on the selected class, so the new one must be selected without a click.
    ASSERT_EQ(test::TreeItemText(ClassTree().m_hWnd, ClassTree().GetSelectedItem()), "NewClass");
    Command(ID_FILE_OPEN);
    EXPECT_BECOMES(FramesNewestFirst.GetCount(), 2);
    // The newest frame is at the head, and its mode shows that it was opened for a class.
    EXPECT_EQ(FramesNewestFirst.GetHead()->m_mode, WindowMode::Class);
}

TEST_F(BrowserCommands, ANewMethodIsShownWhicheverTabWasShowing) {
    SelectClass({"Book"});
    Command(ID_NEW_METHOD);
    EXPECT_EQ(Tabs().GetCurrentTabId(), UINT{IDS_TAB_METHODS});
    EXPECT_TRUE(::IsWindowVisible(MethodTree()));
    const auto methods = m_books->GetMethods(/*inherited=*/false, kAllMethods);
    ASSERT_EQ(methods->Count(), 1);
    const HWND tree = MethodTree();
    // The selected label is compared with the name the method really has, so the test does not
    // depend on how new methods are named.
    EXPECT_BECOMES(test::TreeItemText(tree, TreeView_GetSelection(tree)), std::string(methods->At(0)->GetName()));
    // An edit control exists only while a label is being edited, so the new name can be typed over
    // at once.
    EXPECT_TRUE(TreeView_GetEditControl(tree));
    test::Screenshot("class-browser-new-method", m_browser->m_hWnd);
}
