/*
 * Tests dragging, dropping and pasting in the class browser: instances, classes, methods, queries,
 * text, pictures and files. Drags within the program use the real mouse through Drag, while drops
 * from other programs call the window's drop target directly. A left drag takes the default action
 * and a right drag opens the drop menu. Drops that change data ask first, so a Question is created
 * before them. TearDown checks after each test that no drag has left the database thread blocked.
 */
#include "editor/dbupdate/drag/DragIds.h"
#include "editor/dbupdate/drag/DraggedFiles.h"
#include "editor/foundation/drop/ActiveDrag.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/editorsupport/FileDrop.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

using test::MouseButton;
using test::Texts;

namespace {

template <class Members>
Texts NamesOf(const Members& members) {
    Texts names;
    for (const auto& member : members) names.push_back(member->GetName());
    return names;
}

Texts InstancesOf(const SmartRef<ClassData>& cls) {
    return NamesOf(cls->GetInstances(/*ownOnly=*/true));
}

// Stands for another program that takes files.
class FileTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint) override {
        // Asks for the files twice, as a target may do during one drop. The test compares the two
        // answers.
        for (Texts& request : requests) {
            // The block is freed at the end of this statement, so the paths are copied out within
            // it.
            request = test::DroppedPaths(static_cast<HDROP>(win::UniqueGlobal(data->GetGlobalData(CF_HDROP)).Get()));
        }
        return TRUE;
    }

    Texts requests[2];
};

class DragAndDrop : public test::BrowserTest {
protected:
    void TearDown() override {
        // A drag holds a block while it runs. One that ended without releasing it fails here,
        // whichever test it was in.
        EXPECT_FALSE(CurrentDbThread->IsThreadBlocked());
        BrowserTest::TearDown();
    }

    POINT ClassPoint(const Texts& path) const { return test::TreeItemPoint(ClassTree().m_hWnd, path); }
    POINT ObjectPoint(const char* name) const { return test::ListItemPoint(ObjectList(), name); }
    static POINT EmptySpaceOf(HWND window) {
        // Counted in from the bottom right corner, where short lists leave room.
        constexpr int kClearOfScrollBars = 40;
        const RECT rect = test::ScreenRect(window);
        return {rect.right - kClearOfScrollBars, rect.bottom - kClearOfScrollBars};
    }

    // With `inMenu` it is a drag with the right button, and that works the drop menu.
    void Drag(POINT from, POINT to, const std::function<void()>& inMenu = nullptr) {
        // The presence of a menu action decides the button, so a drag with the left button never
        // waits for a menu.
        const MouseButton button = inMenu ? MouseButton::Right : MouseButton::Left;
        test::RunBeside([&] {
            // Windows takes a press for a drag only after the pointer has moved a few pixels, so
            // the first move is a short one within the source.
            constexpr int kBeyondDragThreshold = 8;
            test::MoveTo(from);
            test::ButtonDown(button);
            test::MoveTo({from.x + kBeyondDragThreshold, from.y});
            // Shows that the drag has really begun. Gliding on earlier could carry the pointer
            // away from the source too soon.
            EXPECT_TRUE(test::WaitUntil(ActiveDrag::HoldsBlock));
            test::GlideTo(to);
            test::ButtonUp(button);
            // The drop menu opens after the button is released and waits for a choice, so it is
            // worked from within this block.
            if (inMenu) inMenu();
        });
        Settle();
    }
    static std::function<void()> Pick(const char* label) {
        // Captures the pointer, not a copy of the text, so the label has to outlive the drag. The
        // callers pass literals.
        return [label] { test::PickPopup({label}); };
    }

