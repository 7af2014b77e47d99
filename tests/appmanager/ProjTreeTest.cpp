/*
 * Checks that the application tree keeps up with the database and with the user's mouse and
 * keyboard. Most tests write through the fixture's helpers, settle, and compare the item texts,
 * where a lone "!" stands for scenes that are not listed yet. Tests with real input activate the
 * frame first and run the input through RunBeside. The interval of the periodic refresh comes from
 * the registry, which is how a test brings a refresh about.
 */
#include "editor/appmanager/StoredSettings.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/win/Registry.h"
#include "tests/appmanager/ManagerTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

using namespace test;

namespace {

class ApplicationTree : public ManagerTest {
protected:
    void Rename(const Texts& path, const char* name) {
        // A tree control must have the focus before it will edit a label.
        m_tree->SetFocus();
        CEdit* edit = m_tree->GetTreeCtrl().EditLabel(Item(path));
        ASSERT_TRUE(edit);
        edit->SetWindowText(name);
        // FALSE accepts the text, so the tree judges the new name just as if the user had finished
        // typing.
        m_tree->GetTreeCtrl().EndEditLabelNow(/*cancel=*/FALSE);
        Settle();
    }

    // Lets the periodic refresh run once.
    void AwaitRefresh() {
        Activate(m_frame->m_hWnd);
        win::WriteText(GetQuillonGeneralKey().Get(), "RefreshTime", "0:0:0");
        // An interval of zero makes the refresh due at once, and the emptied tree shows that it
        // has begun. The interval is then set to an hour, so that no second refresh follows while
        // the tree fills again.
        ASSERT_TRUE(WaitUntil([&] { return m_tree->GetTreeCtrl().GetCount() == 0; }));
        win::WriteText(GetQuillonGeneralKey().Get(), "RefreshTime", "1:0:0");
        Settle();
    }
};

}  // namespace

TEST_F(ApplicationTree, FollowsTheDatabaseAndListsEachSceneOnce) {
    // An empty database shows a placeholder item, not an empty tree.
    EXPECT_EQ(Applications(), Texts{"<No applications defined>"});
    AddApplication("Empty");
    const auto museum = AddApplication("Museum", {"Lobby"});
    EXPECT_EQ(Applications(), (Texts{"Empty", "Museum"}));
    EXPECT_EQ(Selection(), Texts{"Museum"});
    // Without scenes there is no "!" child either.
    EXPECT_EQ(ScenesOf("Empty"), Texts{});
    EXPECT_EQ(ScenesOf("Museum"), Texts{"!"});

    // Attic does not exist yet; the wish waits until a scene of that name is listed.
    m_frame->m_sceneToReselect = "Attic";
    SmartRef<DataInstance> cellar;
    {
        // Each of these fetches the scenes at once, and nothing is drained in between.
        const DBThreadHold hold;
        cellar = AddScene(museum, "Cellar");
        AddScene(museum, "Attic");
    }
    m_tree->ExpandItem(Item({"Museum"}));
    Settle();
    // Several fetches overlap here, and each scene must still appear once.
    EXPECT_EQ(ScenesOf("Museum"), (Texts{"Lobby", "Cellar", "Attic"}));
    EXPECT_EQ(Selection(), (Texts{"Museum", "Attic"}));

    cellar->Erase();
    Settle();
    EXPECT_EQ(ScenesOf("Museum"), (Texts{"Lobby", "Attic"}));

    // Its scenes are still on their way when the item goes.
    AddScene(museum, "Roof");
    museum->Erase();
    Settle();
    EXPECT_EQ(Applications(), Texts{"Empty"});
    // GetCount includes children, so this also rules out scenes left behind by the erased
    // application.
    EXPECT_EQ(m_tree->GetTreeCtrl().GetCount(), 1u);
}

TEST_F(ApplicationTree, CollapsingSelectsTheApplicationAndForgetsItsScenes) {
    const auto museum = AddApplication("Museum");
    const auto lobby = AddScene(museum, "Lobby");
    AddScene(museum, "Attic");
    Settle();
    Activate(m_frame->m_hWnd);
    Select({"Museum", "Attic"});
    CRect label;
    m_tree->GetTreeCtrl().GetItemRect(Item({"Museum"}), &label, /*textOnly=*/TRUE);
    const int indent = m_tree->GetTreeCtrl().GetIndent();
    // Museum is at the root, so its expand button lies within the first indent: half an indent
    // from the left edge, at the height of its label.
    RunBeside([&] { Click(ToScreen(m_tree->m_hWnd, {indent / 2, label.CenterPoint().y})); });
    EXPECT_BECOMES(ScenesOf("Museum"), Texts{"!"});
    EXPECT_EQ(Selection(), Texts{"Museum"});

    lobby->GetPropertyInfo(schema::kName)->SetValueAsString("Hall");
    // A change to a scene must not bring back the children of a collapsed application. Expanding
    // it below reads them afresh, under the new name.
    EXPECT_EQ(ScenesOf("Museum"), Texts{"!"});
    m_tree->GetTreeCtrl().Expand(Item({"Museum"}), TVE_EXPAND);
    EXPECT_EQ(ScenesOf("Museum"), (Texts{"Hall", "Attic"}));
}

