/*
 * Drives the stage inside the running shell as an author would, through right clicks, popup menus
 * and the page changes that a playing scene asks for. The menu tests pick an item and then wait
 * for its effect, which shows in the scene, on the screen or in the calls recorded by the editor.
 * The run tests start from an edited page, move between scenes and check that the run comes back
 * to what was being edited. Several depend on the backup from which a run returns, and so on when
 * the page was saved, changed or started.
 */
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/host/StagePopups.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "shell/app/Startup.h"
#include "shell/page/PageFiles.h"
#include "shell/window/PopupMenus.h"
#include "tests/playercore/CoreFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace {

class InShellTest : public CoreTest {
protected:
    // An open popup menu keeps its thread in a message loop of its own until something is picked,
    // so the click and the pick have to run beside the test. The command may take effect after
    // this returns, which is why callers wait with EXPECT_BECOMES.
    static void PickAt(POINT point, const test::Texts& path) {
        test::Activate(Stage());
        test::RunBeside([&] {
            test::Click(test::ToScreen(Stage(), point), test::MouseButton::Right);
            test::PickPopup(path);
        });
    }

    // Needs at least one recorded call, since back() on an empty vector is undefined.
    static std::string LastCall() { return Editor().calls.back(); }
    static std::string PlayedPage() { return win::FileNameOf(Screen().PageName()); }
    // The scene's name matters for GoToScene only; Stop and Quit are sent with an empty text.
    static void Notify(PageChange change, const char* scene = "") {
        Screen().NotifyPageChange({.text = scene}, change);
    }
};

TEST_F(InShellTest, TheEditorLivesAsLongAsTheStageWhichASceneShows) {
    EXPECT_TRUE(IsWindowVisible(Stage()));
    Close();
    shell::ExitShell();
    EXPECT_EQ(LastCall(), "shutdown");

    ASSERT_TRUE(shell::StartShell(win::ThisModule(), L""));
    // Compared as a whole, so calls left from before the restart, such as "shutdown", would fail
    // here.
    EXPECT_EQ(Editor().calls, (test::Texts{"startup", "restore windows"}));
    EXPECT_FALSE(IsWindowVisible(Stage()));
}

TEST_F(InShellTest, PropertiesOpensTheInspectorOnWhatTheObjectStandsFor) {
    ShowByDefault({"Price"});
    // Braced initialisers run in order, so the desk is on the page before Quillon_Price is looked
    // up. The drops lie apart, at heights 20, 120 and 300, so that a click on one centre does not
    // meet another object.
    const struct {
        const KFGraphical* object;
        const char* inspected;
    } cases[] = {
        {Drop(m_desk, {20, 20}), "Desk"},         {&Object("Quillon_Price"), "Desk"},
        {Drop(m_products, {20, 120}), "Product"}, {DropWidget("Text", {20, 300}), "nothing"},
        {Screen().Background(), "Scene"},
    };
    for (const auto& c : cases) {
        PickAt(test::Centre(c.object->Bounds()), {"Scene Item", "Properties..."});
        // The kind comes from what the object stands for, but the number is the id of the clicked
        // object itself. The desk and its price therefore both give "Desk", with different ids.
        EXPECT_BECOMES(LastCall(), win::Format("inspect %s %u", c.inspected, c.object->Id()));
    }
}

TEST_F(InShellTest, LocalCachingStoresTheDialogsAnswer) {
    const KFGraphical& picture = *Drop(m_lamp->GetPropertyInfo("Photo"));
    // The drop has changed the page. Without this save the last check would pass even if the
    // dialog's answer marked nothing.
    Save();
    // The answer must be in place before the menu is picked, as the dialog gives back whatever the
    // editor holds by then.
    Editor().storage = kStorageOncePerProcess;
    Editor().preCache = 1;
    PickAt(test::Centre(picture.Bounds()), {"Scene Item", "Local Caching..."});
    EXPECT_BECOMES(Scene().GetVaroObject(picture.Id())->GetStorage(kStorageSelector), kStorageOncePerProcess);
    EXPECT_EQ(Scene().GetVaroObject(picture.Id())->GetStorage(kPreCacheSelector), 1);
    EXPECT_TRUE(Scene().IsSceneDirty());
}

