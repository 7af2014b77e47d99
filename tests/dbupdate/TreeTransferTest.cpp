/*
 * Carries objects, values and text through the clipboard from one tree item to another, and checks
 * what the drop target makes of each combination. A test puts a source on the clipboard with the
 * tree's copy command or as plain text, then pastes it on an item and reads the object behind that
 * item. The window mode matters in both directions, since it decides whether a property stands for
 * its value or its definition. The last tests cover the files written for a drag and the cursors
 * drawn during one.
 */
#include <set>

#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/dbupdate/drag/DragCursor.h"
#include "editor/dbupdate/drag/DragIds.h"
#include "editor/dbupdate/drag/TreeDropTarget.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/win/Files.h"
#include "tests/dbupdate/UpdateFixture.h"
#include "tests/editorsupport/FileDrop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

using test::Property;
using test::Texts;
using test::ValueOf;

namespace {

class TreeTransfer : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        // In this mode a property stands for its value. Tests that work on definitions switch the
        // frame to the class mode before they copy or paste.
        m_frame->m_mode = WindowMode::Instance;
        m_person = AddClass("Person", {Property("Pages", "Integer")});
        m_book = AddClass("Book", {Property("Pages", "Integer"), Property("Note", "String"),
                                   Property("Author", m_person), test::CollectionOf(Property("Readers", m_person)),
                                   test::CollectionOf(Property("Tags", "String"))});
        m_jane = test::AddInstance(m_person, "Jane", {{"Pages", "7"}});
        m_emma = test::AddInstance(m_book, "Emma");
    }

    // Each call adds a new item, so an object may appear in the tree more than once. That does no
    // harm, as a paste goes to the item passed to it.
    HTREEITEM Show(const ODBBaseClassPtr& object) { return m_tree->Add(object->GetName(), object); }
    void Copy(HTREEITEM item) {
        // The copy command works on the caret item, so the item has to be selected first.
        m_tree->SelectItemByCode(item);
        m_tree->CopyCaretItem(/*noBusyIndicator=*/false);
    }
    void Copy(const ODBBaseClassPtr& object) { Copy(Show(object)); }
    static void CopyText(const std::string& text) {
        auto* source = new COleDataSource;
        // The size counts the terminating null, which CF_TEXT needs. Release hands the memory over
        // to the data source.
        source->CacheGlobalData(CF_TEXT, win::CopyToGlobal(text.c_str(), text.size() + 1).Release());
        // The clipboard now holds the data source, which is why it is created with new and not
        // deleted here.
        source->SetClipboard();
    }
    void PasteOn(const ODBBaseClassPtr& object) { m_target.Paste(*m_tree, Show(object)); }

    // Reads the clipboard afresh on each call. The result is empty if it holds no payload in the
    // private format.
    static std::optional<PayloadContent> Copied() {
        COleDataObject clipboard;
        clipboard.AttachClipboard();
        return GetPrivateData(clipboard, QuillonObjectFormat);
    }

    CTreeDropTarget m_target;
    SmartRef<ClassData> m_person, m_book;
    Instance m_jane, m_emma;
};

}  // namespace

TEST_F(TreeTransfer, APropertyIsCopiedAsAValueAsWhatItRefersToOrAsADefinition) {
    const auto author = m_emma->GetPropertyInfo("Author");
    Copy(author);
    EXPECT_FALSE(Copied()) << "A NIL reference has nothing to offer.";

    // With a target in place, the copy offers Jane herself and her class, not the property that
    // refers to her.
    author->SetValueAsReference(m_jane);
    Copy(author);
    EXPECT_EQ(Copied().value().objectKind, ObjectKind::DataInstance);
    EXPECT_EQ(Copied().value().className, "Person");
    EXPECT_EQ(Copied().value().items.front().targetObject, m_jane);

    // A collection of references is offered as the class of its members, like each of them.
    const auto readers = m_emma->GetPropertyInfo("Readers");
    readers->AddValueAsReference(m_jane);
    Copy(readers);
    EXPECT_EQ(Copied().value().objectKind, ObjectKind::DataInstance);
    EXPECT_EQ(Copied().value().className, "Person");

    Copy(m_emma->GetPropertyInfo("Pages"));
    EXPECT_EQ(Copied().value().objectKind, ObjectKind::Value);

    // The same property that offered Jane a moment ago now offers its own definition.
    m_frame->m_mode = WindowMode::Class;
    Copy(author);
    EXPECT_EQ(Copied().value().objectKind, ObjectKind::Property);
}

