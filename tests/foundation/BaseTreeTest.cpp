/*
 * Checks how tree items hold and watch database objects, which selections the tree accepts, when
 * Delete, Copy and Paste are enabled, and how items are searched, scrolled and resolved to
 * classes. The tree logs what it hears in `events` and `selections`; these lists keep growing
 * within a test, so a later comparison repeats the earlier entries. The command test asks the
 * frame, whose answer depends on the caret item, the window mode, two global lock flags and the
 * clipboard.
 */
#include "editor/foundation/views/TreeClasses.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/playercore/QuillonDoc.h"
#include "tests/editorsupport/TestWindows.h"

using test::Property;

namespace {

using Trees = TreeTest;
using Events = std::vector<std::pair<DbEvent, HTREEITEM>>;

void SetClipboardText(bool present) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The clipboard takes over the memory, hence Release. Two bytes hold "x" and its terminator.
    if (present) ::SetClipboardData(CF_TEXT, win::CopyToGlobal("x", 2).Release());
    ::CloseClipboard();
}

}  // namespace

TEST_F(Trees, AnItemHoldsAndWatchesItsObjectUntilItOrItsWindowGoes) {
    const auto book = AddClass("Book");
    auto instance = test::AddInstance(book, "Emma");
    // Kept as a bare address to ask about the object after the references are gone; it must not
    // hold a reference itself.
    const void* address = instance.Get();
    const HTREEITEM item = m_tree->Add("Emma", instance);
    // The placeholder carries the same object, yet the rename below arrives once, for the real
    // item. Deleting the placeholder later must not release the item's hold either.
    const HTREEITEM placeholder = m_tree->Add(LazyPlaceholderText, AsItemData(instance), item);
    instance->GetPropertyInfo("Name")->SetValueAsString("Persuasion");
    EXPECT_EQ(m_tree->events, (Events{{DbEvent::Renamed, item}}));

    instance = nullptr;
    m_tree->GetTreeCtrl().DeleteItem(placeholder);
    EXPECT_TRUE(IsLiveDbObject(address));
    m_tree->GetTreeCtrl().DeleteItem(item);
    EXPECT_FALSE(IsLiveDbObject(address));

    instance = test::AddInstance(book, "Sanditon");
    address = instance.Get();
    m_tree->Add("Sanditon", instance);
    // Now the item and the root watch both refer to the object, and destroying the window must
    // release both.
    m_tree->WatchRootObject(instance);
    instance = nullptr;
    m_frame->DestroyWindow();
    EXPECT_FALSE(IsLiveDbObject(address));
}

TEST_F(Trees, ReplacingAnItemMovesItsNotificationAndIgnoresADeletedItem) {
    const auto before = AddUnbuiltClass("Before");
    const auto after = AddUnbuiltClass("After");
    const HTREEITEM item = m_tree->Add("Before", before);
    RefreshNode node;
    node.text = "After";
    node.object = RetainAsItemData(after);
    node.state = kEditableState | StateImage::Mandatory;
    ASSERT_TRUE(m_tree->ReplaceNodeItem(node, item));
    m_tree->ShowNodeState(node, item);

    before->SetName("Old");
    // The rename of the replaced object must go unheard: one event arrives, and it comes from the
    // new object.
    after->SetDescription("New");
    EXPECT_EQ(m_tree->events, (Events{{DbEvent::DescriptionChanged, item}}));
    EXPECT_EQ(m_tree->Text(item), "After");
    EXPECT_EQ(GetStateImageOfItem(m_tree->GetTreeCtrl(), item), StateImage::Mandatory);

    m_tree->ClearTree();
    node.object = RetainAsItemData(after);
    EXPECT_FALSE(m_tree->ReplaceNodeItem(node, item));
}

TEST_F(Trees, TheRootHearsOfTheDisconnection) {
    m_tree->WatchRootObject(m_family);
    GetQuildoc()->GetConnectionManager()->Disconnect(m_connectionId);
    EXPECT_EQ(m_tree->events, (Events{{DbEvent::Disconnected, TVI_ROOT}}));
}

TEST_F(Trees, RefusesASelectionThatNeitherTheAuthorNorItsOwnCodeMade) {
    const HTREEITEM first = m_tree->Add("first", FolderCode::None);
    m_tree->GetTreeCtrl().SelectItem(first);
    const HTREEITEM second = m_tree->Add("second", FolderCode::None);
    // The first direct call passes while nothing is selected; this one is turned back and logs
    // nothing. SelectItemByCode and the arrow key are both accepted, and both appear in
    // `selections`.
    m_tree->GetTreeCtrl().SelectItem(second);
    EXPECT_EQ(m_tree->GetSelectedItem(), first);

    m_tree->SelectItemByCode(second);
    EXPECT_EQ(m_tree->GetCaretText(), "second");
    m_tree->SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(m_tree->selections, (std::vector{first, second, first}));
}