TEST_F(InShellTest, ThePopupCutsAndPastesWithTheBinding) {
    const KFGraphical& anchor = *Drop(m_desk);
    // Cutting removes the object behind the anchor reference, so its id is copied while the
    // reference is still good.
    const DWORD id = anchor.Id();
    PickAt(test::Centre(anchor.Bounds()), {"Edit", "Cut"});
    EXPECT_BECOMES(LastCall(), win::Format("close inspectors of %lu", id));
    EXPECT_FALSE(Scene().IsVaroObj(id));

    PickAt({400, 200}, {"Edit", "Paste"});
    EXPECT_BECOMES(Scene().Bindings().size(), 1u);
    // The pasted object is found through its binding and not through the old id. Its OID must
    // still be the desk's, so the binding came along with the object.
    EXPECT_EQ(Scene().GetVaroObject(Object(Scene().Bindings().at(0).objectName).Id())->GetOID(), m_desk->GetOID());
}

TEST_F(InShellTest, ThePopupCreatesObjectsOfThePluginsInTheMiddleOfThePage) {
    PickAt({100, 100}, {"New Object", "Button"});
    EXPECT_BECOMES(Screen().ObjectList().FindByName("Button") != nullptr, true);
    // Where the author clicked does not matter.
    const POINT placed = test::Centre(Screen().ObjectList().FindByName("Button")->AsGraphical()->Bounds());
    const POINT middle = test::Centre(Screen().Background()->Bounds());
    // POINT has no comparison operator, hence the pairs.
    EXPECT_EQ(std::pair(placed.x, placed.y), std::pair(middle.x, middle.y));
}

TEST_F(InShellTest, TheFileMenuPutsNoOtherPageOnTheStageWhileTheApplicationManagerHoldsTheScene) {
    const win::UniqueMenu popup(CreatePopupMenu());
    // The submenus go into a menu that is never opened, so their items can be read without a menu
    // loop.
    core::AppendStageSubmenus(popup.Get(), nullptr);
    HMENU file = nullptr;
    for (const test::MenuItem& item : test::MenuItems(popup.Get())) {
        if (item.label == "File") file = item.submenu;
    }
    ASSERT_NE(file, nullptr);
    // As when it opens, which is when the shell would list its recent pages.
    shell::PreparePopupMenu(file);
    test::Texts labels;
    for (const test::MenuItem& item : test::MenuItems(file)) labels.push_back(item.label);
    // Both the items and their order count: any extra entry that opens, creates or lists a page
    // makes the comparison fail.
    EXPECT_EQ(labels, (test::Texts{"Save", "Debug...", "Run", "Publish...", "Exit"}));
}

TEST_F(InShellTest, HideEdgesHidesTheMarksOfTheSelection) {
    const KFGraphical& text = *DropWidget("Text", {40, 40});
    const RECT bounds = text.Bounds();
    // One row of pixels along the top of the object, where the selection's red mark is drawn.
    const RECT topEdge{bounds.left, bounds.top, bounds.right, bounds.top + 1};
    const auto redPixels = [&] {
        // A fresh device context for each count reads what the stage shows at that moment.
        const win::ClientDC dc(Stage());
        int count = 0;
        for (LONG x = topEdge.left; x < topEdge.right; ++x) count += GetPixel(dc, x, topEdge.top) == kRed;
        return count;
    };
    PickAt(test::Centre(bounds), {"Global", "Hide Edges"});
    test::Screenshot("stage-hide-edges");
    EXPECT_BECOMES(redPixels(), 0);
    // Written through a reference by the code that runs beside, so it may be read only after
    // RunBeside has returned.
    bool checked = false;
    test::RunBeside([&] {
        test::Click(test::ToScreen(Stage(), test::Centre(bounds)), test::MouseButton::Right);
        test::PickPopup({"Global"});
        std::vector<HWND> popups;
        (void)test::WaitUntil([&] { return (popups = test::OpenPopups()).size() == 2; });
        const auto global = reinterpret_cast<HMENU>(SendMessageA(popups.back(), MN_GETHMENU, 0, 0));
        for (const test::MenuItem& item : test::MenuItems(global))
            checked |= item.label == "Hide Edges" && item.checked;
        // Switches the marks on again and also closes the menu, which would otherwise keep its
        // thread in the menu loop.
        test::PickPopup({"Global", "Hide Edges"});
    });
    EXPECT_TRUE(checked);
    test::Screenshot("stage-show-edges");
    EXPECT_BECOMES(redPixels() > 0, true);
}