TEST_F(TreeTransfer, ACopyLastsUntilTheNextOneOrUntilItsObjectIsDeleted) {
    Copy(m_jane);
    COleDataObject clipboard;
    clipboard.AttachClipboard();
    // Keeping this payload allows it to be tested after the clipboard has moved on.
    const DragPayload first = FindLivePayload(clipboard, QuillonObjectFormat).value();
    Copy(m_emma);
    EXPECT_FALSE(IsLivePayload(first));

    // Jane's copy was already replaced by Emma's, so releasing her must leave the clipboard alone.
    // Only the release of Emma empties it.
    CTreeDragHelper::ReleaseClipboardReferencing(QuillonObjectFormat, m_jane);
    EXPECT_TRUE(Copied());
    CTreeDragHelper::ReleaseClipboardReferencing(QuillonObjectFormat, m_emma);
    EXPECT_FALSE(ClipboardHasPastableData());
}

TEST_F(TreeTransfer, AFolderIsNeitherPastedNorPastedInto) {
    Copy(m_tree->Add("Group", FolderCode::ClassProperties));
    // A folder does reach the clipboard, marked as a group. It is the paste that must ignore it.
    EXPECT_TRUE(Copied().value().items.front().IsGroup());
    PasteOn(m_emma);

    CopyText("Persuasion");
    // Emma becomes the root so that a paste wrongly let through would have an object to change.
    // Text pasted on an instance renames it, hence the check of her name at the end.
    m_tree->SetRootObject(m_emma);
    m_target.Paste(*m_tree, m_tree->Add("Display", FolderCode::Display));
    // These two folders refuse with a message, each with a text of its own, whereas the Display
    // folder above is tried without expecting a box.
    for (const auto& [code, refusal] : {std::pair{FolderCode::WidgetGroup, IDS_NO_PASTE_INTO_APPLICATION_FOLDER},
                                        std::pair{FolderCode::ClassProperties, IDS_NO_PASTE_INTO_FOLDER}}) {
        const test::ExpectedBox box;
        m_target.Paste(*m_tree, m_tree->Add("Folder", code));
        EXPECT_EQ(box.Text(), LoadText(refusal).Str());
    }
    EXPECT_STREQ(m_emma->GetName(), "Emma");
}

TEST_F(TreeTransfer, AnInstanceBecomesAReferenceAMemberOrTheSourceOfAValue) {
    Copy(m_jane);
    PasteOn(m_emma->GetPropertyInfo("Author"));
    EXPECT_EQ(m_emma->GetPropertyInfo("Author")->GetDataInstance_of_Value(), m_jane);
    PasteOn(m_emma->GetPropertyInfo("Readers"));
    EXPECT_EQ(m_emma->GetPropertyInfo("Readers")->GetValue()->GetValueCollection()->Count(), 1);

    const Question question;
    PasteOn(m_emma->GetPropertyInfo("Pages"));
    // Pages cannot refer to a person, so the paste offers to take over the value of Jane's
    // property with the same name, which is 7.
    EXPECT_EQ(question.Text(), FormatText(IDS_CONFIRM_VALUE_FROM_INSTANCE, "Pages", "Jane").Str());
    EXPECT_EQ(ValueOf(m_emma, "Pages"), "7");
}

