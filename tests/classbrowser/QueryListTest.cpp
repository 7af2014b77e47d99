/*
 * Exercises the queries tab: making, editing, exporting, importing, cutting, copying and pasting
 * queries, and switching the view. The queries belong to the active project's query manager, while
 * the list shows those of the selected class and is usable only while a scene is open. Each test
 * therefore starts with a project, one query on Book and an opened scene. Menu choices and double
 * clicks run beside the test, and expected dialogs are declared before the action that raises
 * them.
 */
#include "editor/foundation/shared/Clipboard.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/queries/QueryIds.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

using test::Texts;

namespace {

// Makes the answer to a query dialog: enter the name and confirm. The pointer is captured, not the
// text, so the name must outlive the dialog; the callers pass literals.
std::function<void(HWND)> NameQuery(const char* name) {
    return [name](HWND dialog) {
        test::SetText(dialog, IDC_QUERY_NAME, name);
        test::Press(dialog, IDOK);
    };
}

class QueriesTab : public test::BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        AddClass("Book");
        AddClass("Film");
        // The manager is reached through the active project, so the project has to exist before
        // the query can be added.
        ASSERT_TRUE(GetQuildoc()->NewProject("", ""));
        Manager().AddQuery({"Cheap", schema::kUserFamily, "Book", ""});
        OpenBrowser();
        // Without an open scene the list is disabled; the notification that follows enables it.
        EXPECT_FALSE(::IsWindowEnabled(QueryList()));
        m_database->DoNotifications(DbEvent::SceneOpened);
        SelectClass({"Book"});
        SelectTab(IDS_TAB_QUERIES);
    }

    static CQueryManager& Manager() { return *GetQuildoc()->GetActiveProject()->GetQueryManager(); }
    Texts Listed() const { return test::ListTexts(QueryList()); }
    POINT EmptySpace() const { return test::Centre(test::ScreenRect(QueryList())); }

    // The popup holds up the thread that shows it, so the right click and the choice both run
    // beside it.
    void Pick(POINT point, const Texts& path) {
        test::RunBeside([&] {
            test::Click(point, test::MouseButton::Right);
            test::PickPopup(path);
        });
    }
    void PickOn(const std::string& query, const Texts& path) { Pick(test::ListItemPoint(QueryList(), query), path); }
};

}  // namespace

TEST_F(QueriesTab, AQueryIsMadeExportedDeletedAndImportedAgain) {
    const test::ExpectedDialog making("Query", NameQuery("Mine"));
    Pick(EmptySpace(), {"New Query"});
    EXPECT_BECOMES(Listed(), {"Cheap", "Mine"});
    test::Screenshot("queries-tab", m_browser->m_hWnd);

    const std::string file = test::TempPath("mine.qry");
    const test::ExpectedDialog exporting("Export Query", test::ChooseFile(file));
    PickOn("Mine", {"Export..."});
    // The same file is imported below, so the export must have produced it before the query is
    // deleted.
    EXPECT_BECOMES(::GetFileAttributes(file.c_str()) != INVALID_FILE_ATTRIBUTES, true);

    const Question deleting;
    PickOn("Mine", {"Delete"});
    EXPECT_BECOMES(Listed(), {"Cheap"});

    const test::ExpectedDialog importing("Import Query", test::ChooseFile(file));
    Pick(EmptySpace(), {"Import..."});
    // The deleted query's name is free again, so the import keeps it. The duplicate made next
    // finds it taken and becomes Mine_1.
    EXPECT_BECOMES(Listed(), {"Cheap", "Mine"});

    PickOn("Mine", {"Duplicate"});
    EXPECT_BECOMES(Listed(), {"Cheap", "Mine", "Mine_1"});
}

TEST_F(QueriesTab, ADoubleClickEditsTheQueryOnce) {
    // One dialog is expected for two double clicks: the one on empty space must open nothing.
    const test::ExpectedDialog editing("Query", NameQuery("Dear"));
    test::RunBeside([point = EmptySpace()] { test::DoubleClick(point); });
    test::RunBeside([point = test::ListItemPoint(QueryList(), "Cheap")] { test::DoubleClick(point); });
    EXPECT_BECOMES(Listed(), {"Dear"});
    Settle();
    // A second query dialog would keep the browser disabled, so an enabled window shows that none
    // followed.
    EXPECT_TRUE(m_browser->IsWindowEnabled());
}

TEST_F(QueriesTab, EachViewModeHasImagesOfItsSize) {
    // Small icons and list share the small images of 16 pixels, while large icons use the normal
    // image list at 32.
    const struct {
        const char* label;
        LONG style;
        int imageList;
        int size;
    } modes[] = {
        {"Small Icons", LVS_SMALLICON, LVSIL_SMALL, 16},
        {"List", LVS_LIST, LVSIL_SMALL, 16},
        {"Large Icons", LVS_ICON, LVSIL_NORMAL, 32},
    };
    for (const auto& mode : modes) {
        Pick(EmptySpace(), {"View...", mode.label});
        // The mask keeps just the bits that hold the view mode, so other styles do not matter.
        EXPECT_BECOMES(::GetWindowLong(QueryList(), GWL_STYLE) & LVS_TYPEMASK, mode.style);
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(ListView_GetImageList(QueryList(), mode.imageList), &width, &height);
        EXPECT_EQ(width, mode.size);
        EXPECT_EQ(Listed(), Texts{"Cheap"});
    }
}

TEST_F(QueriesTab, ADeclinedCutCanBePastedIntoAnotherClass) {
    ClickAt(test::ListItemPoint(QueryList(), "Cheap"));
    EXPECT_BECOMES(IsEnabled(ID_EDIT_CUT), true);
    // The first question declines the deletion and the second answers the one raised by the paste.
    const Question cutting(IDC_CONFIRM_NO), pasting;
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Listed(), Texts{"Cheap"});

    SelectClass({"Film"});
    EXPECT_EQ(Listed(), Texts{});
    Pick(EmptySpace(), {"Paste"});
    // Film has no query of its own, yet the pasted one is renamed: names are compared beyond the
    // class, and Cheap still exists under Book.
    EXPECT_BECOMES(Listed(), {"Cheap_1"});
}

TEST_F(QueriesTab, ClosingTheSceneEmptiesAndDisablesTheList) {
    ClickAt(EmptySpace());
    // Checked first so that the disabled command at the end is known to result from closing the
    // scene.
    EXPECT_BECOMES(IsEnabled(ID_QUERY_IMPORT), true);
    GetQuildoc()->CleanUp();
    m_database->DoNotifications(DbEvent::SceneClosed);
    EXPECT_EQ(Listed(), Texts{});
    EXPECT_FALSE(::IsWindowEnabled(QueryList()));
    EXPECT_FALSE(IsEnabled(ID_QUERY_IMPORT));
}

TEST_F(QueriesTab, ACopyIsRefusedOntoItselfAndPastedOntoTheClass) {
    PickOn("Cheap", {"Copy"});
    {
        const test::ExpectedBox refusal;
        // Pasting onto a query's row aims at that query, which cannot take another query; on empty
        // space the target is the class.
        PickOn("Cheap", {"Paste"});
        EXPECT_EQ(refusal.Text(), "Tried to paste data into an object with an incompatible type.");
    }
    EXPECT_EQ(Listed(), Texts{"Cheap"});
    Pick(EmptySpace(), {"Paste"});
    // The original stays in place, so the copy receives the next free name.
    EXPECT_BECOMES(Listed(), {"Cheap", "Cheap_1"});
}