TEST_F(ApplicationTree, ContinuesALongListAsItComesIntoView) {
    // Must be more than the tree can show at once, or there would be no "More..." to test.
    constexpr size_t kCount = 70;
    AddInstances(LibraryClass(schema::kApplicationClass), "App", kCount);
    Settle();
    m_tree->FetchChildren(ThreadLevel::Immediate);
    Settle();
    // The first page holds one application more than fit into view, and "More..." follows. With 20
    // visible, that is 21 applications and 22 entries.
    EXPECT_EQ(Applications().size(), m_tree->GetTreeCtrl().GetVisibleCount() + 2);
    EXPECT_EQ(Applications().back(), "More...");

    Texts all;
    for (size_t number = 1; number <= kCount; ++number) all.push_back("App" + std::to_string(number));
    // Scrolls again on every call, so that each attempt of the waiting check below can bring in
    // the next part of the list.
    const auto scrollToEnd = [&] {
        m_tree->SendMessage(WM_VSCROLL, SB_BOTTOM);
        return Applications();
    };
    EXPECT_BECOMES(scrollToEnd(), all);
}

TEST_F(ApplicationTree, ThePeriodicRefreshKeepsExpansionAndSelectionAmongNamesakes) {
    // Beyond the first page, which the refresh lists unless it has a selection to find.
    AddInstances(LibraryClass(schema::kApplicationClass), "App", 40);
    AddApplication("First", {"Start"});
    AddApplication("Closed", {"Start"});
    AddApplication("Second", {"Intro", "Start"});
    m_tree->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_BECOMES(Applications().back(), "Second");
    // Selecting a scene expands its application, and moving on does not collapse it. So First ends
    // up expanded, Second expanded with the selection, and Closed collapsed, each with a scene
    // called Start.
    Select({"First", "Start"});
    Select({"Second", "Start"});
    AwaitRefresh();

    EXPECT_EQ(Selection(), (Texts{"Second", "Start"}));
    EXPECT_EQ(ScenesOf("First"), Texts{"Start"});
    EXPECT_EQ(ScenesOf("Closed"), Texts{"!"});
    EXPECT_EQ(ScenesOf("Second"), (Texts{"Intro", "Start"}));
}

TEST_F(ApplicationTree, TheRefreshCommandShowsWhatAnotherUserHasAdded) {
    AddApplication("Mine");
    // A second connection to the same database plays the other user; the tree learns of its change
    // only through the refresh.
    const auto elsewhere = ObjectDatabase::Open(m_database->GetPath());
    AddInstance(elsewhere->GetClassData(schema::kLibraryFamily, schema::kApplicationClass), "Theirs");
    elsewhere->Close();
    Activate(m_frame->m_hWnd);
    Command(ID_REFRESH_APPLICATION_TREE);
    EXPECT_BECOMES(Applications(), Texts{"Mine", "Theirs"});
    EXPECT_EQ(Selection(), Texts{"Mine"});
}

TEST_F(ApplicationTree, AMalformedRefreshTimeIsReplacedByTheDefault) {
    const win::UniqueKey key = GetQuillonGeneralKey();
    win::WriteText(key.Get(), "RefreshTime", "1:2:3     (H:M:S)");
    // 1 hour, 2 minutes and 3 seconds make 3600 + 120 + 3 = 3723; the text after the numbers is
    // ignored.
    EXPECT_EQ(ReadRefreshTime().count(), 3723);
    win::WriteText(key.Get(), "RefreshTime", "soon");
    EXPECT_EQ(ReadRefreshTime().count(), 240);
    // The default of 4 minutes, 240 seconds, is also written back in place of the text that could
    // not be read.
    EXPECT_EQ(win::ReadText(key.Get(), "RefreshTime"), "0:4:0     (H:M:S)");
}