TEST_F(Trees, ARightClickSelectionReportsTheCaretItemOfItsEnd) {
    const HTREEITEM first = m_tree->Add("first", FolderCode::None);
    const HTREEITEM second = m_tree->Add("second", FolderCode::None);
    const HTREEITEM third = m_tree->Add("third", FolderCode::None);
    EXPECT_FALSE(m_tree->BeginRightClickSelect({250, m_tree->LabelRect(second).CenterPoint().y}));
    EXPECT_TRUE(m_tree->BeginRightClickSelect(m_tree->LabelRect(second).CenterPoint()));
    EXPECT_EQ(m_tree->GetSelectedItem(), second);
    // The caret has moved, but the report waits for EndRightClickSelect, which names whatever item
    // has the caret by then.
    EXPECT_TRUE(m_tree->selections.empty());
    m_tree->EndRightClickSelect();
    EXPECT_EQ(m_tree->selections, std::vector{second});

    // A fetch that selects another item meanwhile.
    m_tree->BeginRightClickSelect(m_tree->LabelRect(first).CenterPoint());
    m_tree->SelectItemByCode(third);
    m_tree->EndRightClickSelect();
    // The click on first goes unreported, and third appears once although the selection by code
    // and the end of the click both lead to it.
    EXPECT_EQ(m_tree->selections, (std::vector{second, third}));

    // The clicked item goes, and the control moves the caret on.
    m_tree->BeginRightClickSelect(m_tree->LabelRect(first).CenterPoint());
    m_tree->GetTreeCtrl().DeleteItem(first);
    m_tree->EndRightClickSelect();
    EXPECT_EQ(m_tree->selections, (std::vector{second, third, m_tree->GetSelectedItem()}));
    EXPECT_NE(m_tree->GetSelectedItem(), nullptr);
}