TEST_F(InShellTest, ExitGoesThroughTheApplicationManagerWhileASceneIsOpen) {
    PickAt({100, 100}, {"File", "Exit"});
    // Exit has worked once the application manager's own window is gone.
    EXPECT_BECOMES(IsWindow(Editor().applicationManager), FALSE);
}

TEST_F(InShellTest, ARunShowsTodaysValuesWhoeverStartsIt) {
    Drop(m_desk->GetPropertyInfo("Price"));
    Save();
    // Changed after the save, so the saved page cannot hold 91; it shows only if starting the run
    // fetches the value anew.
    Set(m_desk, "Price", "91");
    Project().RunScene();
    EXPECT_TRUE(Scene().IsRunMode());
    EXPECT_EQ(TextOf("Quillon"), "91");
    Notify(PageChange::Stop);
    // Stop only asks for the end. The run is still on when Notify returns and ends a little later,
    // hence the waiting check that follows.
    EXPECT_TRUE(Scene().IsRunMode());
    EXPECT_BECOMES(Scene().IsRunMode(), false);
    // Fetching a new value for the run must not count as an edit by the author.
    EXPECT_FALSE(Scene().IsSceneDirty());

    Set(m_desk, "Price", "92");
    // The second way to start a run, which has to fetch the value just as RunScene does.
    DTRun();
    EXPECT_BECOMES(TextOf("Quillon"), "92");
}

TEST_F(InShellTest, ARunVisitsOtherScenesAndReturnsToTheUnsavedPage) {
    const Instance front = m_scene;
    NewScene("Back");
    Drop(m_desk->GetPropertyInfo("Price"));
    Doc().SetSize(320, 240);
    Save();
    Open(front);
    // The new size and the lamp are never saved before the run. Width 600 and the text "Lamp" can
    // therefore come back only from what the run itself kept of the page.
    Doc().SetSize(600, 400);
    Drop(m_lamp);
    Set(m_desk, "Price", "95");
    Project().RunScene();

    // Lower case on purpose: "back" has to find the scene named "Back".
    Notify(PageChange::GoToScene, "back");
    EXPECT_BECOMES(PlayedPage(), "Back.sdt");
    // Both pages have an object named Quillon, so its text tells which one is playing: 95 on Back,
    // "Lamp" on Front.
    EXPECT_EQ(TextOf("Quillon"), "95");
    int width = 0, height = 0;
    Doc().GetSize(&width, &height);
    EXPECT_EQ(width, 320);

    Notify(PageChange::GoToScene, "Front");
    EXPECT_BECOMES(TextOf("Quillon"), "Lamp");
    Notify(PageChange::GoToScene, "Back");
    EXPECT_BECOMES(TextOf("Quillon"), "95");

    Notify(PageChange::Quit);
    EXPECT_BECOMES(Scene().IsRunMode(), false);
    EXPECT_EQ(TextOf("Quillon"), "Lamp");
    // The page was dirty when the run began and must be so again; otherwise the author could lose
    // the edits without being asked.
    EXPECT_TRUE(Scene().IsSceneDirty());
    Doc().GetSize(&width, &height);
    EXPECT_EQ(width, 600);
    // Shows that the page restored after the run can be saved as the scene, and does not merely
    // look right on the stage.
    SaveAndReopenWithEmptyCache();
    EXPECT_EQ(TextOf("Quillon"), "Lamp");
}

