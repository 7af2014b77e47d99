/*
 * Exercises the list of a class's instances in the browser: deleting, cutting, pasting, the
 * context menu, opening, dropping files, and following changes made elsewhere. A test first fills
 * a class and shows it, then acts through commands or real input, and compares the texts of the
 * list with what should be left. An empty or unbuilt class shows a single explanatory row, which
 * the comparisons see like any other text. Commands act before they return, whereas clicks and
 * keys take effect later, so results of input are waited for.
 */
#include "editor/foundation/shared/Clipboard.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

using test::Texts;

namespace {

class ObjectsTab : public test::BrowserTest {
protected:
    // Makes instances named b1, b2 and so on before the browser opens, so they are there when the
    // list is first filled.
    void ShowBooks(int count) {
        m_books = AddClass("Book");
        test::AddInstances(m_books, "b", count);
        OpenBrowser();
        SelectClass({"Book"});
    }

    void ShowSounds() {
        OpenBrowser(schema::kMediaFamily);
        Command(ID_VIEW_CLASS_LIST);
        SelectClass({schema::kAudioClass});
    }

    // Waits for exactly one selected row, so that a following command does not act on an earlier
    // selection.
    void ClickRow(const std::string& text) {
        ClickAt(test::ListItemPoint(ObjectList(), text));
        EXPECT_BECOMES(SelectedCount(), 1);
    }

    int SelectedCount() const { return static_cast<int>(ListView_GetSelectedCount(ObjectList())); }
    // The middle of the list is free of rows only while the list is short, so this suits tests
    // with a handful of instances.
    POINT EmptySpace() const { return test::Centre(test::ScreenRect(ObjectList())); }

    // Set by ShowBooks alone; it stays null in tests that build their class another way.
    SmartRef<ClassData> m_books;
};

}  // namespace

TEST_F(ObjectsTab, DeleteAsksAboutEachInstanceUntilYesToAll) {
    ShowBooks(4);
    ClickRow("b1");
    test::PressKey('A', {VK_CONTROL});
    EXPECT_BECOMES(SelectedCount(), 4);
    {
        // The answers are used in order: b1 is kept, b2 is deleted, and cancelling at b3 ends the
        // command before b4 is asked about.
        const Question first(IDC_CONFIRM_NO), second(IDC_CONFIRM_YES), third(IDCANCEL);
        Command(ID_DELETE_ITEM);
        EXPECT_EQ(second.Text(), "Are you sure you want to delete the selected data instance 'b2'?");
    }
    EXPECT_EQ(Objects(), (Texts{"b1", "b3", "b4"}));

    Command(ID_SELECT_ALL_OBJECTS);
    // A single answer has to cover all three remaining instances.
    const Question all(IDC_CONFIRM_YES_TO_ALL);
    test::PressKey(VK_DELETE);
    EXPECT_BECOMES(Objects(), {"<No object instances>"});
}

TEST_F(ObjectsTab, DeletingAllOfAnUnfinishedListPassesOverMore) {
    ShowBooks(100);
    ClickRow("b1");
    // The last row is not an instance but stands for those not yet listed. If 50 instances were
    // shown, there would be 51 texts, 50 deletions, and b51 would head the refilled list.
    const int listed = static_cast<int>(Objects().size()) - 1;
    // This selects the extra last row too, which the deletion has to skip.
    Command(ID_SELECT_ALL_OBJECTS);
    const Question all(IDC_CONFIRM_YES_TO_ALL);
    Command(ID_DELETE_ITEM);
    EXPECT_EQ(m_books->GetInstances(/*ownOnly=*/true)->Count(), 100 - listed);
    EXPECT_EQ(Objects().front(), "b" + std::to_string(listed + 1));
}