TEST_F(Trees, DeleteAndPasteFollowTheCaretItemTheModeAndTheLocks) {
    const auto base = AddUnbuiltClass("Base");
    const auto draft = AddUnbuiltClass("Draft", {}, "Base");
    const auto built = AddClass("Built");
    const HTREEITEM root = m_tree->Add("Draft", draft);
    const HTREEITEM own = m_tree->Add("own", test::AddProperty(draft, Property("Own", "Integer")), root);
    const HTREEITEM inherited = m_tree->Add("inherited", test::AddProperty(base, Property("Other", "Real")), root);
    const HTREEITEM folder = m_tree->Add("folder", FolderCode::DefaultDisplay, root);
    const HTREEITEM displayed = m_tree->Add("displayed", built->GetProperties(true, kAllProperties)->At(0), folder);
    const HTREEITEM instance = m_tree->Add("instance", test::AddInstance(built, "One"));
    const HTREEITEM method = m_tree->Add("method", base->AddNewMethod(kInstanceMethod));
    // The inherited mark is kept in the state image, and Delete is refused for this method while
    // it shows that mark.
    SetStateImageOfItem(m_tree->GetTreeCtrl(), method, StateImage::Inherited);
    m_tree->SetRootObject(draft);

    using enum WindowMode;
    // Which lock counts depends on the mode. The inherited property cannot be deleted in Class
    // mode, but in Instance mode it can, even with the classes locked, as the data lock is open.
    // The folder accepts a paste with both locks closed and no text on the clipboard. The
    // displayed property below it can be deleted with the data lock closed, but takes no paste.
    const struct {
        HTREEITEM caret;
        WindowMode mode;
        bool classesEditable, dataEditable, clipboard;
        bool canDelete, canPaste;
    } cases[] = {
        {nullptr, ClassBrowser, true, true, true, false, true},
        {nullptr, ClassBrowser, true, true, false, false, false},
        {nullptr, Instance, true, true, true, false, false},
        {root, ClassBrowser, true, true, true, true, true},
        {root, ClassBrowser, false, true, true, false, true},
        {method, ClassBrowser, true, true, true, false, true},
        {instance, Instance, false, true, true, true, true},
        {instance, Instance, false, false, true, false, false},
        {own, Class, true, true, true, true, true},
        {own, Class, false, true, true, false, false},
        {inherited, Class, true, true, true, false, true},
        {inherited, Instance, false, true, true, true, true},
        {folder, Class, false, false, false, false, true},
        {displayed, Class, true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        m_tree->SelectItemByCode(c.caret);
        m_frame->m_mode = c.mode;
        ClassDefinitionsEditable = c.classesEditable;
        InstanceDataEditable = c.dataEditable;
        SetClipboardText(c.clipboard);
        EXPECT_EQ(m_frame->IsEnabled(ID_DELETE_ITEM), c.canDelete);
        EXPECT_EQ(m_frame->IsEnabled(ID_EDIT_PASTE), c.canPaste);
    }
    EXPECT_TRUE(m_frame->IsEnabled(ID_EDIT_COPY));
    m_tree->DetachRootObject();
    EXPECT_FALSE(m_frame->IsEnabled(ID_EDIT_COPY));
}

TEST_F(Trees, SearchesGoDepthFirstAndCanResumeAfterAnItem) {
    const CTreeCtrl& tree = m_tree->GetTreeCtrl();
    const HTREEITEM top = m_tree->Add("top", FolderCode::None);
    const HTREEITEM nested = m_tree->Add("twin", FolderCode::MethodGroup, top);
    const HTREEITEM sibling = m_tree->Add("twin", FolderCode::MethodGroup);

    EXPECT_EQ(FindItemByText(tree, top, "twin"), nested);
    // Resuming after the nested twin leaves the subtree of top and goes on to its next sibling.
    EXPECT_EQ(FindItemByText(tree, top, "twin", /*flat=*/false, nested), sibling);
    EXPECT_EQ(FindItemByText(tree, top, "Twin"), nullptr);
    EXPECT_EQ(FindItemByData(tree, top, FolderCode::MethodGroup, /*flat=*/true), sibling);
    EXPECT_EQ(m_tree->CountSiblings(sibling), 2);
}

TEST_F(Trees, InAClassInspectorAPropertyStandsForTheClassItIsListedUnder) {
    const auto person = AddUnbuiltClass("Person");
    const auto author = AddUnbuiltClass("Author", {}, "Person");
    const auto book = AddUnbuiltClass("Book");
    const auto name = person->GetProperties(false, kAllProperties)->At(0);
    const HTREEITEM root = m_tree->Add("Book", book);
    const HTREEITEM writer = m_tree->Add("Writer", test::AddProperty(book, Property("Writer", author)), root);
    const HTREEITEM nested = m_tree->Add("Name", name, writer);

    // Outside Class mode the declaring class Person is given. In Class mode the place in the tree
    // decides: below Writer, whose type is Author, Name stands for Author, and an item directly
    // below the Book root stands for Book.
    EXPECT_STREQ(GetDropTargetClass(m_tree, nested, name), "Person");
    m_frame->m_mode = WindowMode::Class;
    SmartRef<ClassData> found;
    EXPECT_STREQ(GetDropTargetClass(m_tree, nested, name, &found), "Author");
    EXPECT_TRUE(found == author);
    EXPECT_STREQ(GetDropTargetClass(m_tree, writer, name), "Book");
    // A family leads to no class, and `found` must be emptied of the Author left by the earlier
    // call.
    EXPECT_EQ(GetDropTargetClass(m_tree, root, m_family, &found), nullptr);
    EXPECT_FALSE(found);
}

TEST_F(Trees, TheParentOfATopLevelSuperclassIsTheCompanionsClass) {
    const auto base = AddUnbuiltClass("Base");
    const auto derived = AddUnbuiltClass("Derived", {}, "Base");
    auto* companion = m_frame->GetPane<RecordingTree>(Pane::Right);
    companion->SelectItemByCode(companion->Add("Derived", derived));
    m_tree->SelectItemByCode(m_tree->Add("Base", base));

    bool fromCompanion = false;
    // Base has no parent item, so the answer comes from the caret item of the other pane, Derived,
    // whose superclass it is. Derived itself gets no parent.
    EXPECT_TRUE(GetCaretParentObject(*m_tree, base, &fromCompanion) == derived);
    EXPECT_TRUE(fromCompanion);
    EXPECT_FALSE(GetCaretParentObject(*m_tree, derived));
}

TEST_F(Trees, ADragScrollsByLinesUpToTheEnds) {
    for (int i = 0; i < 100; ++i) m_tree->GetTreeCtrl().InsertItem("item");
    const HTREEITEM first = m_tree->GetTreeCtrl().GetRootItem();
    // MAKEWORD puts the horizontal code in the low byte and the vertical one in the high byte. At
    // the top there is no line above, and the short labels leave nothing to scroll sideways.
    EXPECT_FALSE(m_tree->OnScroll(MAKEWORD(kNoScroll, SB_LINEUP), 0));
    EXPECT_FALSE(m_tree->OnScroll(MAKEWORD(SB_LINERIGHT, kNoScroll), 0));
    EXPECT_TRUE(m_tree->OnScroll(MAKEWORD(kNoScroll, SB_LINEDOWN), 0));
    EXPECT_EQ(m_tree->GetTreeCtrl().GetFirstVisibleItem(), m_tree->GetTreeCtrl().GetNextSiblingItem(first));
}