// The page's short name with another extension can be the short name of an unrelated palette beside it.
TEST_F(InShellTest, APageReachedByItsShortNameTakesNoPaletteButOneNamedAfterItsOwnName) {
    const std::wstring page = test::WideTempPath(test::kForeignName + std::wstring(L".SDT"));
    // The page may be empty, since this test needs only its name.
    ASSERT_TRUE(test::WriteWideFile(page, ""));
    // 6 + 762 bytes make 768, three for each of 256 colours. Colour 1 takes bytes 3 to 5, which
    // hold 4, 5 and 6.
    const std::string palette = "\1\2\3\4\5\6" + std::string(762, '\0');  // its second colour is 4, 5, 6
    ASSERT_TRUE(
        test::MakeFileWithShortName(win::ToWide(test::TempPath()),
                                    win::WithExtension(test::ShortFileNameOf(page).value_or(std::wstring()), L".act"),
                                    test::kForeignName, L".act", palette));
    core::LoadPalette(win::NarrowName(page).value());
    PALETTEENTRY second = {};
    // Reads a single entry, starting at index 1.
    ASSERT_EQ(GetPaletteEntries(Screen().CurrentPalette(), 1, 1, &second), 1u);
    EXPECT_NE(RGB(second.peRed, second.peGreen, second.peBlue), RGB(4, 5, 6));
}

// A backup of the page's own name cannot be made, so the run has none; the page's short name with the backup's
// extension can be another backup's short name.
TEST_F(InShellTest, ARunReturnsToNoBackupButOneNamedAfterThePagesOwnName) {
    Save();
    const std::string saved = test::FileContent(CachePath("Front.sdt"));
    Close();
    const std::wstring page = test::WideTempPath(test::kForeignName + std::wstring(L".SDT"));
    // The page and the other backup get the same loadable content. Taking the wrong backup would
    // thus succeed quietly, and only the missing message would give it away.
    ASSERT_TRUE(test::WriteWideFile(page, saved));
    const std::optional<std::wstring> other =
        test::MakeFileWithShortName(win::ToWide(test::TempPath()),
                                    win::WithExtension(test::ShortFileNameOf(page).value_or(std::wstring()), L".bup"),
                                    test::kForeignName, L".bup", saved);
    ASSERT_TRUE(other);
    const std::string shortPage = win::NarrowName(page).value();
    ASSERT_TRUE(DTOpenScene(shortPage.c_str()));
    DTRun();
    const test::ExpectedBox box;
    // The scene asked for is the page being run itself, so going there means returning to its
    // backup.
    Notify(PageChange::GoToScene, win::BaseNameOf(shortPage).c_str());
    EXPECT_TRUE(Contains(box.Text(), "no backup")) << box.Text();
    EXPECT_EQ(Screen().PageName(), shortPage);
}

// The untitled page has no extension, so the shell writes its backup as the bare "bup".
TEST_F(InShellTest, ARunOfTheUntitledPageReturnsToTheBackupThatTheShellWrote) {
    Drop(m_lamp);
    // Set after the drop, so the untitled page holds the lamp and its backup can be told from an
    // empty page.
    shell::SetUntitledPage();
    DTRun();
    Notify(PageChange::GoToScene, core::EditedPagePath().c_str());
    EXPECT_BECOMES(PlayedPage(), "bup");
    EXPECT_EQ(TextOf("Quillon"), "Lamp");
}

TEST_F(InShellTest, ARunStaysWhereItIsWhenItCannotGoOrCannotReturn) {
    const Instance front = m_scene;
    NewScene("Back");
    Open(front);
    Project().RunScene();
    {
        // Lives in a block of its own so that it is gone before the next box is expected.
        const test::ExpectedBox box;
        Notify(PageChange::GoToScene, "Nowhere");
        EXPECT_EQ(box.Text(), "There is no scene named \"Nowhere\".");
    }
    // Deleted after the run has begun, when the backup has been written. Leaving Front now would
    // give up the only copy of the edited page, so the run has to stay.
    DeleteFileA(CachePath("Front.bup").c_str());
    const test::ExpectedBox box;
    Notify(PageChange::GoToScene, "Back");
    EXPECT_TRUE(Contains(box.Text(), "no backup")) << box.Text();
    EXPECT_EQ(PlayedPage(), "Front.sdt");
}

}  // namespace