TEST_F(TreeTransfer, ValuesAndTextGoIntoPropertiesCollectionsAndNames) {
    CopyText("classic");
    PasteOn(m_emma->GetPropertyInfo("Note"));
    // A collection gains a member with each paste, so the text comes first and Jane's name second.
    PasteOn(m_emma->GetPropertyInfo("Tags"));
    Copy(m_jane->GetPropertyInfo("Name"));
    PasteOn(m_emma->GetPropertyInfo("Tags"));
    EXPECT_EQ(ValueOf(m_emma, "Note"), "classic");
    EXPECT_EQ(ValueOf(m_emma, "Tags"), R"({"classic","Jane"})");

    const auto other = test::AddInstance(m_book, "Other");
    // A whole collection can be copied onto another one and arrives with both of its members.
    Copy(m_emma->GetPropertyInfo("Tags"));
    PasteOn(other->GetPropertyInfo("Tags"));
    EXPECT_EQ(ValueOf(other, "Tags"), ValueOf(m_emma, "Tags"));

    Copy(m_jane->GetPropertyInfo("Pages"));
    const Question question;
    // A value dropped on an instance goes to the property with the name it came from, here Pages,
    // after a question. Plain text has no such origin and becomes the name of the instance
    // instead.
    PasteOn(other);
    EXPECT_EQ(ValueOf(other, "Pages"), "7");
    CopyText("Persuasion");
    PasteOn(other);
    EXPECT_STREQ(other->GetName(), "Persuasion");
}

TEST_F(TreeTransfer, APropertyIsPastedAfterItsWindowHasClosed) {
    m_frame->m_mode = WindowMode::Class;
    const auto draft = AddUnbuiltClass("Draft");
    // The copy is made in a second window that is destroyed before the paste. What the clipboard
    // holds must therefore not depend on the tree or the window it came from.
    TestFrame& source = TestFrame::Open(RUNTIME_CLASS(RecordingTree), WindowMode::Class);
    auto* tree = source.GetPane<RecordingTree>(Pane::Left);
    tree->SetTreeMode(TreeMode::MainProperties);
    const auto note = m_book->GetProperties(/*inherited=*/false, kAllProperties)->Find("Note");
    // Note is placed below Book, the class that it is copied from.
    tree->SelectItemByCode(tree->Add("Note", note, tree->Add("Book", m_book)));
    tree->CopyCaretItem(/*noBusyIndicator=*/false);
    source.DestroyWindow();

    const Question question;
    PasteOn(draft);
    EXPECT_EQ(NamesOf(draft->GetProperties(/*inherited=*/false, kAllProperties)), (Texts{"Name", "Note"}));
}

TEST_F(TreeTransfer, AClassOnTheEmptySpaceOfAClassInspectorBecomesAReference) {
    m_frame->m_mode = WindowMode::Class;
    const auto draft = AddUnbuiltClass("Draft");
    // Draft is shown first and so is the class being inspected, although Person is selected after
    // it when it is copied.
    Show(draft);
    Copy(m_person);
    // No item stands for the empty space of the tree. Draft then gets a property that is named
    // after the copied class.
    m_target.Paste(*m_tree, nullptr);
    EXPECT_EQ(NamesOf(draft->GetProperties(/*inherited=*/false, kAllProperties)), (Texts{"Name", "Person"}));
}

TEST_F(TreeTransfer, DraggedFilesGetSafeUnusedNamesAndGoWithTheNextDrag) {
    std::vector<ODBBaseClassPtr> objects{m_jane};
    // A name that repeats and has characters a file name cannot hold, one that would climb out of
    // the folder, and one that Windows reserves for a device.
    for (const char* name : {"A::B", "A::B", "..\\up.bmp", "CON"}) {
        const auto picture = AddMedia(schema::kImageClass, "a.bmp", name);
        picture->GetPropertyInfo(picture->GetCls()->FindSuitableName())->SetValueAsString(name);
        objects.push_back(picture);
    }
    DraggedFiles files;
    files.WriteDraggedMMFiles(objects);
    const Texts paths = test::DroppedPaths(static_cast<HDROP>(files.MakeDropFiles().Get()));
    Texts names;
    for (const std::string& path : paths) {
        EXPECT_TRUE(win::FolderOf(path).ends_with("\\tmp\\") && win::IsFile(path)) << path;
        names.push_back(win::FileNameOf(path));
    }
    // Jane has no file and adds no path. 'A::B' becomes A_B, and its repetition gets the suffix
    // _1. The backslash of the third name turns into an underscore and its extension is not
    // doubled. CON gets an underscore in front.
    ASSERT_EQ(names, (Texts{"A_B.bmp", "A_B_1.bmp", ".._up.bmp", "_CON.bmp"}));
    files.DeleteTempFiles();
    EXPECT_FALSE(win::IsFile(paths.front()));
}