TEST_F(ObjectsTab, ADeclinedCutIsACopyAndAConfirmedOneLeavesOnlyText) {
    ShowBooks(3);
    ClickRow("b2");
    // With b2 clicked, inverting selects b1 and b3, so b2 is the one to survive the confirmed cut.
    Command(ID_INVERT_SELECTION);
    {
        const Question question(IDC_CONFIRM_NO);
        Command(ID_EDIT_CUT);
        EXPECT_EQ(question.Text(), "Are you sure you want to delete the selected data instance 'b1'?");
    }
    // Declining the deletion still leaves the objects on the clipboard, ready to be pasted.
    EXPECT_TRUE(::IsClipboardFormatAvailable(QuillonObjectFormat));

    const Question question;
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Objects(), Texts{"b2"});
    // The instances are gone after a confirmed cut, so the object format must be gone with them
    // while their text remains.
    EXPECT_FALSE(::IsClipboardFormatAvailable(QuillonObjectFormat));
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ObjectsTab, CommandsFollowTheSelectionAndTheLock) {
    ShowBooks(1);
    // Collects the labels of the enabled menu items at a point. An open menu holds up the thread
    // that shows it, so the click, the reading and the Escape run beside it.
    const auto enabledItems = [&](POINT point) {
        Texts labels;
        test::RunBeside([&] {
            test::Click(point, test::MouseButton::Right);
            for (const test::MenuItem& item : test::PopupItems()) {
                // Paste is left out because its state depends on what the clipboard happens to
                // hold.
                if (item.enabled && item.label != "Paste") labels.push_back(item.label);
            }
            test::PressKey(VK_ESCAPE);
            EXPECT_BECOMES(test::OpenPopups().size(), 0);
        });
        return labels;
    };
    const POINT row = test::ListItemPoint(ObjectList(), "b1");
    EXPECT_EQ(enabledItems(EmptySpace()), Texts{"New Object"});
    EXPECT_EQ(enabledItems(row), (Texts{"Open", "Duplicate Object", "Copy", "Delete"}));
    InstanceDataEditable = false;
    // The lock takes away the items that change data and leaves opening and copying.
    EXPECT_EQ(enabledItems(row), (Texts{"Open", "Copy"}));
    EXPECT_EQ(enabledItems(EmptySpace()), Texts{});
}

TEST_F(ObjectsTab, FollowsABuildOrUnbuildMadeElsewhere) {
    const Texts unbuilt{"<Class is not built>"}, empty{"<No object instances>"};
    const auto book = AddUnbuiltClass("Book");
    OpenBrowser();
    SelectClass({"Book"});
    // Opening another browser below replaces m_browser, so the first window is remembered here.
    VAROClsW* const first = m_browser;
    EXPECT_EQ(Objects(), unbuilt);

    ASSERT_TRUE(book->BuildClass());
    // The class was built directly, without a browser command, so the list can only have changed
    // by being notified.
    EXPECT_EQ(Objects(), empty);
    ASSERT_TRUE(book->UnBuildClass());
    EXPECT_EQ(Objects(), unbuilt);

    // Built from a second window on the same class.
    OpenBrowser();
    SelectClass({"Book"});
    Command(ID_BUILD_CLASS);
    EXPECT_EQ(Objects(), empty);
    // Back to the first window, which must have followed the build ordered in the second.
    m_browser = first;
    EXPECT_EQ(Objects(), empty);
}

TEST_F(ObjectsTab, ADoubleClickOpensOneInspector) {
    ShowBooks(1);
    test::RunBeside([point = test::ListItemPoint(ObjectList(), "b1")] { test::DoubleClick(point); });
    EXPECT_BECOMES(FramesNewestFirst.GetHead()->m_mode, WindowMode::Instance);
    // Gives a second inspector time to appear before the frames are counted; the two expected are
    // the browser and one inspector.
    Settle();
    EXPECT_EQ(FramesNewestFirst.GetCount(), 2);
}