TEST_F(ApplicationTree, RenamesUnlessTheNameIsTakenOrUnfitForAFile) {
    AddApplication("Shop", {"Till"});
    const auto museum = AddApplication("Museum", {"Lobby", "Attic"});
    // The comparison ignores case, as "attic" clashes with Attic. Only the start of each message
    // is compared.
    const struct {
        Texts item;
        const char* name;
        const char* refusal;
    } refused[] = {
        {{"Museum", "Lobby"}, "attic", "No duplicate scene name is allowed."},
        {{"Museum"}, "Shop", "No duplicate application name is allowed."},
        {{"Museum", "Lobby"}, "a.b", "The name you have chosen contains characters"},
        {{"Museum"}, "..\\up", "The name you have chosen contains characters"},
    };
    for (const auto& c : refused) {
        const ExpectedBox box;
        Rename(c.item, c.name);
        EXPECT_TRUE(box.Text().starts_with(c.refusal)) << c.name;
    }
    // Shop has a Till as well; scene names need to be unique only within their application.
    Rename({"Museum", "Lobby"}, "Till");
    Rename({"Museum"}, "Gallery");
    EXPECT_STREQ(museum->GetName(), "Gallery");
    EXPECT_EQ(ScenesOf("Gallery"), (Texts{"Till", "Attic"}));
}

TEST_F(ApplicationTree, ANameTypedInPlaceIsTakenAsTypedOrRefusedShowingIt) {
    AddApplication("Shop", {"Till"});
    AddApplication("Museum", {"Lobby"});
    const struct {
        std::wstring typed;
        const char* refusal;  // none where it is taken
        Texts scenes;
    } cases[] = {
        {L"\u0141obby", "Varo cannot use the name ?obby: it has letters", {"Lobby"}},
        // The code page would make it the name of the other application's scene.
        {L"\uFF34ill", "Varo cannot use the name ?ill: it has letters", {"Lobby"}},
        {L"Hall", nullptr, {"Hall"}},
    };
    for (const auto& c : cases) {
        Activate(m_frame->m_hWnd);
        m_tree->SetFocus();
        ASSERT_TRUE(m_tree->GetTreeCtrl().EditLabel(Item({"Museum", "Lobby"})));
        std::optional<ExpectedBox> box;
        // A box is expected only where the name is refused.
        if (c.refusal) box.emplace();
        RunBeside([&] {
            Type(c.typed);
            PressKey(VK_RETURN);
        });
        Settle();
        if (box) {
            EXPECT_TRUE(box->Text().starts_with(c.refusal)) << box->Text();
        }
        // After a refusal the scene keeps its old name. The round that succeeds comes last, since
        // the earlier ones look for Lobby.
        EXPECT_EQ(ScenesOf("Museum"), c.scenes);
    }
}

TEST_F(ApplicationTree, TheDeleteKeyDeletesOnlyWhenNoNameIsBeingEdited) {
    AddApplication("Museum", {"Lobby"});
    Select({"Museum"});
    Activate(m_frame->m_hWnd);
    m_tree->SetFocus();
    {
        // Cancelled, so that Museum is still there for the second half.
        const ExpectedBox question(IDCANCEL);
        RunBeside([] { PressKey(VK_DELETE); });
        EXPECT_EQ(question.Text(), "This will delete the selected Application and all of its Scenes.  Continue?");
    }
    CEdit* edit = m_tree->GetTreeCtrl().EditLabel(Item({"Museum"}));
    ASSERT_TRUE(edit);
    // Selects the first letter, which Delete must remove from the text without reaching the
    // application.
    edit->SetSel(0, 1);
    RunBeside([] { PressKey(VK_DELETE); });
    EXPECT_BECOMES(edit->GetWindowText(), "useum");
    // Escape drops the edit, so the application keeps its full name.
    RunBeside([] { PressKey(VK_ESCAPE); });
    Settle();
    EXPECT_EQ(Applications(), Texts{"Museum"});
}

TEST_F(ApplicationTree, AltF4ThereAsksToExitAsTheMenuSays) {
    AddApplication("Museum");
    Activate(m_frame->m_hWnd);
    m_tree->SetFocus();
    const ExpectedBox question(IDNO);
    // VK_MENU is the Alt key, held while F4 is pressed.
    RunBeside([] { PressKey(VK_F4, {VK_MENU}); });
    EXPECT_EQ(question.Text(), "Are you sure that  you want to exit?");
}

TEST_F(ApplicationTree, ARightClickShowsTheMenuOnceForTheSelection) {
    AddApplication("Museum", {"Lobby"});
    Select({"Museum", "Lobby"});
    Activate(m_frame->m_hWnd);
    RunBeside([&] {
        // The click lands on Museum while Lobby is selected; the selection must not move to the
        // item under the pointer.
        Click(TreeItemPoint(m_tree->m_hWnd, {"Museum"}), MouseButton::Right);
        const std::vector<MenuItem> items = PopupItems();
        ASSERT_EQ(items.size(), 5u);
        EXPECT_TRUE(items[1].enabled) << items[1].label;
        PressKey(VK_ESCAPE);
        // A second menu, opened by the same click, would still be showing after the first is
        // dismissed.
        EXPECT_BECOMES(OpenPopups().size(), 0u);
    });
    EXPECT_EQ(Selection(), (Texts{"Museum", "Lobby"}));
}