    // As OLE does for a drag from another program, whose source holds no block. A refused drag leaves again.
    void DropFromOutside(HWND window, POINT screenPoint, CLIPFORMAT format, win::UniqueGlobal block,
                         DROPEFFECT accepted = DROPEFFECT_COPY) {
        COleDataSource source;
        source.CacheGlobalData(format, block.Release());
        COleDataObject data(source.GetDataObject());
        // The drop target is found through a property of the window and called directly, so no
        // mouse and no second program are needed.
        auto* target = static_cast<COleDropTarget*>(::GetProp(window, "AfxDropTarget"));
        ::ScreenToClient(window, &screenPoint);
        CWnd* view = CWnd::FromHandle(window);
        ASSERT_EQ(target->OnDragEnter(view, &data, MK_LBUTTON, screenPoint), accepted);
        // A refused drag ends with a leave and never reaches OnDrop, so nothing may be imported.
        if (accepted == DROPEFFECT_NONE) return target->OnDragLeave(view);
        EXPECT_TRUE(target->OnDrop(view, &data, DROPEFFECT_COPY, screenPoint));
        Settle();
    }
};

}  // namespace

TEST_F(DragAndDrop, InstancesAreCopiedOneByOneAndMovedFromTheMenu) {
    const auto book = AddClass("Book");
    const auto film = AddClass("Film");
    test::AddInstances(book, "Story", 3);
    OpenBrowser();
    SelectClass({"Book"});
    ClickAt(ObjectPoint("Story1"));
    Command(ID_SELECT_ALL_OBJECTS);
    {
        // The answers are used in order. No skips Story1, and Yes to All covers Story2 and Story3
        // with one question, which leaves those two in Film.
        const Question first(IDC_CONFIRM_NO), rest(IDC_CONFIRM_YES_TO_ALL);
        Drag(ObjectPoint("Story2"), ClassPoint({"Film"}));
        EXPECT_EQ(first.Text(), FormatText(IDS_CONFIRM_COPY_INSTANCES, "Film").Str());
    }
    EXPECT_EQ(InstancesOf(film), (Texts{"Story2", "Story3"}));
    EXPECT_EQ(FramesNewestFirst.GetCount(), 3);

    // The browser is brought to the front again so that the pointer meets its lists.
    test::Activate(m_browser->m_hWnd);
    ClickAt(ObjectPoint("Story1"));
    Drag(ObjectPoint("Story1"), ClassPoint({"Film"}), [] {
        // Index 1 is Move Here. The pointer rests on it when Escape is pressed, so a highlighted
        // entry must not count as a chosen one.
        test::MoveTo(test::Centre(test::PopupItems().at(1).rect));
        test::Screenshot("drop-menu");
        test::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(InstancesOf(book).size(), 3u) << "Dismissing the menu over Move Here is no move.";

    const Question question;
    Drag(ObjectPoint("Story1"), ClassPoint({"Film"}), Pick("Move Here"));
    EXPECT_EQ(Objects(), (Texts{"Story2", "Story3"}));
    // The two earlier copies and the moved Story1 make three.
    EXPECT_EQ(InstancesOf(film).size(), 3u);
}

TEST_F(DragAndDrop, AClassGoesToAnotherFamilyWithItsSuperclasses) {
    AddUnbuiltClass("Work");
    AddUnbuiltClass("Novel", {}, "Work");
    const auto media = m_database->GetFamilyData(schema::kMediaFamily);
    OpenBrowser(schema::kMediaFamily);
    // The two browsers stand side by side, the first up to x 480 and the second from 490, so that
    // both ends of the drag are visible.
    m_browser->Place({{0, 0, 480, 400}, 200, 300});
    // Worked out while m_browser is still the media browser. The next OpenBrowser replaces it, and
    // ClassTree would then mean the other tree.
    const POINT target = EmptySpaceOf(ClassTree().m_hWnd);
    OpenBrowser();
    m_browser->Place({{490, 0, 970, 400}, 200, 300});

    const Question question;
    Drag(ClassPoint({"Work", "Novel"}), target, Pick("Copy With Inheritance Here"));
    ASSERT_TRUE(media->GetClassData("Novel"));
    // Only Novel was dragged, so finding Work as its superclass in the new family shows that it
    // was brought along.
    EXPECT_EQ(NamesOf(media->GetClassData("Novel")->GetSuperClasses()), Texts{"Work"});
}

TEST_F(DragAndDrop, AClassOnTheSuperclassListIsInheritedFrom) {
    const auto draft = AddUnbuiltClass("Draft");
    ASSERT_TRUE(m_family->GetClassData(m_family->NewClass())->SetName("Priced"));
    OpenBrowser();
    SelectClass({"Draft"});
    SelectTab(IDS_TAB_DETAILS);

    const Question question;
    Drag(ClassPoint({"Priced"}), EmptySpaceOf(SuperclassTree()));
    EXPECT_EQ(NamesOf(draft->GetSuperClasses()), Texts{"Priced"});
    // Draft has moved below Priced, which leaves Priced as the only class at the top.
    EXPECT_EQ(TopClasses(), Texts{"Priced"});
    EXPECT_TRUE(test::TreeItem(ClassTree().m_hWnd, {"Priced", "Draft"}));
}

TEST_F(DragAndDrop, AMethodIsPastedAfterItsWindowHasClosedButOnlyWhereMethodsGo) {
    const auto method = AddUnbuiltClass("Book")->AddNewMethod(kInstanceMethod);
    const auto film = AddUnbuiltClass("Film");
    OpenBrowser();
    SelectClass({"Book"});
    SelectTab(IDS_TAB_METHODS);
    ClickAt(test::TreeItemPoint(MethodTree(), {"Instance Methods", method->GetName()}));
    Command(ID_EDIT_COPY);
    // The window that the method was copied from is gone before the paste, so the clipboard data
    // must not depend on it.
    m_browser->DestroyWindow();

    OpenBrowser();
    // The click in the empty part puts the focus on the class tree without choosing a class. A
    // paste there accepts classes only and refuses the method.
    ClickAt(EmptySpaceOf(ClassTree().m_hWnd));
    {
        const test::ExpectedBox box;
        Command(ID_EDIT_PASTE);
        EXPECT_EQ(box.Text(), "Only CLASS type data can be accepted and pasted.");
    }
    SelectClass({"Film"});
    const Question question;
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(NamesOf(film->GetMethods(/*inherited=*/false, kInstanceMethod)), Texts{method->GetName()});
}

TEST_F(DragAndDrop, AnInstanceOnAReferenceInAnInspectorBecomesItsValue) {
    const auto person = AddClass("Person");
    const auto jane = test::AddInstance(person, "Jane");
    const auto emma = test::AddInstance(AddClass("Book", {test::Property("Author", person)}), "Emma");
    OpenBrowser();
    m_browser->Place({{0, 0, 480, 400}, 200, 300});
    SelectClass({"Book"});
    ClickAt(ObjectPoint("Emma"));
    Command(ID_OPEN_ITEM);
    // The newest frame stands first, so right after the open command the head is the inspector of
    // Emma.
    CVAROFrame& inspector = *FramesNewestFirst.GetHead();
    inspector.Place({{490, 0, 970, 400}, 200, 300});
    const BaseTree& tree = *inspector.GetPane<BaseTree>(Pane::Left);
    // The top item's text is read from the tree instead of being written out here. The target is
    // found before the browser changes to Person, which leaves the inspector as it is.
    const POINT target = test::TreeItemPoint(tree.m_hWnd, {test::TreeTexts(tree.m_hWnd).at(0), "Author - NIL"});

    test::Activate(m_browser->m_hWnd);
    SelectClass({"Person"});
    Drag(ObjectPoint("Jane"), target);
    EXPECT_EQ(emma->GetPropertyInfo("Author")->GetDataInstance_of_Value(), jane);
    // The item has to be relabelled too, not just the stored value changed.
    EXPECT_FALSE(tree.FindItemWithText("Author - NIL"));
}

TEST_F(DragAndDrop, AQueryIsCopiedToAnotherClassAndRenamedByDroppedText) {
    AddClass("Book");
    AddClass("Film");
    // The query manager belongs to the active project, so there has to be one before a query can
    // be added.
    ASSERT_TRUE(GetQuildoc()->NewProject("", ""));
    GetQuildoc()->GetActiveProject()->GetQueryManager()->AddQuery({"Cheap", schema::kUserFamily, "Book", ""});
    OpenBrowser();
    // Sent by hand after the query was added, so that the open browser takes notice of the
    // project.
    m_database->DoNotifications(DbEvent::SceneOpened);
    SelectClass({"Book"});
    SelectTab(IDS_TAB_QUERIES);
    {
        const Question question;
        Drag(test::ListItemPoint(QueryList(), "Cheap"), ClassPoint({"Film"}));
    }
    SelectClass({"Film"});
    const Texts copies = test::ListTexts(QueryList());
    // The copy's name is up to the program, so it is read from the list. The assertion guards the
    // index below.
    ASSERT_EQ(copies.size(), 1u);

    constexpr char kName[] = "Bargains";
    // Text dropped on an item of the list becomes its name. The size of the array includes the
    // closing null.
    DropFromOutside(QueryList(), test::ListItemPoint(QueryList(), copies[0]), CF_TEXT,
                    win::CopyToGlobal(kName, sizeof kName));
    EXPECT_EQ(test::ListTexts(QueryList()), Texts{kName});
}

TEST_F(DragAndDrop, PicturesComeInAsBitmapsOrFilesAndLeaveAsFiles) {
    const auto images = m_database->GetClassData(schema::kMediaFamily, schema::kImageClass);
    OpenBrowser(schema::kMediaFamily);
    Command(ID_VIEW_CLASS_LIST);
    SelectClass({schema::kImageClass});
    {
        // A picture of one pixel. At 32 bits without compression there is no colour table, so the
        // four bytes after the header are the pixel itself.
        const BITMAPINFO dib = {{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {{1, 2, 3, 0}}};
        const Question question;
        DropFromOutside(ObjectList(), EmptySpaceOf(ObjectList()), CF_DIB, win::CopyToGlobal(&dib, sizeof dib));
    }
    ASSERT_EQ(InstancesOf(images).size(), 1u);

    FileTarget target;
    // The status bar plays the other program, which keeps the whole drag within one window.
    ASSERT_TRUE(target.Register(&m_browser->GetStatusBar()));
    Drag(ObjectPoint(Objects().at(0).c_str()), test::Centre(test::ScreenRect(m_browser->GetStatusBar().m_hWnd)));
    ASSERT_EQ(target.requests[0].size(), 1u);
    EXPECT_TRUE(win::IsFile(target.requests[0][0]));
    // Both requests have to name the same files, so the second one must not write new ones.
    EXPECT_EQ(target.requests[1], target.requests[0]);

    DraggedFiles files;
    files.WriteDraggedMMFiles({images->GetInstances(/*ownOnly=*/true)->At(0)});
    // MakeDropFiles is called for each drop, because the drop takes over the block it is given.
    // The files themselves are reused.
    DropFromOutside(ClassTree().m_hWnd, ClassPoint({schema::kImageClass}), CF_HDROP, files.MakeDropFiles());
    EXPECT_EQ(InstancesOf(images).size(), 2u);
    // The list hears of shell files through its drop target too, not only through WM_DROPFILES.
    DropFromOutside(ObjectList(), EmptySpaceOf(ObjectList()), CF_HDROP, files.MakeDropFiles());
    EXPECT_EQ(InstancesOf(images).size(), 3u);
    EXPECT_EQ(Objects().size(), 3u);
    // With instances locked the target has to refuse when the drag enters, which the last argument
    // expects.
    const win::ScopedValue locked(InstanceDataEditable, false);
    DropFromOutside(ObjectList(), EmptySpaceOf(ObjectList()), CF_HDROP, files.MakeDropFiles(), DROPEFFECT_NONE);
}