TEST_F(TreeTransfer, DraggedFilesGoIntoNoOtherFolderWhenNeitherOfTheirsCanBeUsed) {
    // A file where the library's folder for them would be, and a temporary folder that has no usable path.
    const std::string own = win::JoinPath(win::FolderOf(win::ModulePath(::GetModuleHandleA("ZTKV7EDT.dll"))), "tmp");
    // An existing folder of this name has to go first, since the file below could not be created
    // in its place.
    win::RemoveFolder(own);
    ASSERT_TRUE(win::WriteWholeFile(own, ""));
    const win::ScopeExit removeFile([&] { ::DeleteFileA(own.c_str()); });
    const test::ScopedTemporaryFolder unusable(test::WideTempPath(test::kForeignName));
    // Makes sure that the second choice is out of reach too, or the test would prove nothing.
    ASSERT_EQ(win::TemporaryFolder(), "");
    const std::string current = test::TempPath("current");
    // A file written with a bare name would end up in the current directory. An empty one is set
    // for the test, so that such a file shows up in the listing at the end.
    ASSERT_TRUE(win::MakeFolders(current) && ::SetCurrentDirectoryA(current.c_str()));
    // Windows does not remove a folder while it is the current directory of a process, so the test
    // leaves it again when it ends.
    const win::ScopeExit leave([] { ::SetCurrentDirectoryA(win::ProgramFolder().c_str()); });

    const auto picture = AddMedia(schema::kImageClass, "a.bmp", "Picture");
    picture->GetPropertyInfo(picture->GetCls()->FindSuitableName())->SetValueAsString("Picture");
    DraggedFiles files;
    {
        const test::ExpectedBox refusal;
        files.WriteDraggedMMFiles({picture});
        EXPECT_NE(refusal.Text().find("Varo cannot use the temporary folder"), std::string::npos) << refusal.Text();
    }
    EXPECT_TRUE(files.IsEmpty());
    EXPECT_EQ(win::ListFiles(current, "*"), Texts{});
}

TEST_F(TreeTransfer, EachKindOfDragHasItsOwnBadgeOnATransparentCursor) {
    constexpr int kSpacing = 40;
    // A point inside the badge, counted from the corner of the cursor. With cursors at 0, 40 and
    // 80 the badges are sampled at x = 26, 66 and 106.
    constexpr POINT kInBadge{26, 25};
    // Handles waiting messages first, so that a late paint does not cover what is drawn straight
    // onto the window.
    test::PumpMessages();
    const win::ClientDC dc(m_tree->m_hWnd);
    const RECT area{0, 0, 3 * kSpacing, kSpacing};
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    std::set<COLORREF> badgeColours;
    int x = 0;
    for (const auto type : {DragCursorType::LeftButton, DragCursorType::RightButton, DragCursorType::Wait}) {
        const auto cursor = MakeDragCursor(win::ThisModule(), IDB_ITEM_IMAGES, ItemImage::Class, nullptr, type);
        ASSERT_TRUE(::DrawIcon(dc, x, 0, cursor.Get()));
        // Near the corner the button colour must show through, which it would not if the cursor
        // had an opaque background.
        EXPECT_EQ(::GetPixel(dc, x + 1, 1), ::GetSysColor(COLOR_BTNFACE));
        badgeColours.insert(::GetPixel(dc, x + kInBadge.x, kInBadge.y));
        x += kSpacing;
    }
    // A set drops equal colours, so three entries mean that no two badges look the same at that
    // point.
    EXPECT_EQ(badgeColours.size(), 3u);
    test::Screenshot("drag-cursors", m_tree->m_hWnd);
}