TEST_F(ObjectsTab, DroppedFilesBecomeInstancesOrReplaceOne) {
    ShowSounds();
    const Texts files = {test::WriteTempFile("one.wav", "1"), test::WriteTempFile("notes.txt", "n"),
                         test::WriteTempFile("two.wav", "2")};
    // The explanatory row is not an instance, so a drop on it adds files. The text file in the
    // middle is passed over without stopping the one after it.
    DropFiles(ObjectList(), test::ListItemPoint(ObjectList(), "<No object instances>"), files);
    ASSERT_EQ(Objects(), (Texts{"one.wav", "two.wav"}));

    // Dropping on an instance replaces its content and its name, and the name is stored in lower
    // case.
    DropFiles(ObjectList(), test::ListItemPoint(ObjectList(), "two.wav"), {test::WriteTempFile("Three.WAV", "3")});
    EXPECT_EQ(Objects(), (Texts{"one.wav", "three.wav"}));
    const auto replaced = m_browser->GetSelectedClass().As<ClassData>()->GetInstances(/*ownOnly=*/true)->At(1);
    EXPECT_EQ(test::FileContent(replaced->GetMMContentToCacheFile()), "3");
}

TEST_F(ObjectsTab, RefusedFilesSayWhyExceptWhileLocked) {
    AddMedia(schema::kAudioClass, "old.wav", "old");
    ShowSounds();
    const std::string sound = test::WriteTempFile("new.wav", "new");
    const POINT row = test::ListItemPoint(ObjectList(), "old.wav");
    {
        const test::ExpectedBox box;
        // Even the same file given twice counts as two.
        DropFiles(ObjectList(), row, {sound, sound});
        EXPECT_EQ(box.Text(), "Only one file can be dropped on the data instance.");
    }
    {
        const test::ExpectedBox box;
        DropFiles(ObjectList(), row, {test::WriteTempFile("notes.txt", "n")});
        EXPECT_EQ(box.Text(), "The dragged file type doesn't match the object type of the drop target.");
    }
    {
        // A missing file raises two boxes, one after the other, and the second carries the general
        // refusal.
        const test::ExpectedBox error, box;
        DropFiles(ObjectList(), EmptySpace(), {test::TempPath("missing.wav")});
        EXPECT_EQ(box.Text(), "No dropped files are accepted.");
    }
    // While locked, both drops are ignored without a message, so no box is expected here.
    InstanceDataEditable = false;
    DropFiles(ObjectList(), row, {sound});
    DropFiles(ObjectList(), EmptySpace(), {sound});
    EXPECT_EQ(Objects(), Texts{"old.wav"});
}

TEST_F(ObjectsTab, PasteGoesToTheCurrentRowOfTheSelection) {
    ShowBooks(3);
    ClickRow("b1");
    test::RunBeside([point = test::ListItemPoint(ObjectList(), "b2")] {
        // Holding Control adds b2 to the selection instead of replacing b1.
        const test::HeldKeys control{VK_CONTROL};
        test::Click(point);
    });
    EXPECT_BECOMES(SelectedCount(), 2);
    // Both rows are selected, but the focus is on index 1, which is b2. The paste has to go there
    // and not to the first selected row.
    ASSERT_EQ(ListView_GetNextItem(ObjectList(), -1, LVNI_FOCUSED), 1);

    const std::string name = "Renamed";
    ASSERT_TRUE(::OpenClipboard(nullptr) && ::EmptyClipboard());
    // The clipboard requires movable memory and a terminated string, hence the extra byte. Once
    // SetClipboardData succeeds the system owns the block, so it is not freed here.
    const HGLOBAL text = ::GlobalAlloc(GMEM_MOVEABLE, name.size() + 1);
    std::memcpy(::GlobalLock(text), name.c_str(), name.size() + 1);
    ::GlobalUnlock(text);
    ::SetClipboardData(CF_TEXT, text);
    ::CloseClipboard();

    Command(ID_EDIT_PASTE);
    // Plain text pasted onto an instance renames it.
    EXPECT_EQ(Objects(), (Texts{"b1", "Renamed", "b3"}));
}
