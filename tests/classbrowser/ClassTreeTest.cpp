/*
 * Exercises the class browser's trees of classes, methods and superclasses: what they show after
 * expanding, refilling, renaming, building, deleting and dropping files, and what their menus
 * offer. Most checks compare a one-line outline such as "A(AA) B+". Changes come either through
 * the browser's own commands or from jobs on the database thread, which post nodes to a queue that
 * the UI thread works off later. Several tests therefore fix the moment at which a node is
 * applied, for instance during a mouse press or under an open menu.
 */
#include <algorithm>
#include <atomic>
#include <functional>
#include <set>

#include "editor/classbrowser/ClassCombo.h"
#include "editor/classbrowser/classtree/ExpandedPathBuffer.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/win/Text.h"
#include "tests/classbrowser/ClassTreeFixture.h"
#include "tests/editorsupport/FileDrop.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace {

using namespace test;

class ClassTrees : public ClassTreeFixture {
protected:
    // Each class is below the one whose name is its own without the last letter.
    void AddHierarchy(const Texts& names) {
        for (const std::string& name : names) {
            // "RAA" gives the parent "RA", and "R" gives an empty name and so no superclass. A
            // parent has to come before its subclasses in the list.
            const std::string parent = name.substr(0, name.size() - 1);
            AddUnbuiltClass(name.c_str(), {}, parent.empty() ? nullptr : parent.c_str());
        }
    }
    SmartRef<ClassData> Class(const char* name) { return m_family->GetClassData(name); }
    HWND Tree() { return ClassTree().m_hWnd; }

    // The media family's class list with Image selected, to drop files on.
    void ShowImageClass() {
        OpenBrowser(schema::kMediaFamily);
        // In the flat list Image is found by its name alone, without the path of its superclasses.
        Command(ID_VIEW_CLASS_LIST);
        SelectClass({"Image"});
    }
    auto ImageInstances() {
        return m_database->GetClassData(schema::kMediaFamily, schema::kImageClass)->GetInstances(/*ownOnly=*/true);
    }

    // With the keys, since the control reports only what the author does.
    void Toggle(const Texts& path, BYTE key) {
        // The key acts on the item with the caret, so the item is selected first.
        ClassTree().SelectItemByCode(TreeItem(Tree(), path));
        ::SendMessage(Tree(), WM_KEYDOWN, key, 0);
    }
};

TEST(HashItemText, TakesBytesAsSigned) {
    // The values fit three times the hash so far plus the next byte: "AB" is 65 * 3 + 66 = 261.
    // The byte FF counts as -1, giving 195 - 1 = 194; taken as unsigned it would give 450.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"A", 65}, {"AB", 261}, {"A\xFF", 194}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(HashItemText(text), hash) << text;
}

TEST_F(ClassTrees, ReopenWhatWasOpenUntilATextDiffers) {
    AddHierarchy({"R", "RA", "RAA", "RAAA", "RB", "RBA", "RBAA", "RC", "RCA"});
    OpenBrowser();
    EXPECT_EQ(Outline(), "R+");
    SelectClass({"R"});
    Command(ID_EXPAND_ALL);
    // RB is closed by itself while the items below it were open, which has to be remembered
    // separately from RB's own state.
    Toggle({"R", "RB"}, VK_SUBTRACT);
    ASSERT_EQ(Outline(), "R(RA(RAA(RAAA)) RB+ RC(RCA))");

    Toggle({"R"}, VK_SUBTRACT);
    // R and a single child are left: collapsing gives up the real items and keeps just enough for
    // R to be expandable.
    EXPECT_EQ(ClassTree().GetTreeCtrl().GetCount(), 2u);
    Toggle({"R"}, VK_ADD);
    EXPECT_EQ(Outline(), "R(RA(RAA(RAAA)) RB+ RC(RCA))");
    Toggle({"R", "RB"}, VK_ADD);
    // RB was closed when R collapsed, yet what was open inside it comes back as soon as it is
    // opened.
    EXPECT_EQ(Outline(), "R(RA(RAA(RAAA)) RB(RBA(RBAA)) RC(RCA))");

    Toggle({"R"}, VK_SUBTRACT);
    // Renamed while R is closed, so the remembered text and the fetched one no longer agree.
    ASSERT_TRUE(Class("RB")->SetName("RB2"));
    Toggle({"R"}, VK_ADD);
    // Reopening goes through the items in order and ends at the first text that differs: RA comes
    // before it and opens, while RC, which was open as well, stays closed.
    EXPECT_EQ(Outline(), "R(RA(RAA(RAAA)) RB2+ RC+)");
}

TEST_F(ClassTrees, CollapseAllGivesUpTheItemsAndKeepsTheCaretInSight) {
    AddHierarchy({"A", "AA", "AAA", "B"});
    OpenBrowser();
    SelectClass({"B"});
    // The second round shows that the items given up by the first can be fetched and opened again.
    for (int round = 0; round < 2; ++round) {
        Command(ID_EXPAND_ALL);
        ASSERT_EQ(Outline(), "A(AA(AAA)) B");
        SelectClass({"A", "AA", "AAA"});
        Command(ID_COLLAPSE_ALL);
        EXPECT_EQ(Outline(), "A+ B");
        // The caret was on AAA, which is gone after collapsing, so it moves up to the ancestor
        // that is still shown.
        EXPECT_EQ(Caret(), "A");
        // A, the one child that keeps it expandable, and B.
        EXPECT_EQ(ClassTree().GetTreeCtrl().GetCount(), 3u);
    }
}

TEST_F(ClassTrees, FindTheSelectedClassAgainAfterARefill) {
    AddHierarchy({"A", "AA", "AAA", "B", "BA"});
    OpenBrowser();
    SelectClass({"A", "AA", "AAA"});
    ClassTree().Refill(/*keepSelection=*/true);
    // The refill opens the path down to the selected class and nothing else, so B stays closed.
    EXPECT_EQ(Outline(), "A(AA(AAA)) B+");
    EXPECT_EQ(Caret(), "AAA");
    EXPECT_EQ(Objects().size(), 1u);

    // The class exists, but cannot appear below this root.
    ClassTree().WatchRootObject(Class("B"));
    ClassTree().Refill(/*keepSelection=*/true);
    EXPECT_EQ(Outline(), "B+");
    // A search that can never succeed must end; jobs left in the queue would mean that the tree
    // goes on asking for AAA.
    EXPECT_FALSE(CurrentDbThread->GetQueue()->HasMembers());
}

TEST_F(ClassTrees, LeaveAMoreItemWhenTheirFetchIsStopped) {
    AddHierarchy({"A"});
    OpenBrowser();
    // Holds the thread until a stop is requested and only then runs the real fetch, so the fetch
    // meets the request at its very start and not at some chance moment.
    const DbJob refillOnceStopped = [](void* request) {
        while (!IsDbStopRequested()) ::Sleep(1);
        return FetchClassesJob(request);
    };
    // Emptied first, so that whatever the outline shows afterwards comes from the stopped fetch.
    ClassTree().ClearTree();
    SubmitFetchJob(refillOnceStopped, NewFetchRequest(&ClassTree(), ClassBrowserQueue, m_family),
                   ThreadLevel::Immediate);
    // Sets off the stop that the job above is waiting for.
    CurrentDbThread->StopThreadSynchronous();
    EXPECT_EQ(Outline(), "More...");
    // The stop applies to that one fetch; a new refill has to bring the classes back.
    ClassTree().Refill(/*keepSelection=*/false);
    EXPECT_EQ(Outline(), "A");
}

// The tree holds the pointer while it waits to see whether a press becomes a click or a drag, and then selects the
// pressed item: emptying it meanwhile would leave it selecting an item that is gone.
TEST_F(ClassTrees, WaitWithARefillWhileAPressIsUndecided) {
    AddHierarchy({"A", "B"});
    OpenBrowser();
    // Worked out while the tree is still filled and quiet, before the job is submitted.
    const POINT pressed = TreeItemPoint(Tree(), {"B"});
    // Posts a lone request to empty the tree, with no items to follow it.
    const DbJob empty = [](void* argument) {
        const FetchJobScope request(argument);
        request->Post(NodeAction::DeleteAll);
        return 1;
    };
    SubmitFetchJob(empty, NewFetchRequest(&ClassTree(), ClassBrowserQueue, m_family), ThreadLevel::Immediate);
    // Once the thread is idle the request is in the queue, but the tree still has its items.
    WaitForDbThread();
    // The thread id and the window handles are taken here because the input below runs beside the
    // UI thread.
    const DWORD uiThread = ::GetCurrentThreadId();
    const HWND tree = Tree();
    const HWND frame = m_browser->m_hWnd;
    bool ticked = false;
    RunBeside([&] {
        MoveTo(pressed);
        ButtonDown();
        // The tree having the mouse capture is the sign that the press is still undecided; a tick
        // sent earlier would test nothing.
        ticked = WaitUntil([&] {
            GUITHREADINFO thread{.cbSize = sizeof thread};
            return ::GetGUIThreadInfo(uiThread, &thread) && thread.hwndCapture == tree;
        });
        // Sending, unlike posting, returns only after the UI thread has handled the tick, so it
        // falls between button down and button up.
        if (ticked) ::SendMessageA(frame, WM_TIMER, 0, 0);
        ButtonUp();
    });
    ASSERT_TRUE(ticked) << "The press never held the pointer";
    // The order of these two checks matters: Caret does not settle and sees B selected, while
    // Outline settles first, which lets the waiting request empty the tree.
    EXPECT_EQ(Caret(), "B");
    EXPECT_EQ(Outline(), "");
}

TEST_F(ClassTrees, AddAndNameClassesFromTheContextMenu) {
    OpenBrowser();
    EXPECT_EQ(Outline(), "<No classes defined>");
    // With no class to click on, the command comes from the menu of the empty space.
    PickContextMenu(EmptySpaceOf(Tree()), "New Class");
    EnterLabel(Tree(), "Animal");
    PickContextMenu(TreeItemPoint(Tree(), {"Animal"}), "New Subclass");
    EnterLabel(Tree(), "Bird");
    EXPECT_EQ(Outline(), "Animal(Bird)");

    // Beside a placeholder, and with the class as the root.
    SelectClass({"Animal"});
    Command(ID_VIEW_CLASS_SUBTREE);
    ASSERT_EQ(Outline(), "Animal+");
    Command(ID_POPUP_NEW_CLASS);
    EnterLabel(Tree(), "Cat");
    // The command adds below the selected class, so Animal is selected again to make Dog a sibling
    // of Cat.
    SelectClass({"Animal"});
    Command(ID_POPUP_NEW_CLASS);
    EnterLabel(Tree(), "Dog");
    EXPECT_EQ(Outline(), "Animal(Bird Cat Dog)");
    EXPECT_TRUE(Class("Dog")->IsSubClassOf("Animal"));
}

TEST_F(ClassTrees, KeepTheRealNameWhenARenameFails) {
    AddHierarchy({"A", "B"});
    OpenBrowser();
    for (const char* refused : {"1st", "two words", "B"}) {
        ASSERT_TRUE(BeginLabelEdit(Tree(), {"A"}));
        const ExpectedBox box;
        EnterLabel(Tree(), refused);
        // The first two are no names at all and get this text; "B" is a proper name that is
        // already taken, so its box must say something else.
        EXPECT_EQ(box.Text().starts_with("Invalid name"), refused[0] != 'B') << refused;
        EXPECT_EQ(Outline(), "A B") << refused;
    }
    // The code page would make the first "Lukasz", the second "Bx".
    for (const std::wstring refused : {L"\u0141ukasz", L"\uFF22x"}) {
        ASSERT_TRUE(BeginLabelEdit(Tree(), {"A"}));
        const ExpectedBox box;
        EnterLabel(Tree(), refused);
        // A letter that the code page lacks is shown as a question mark instead of its look-alike.
        EXPECT_TRUE(box.Text().starts_with("Varo cannot use the name ?")) << box.Text();
        EXPECT_EQ(Outline(), "A B");
    }
    ASSERT_TRUE(BeginLabelEdit(Tree(), {"A"}));
    // An emptied label counts as giving up: the old name stays, and no box is expected.
    PressKey(VK_DELETE);
    EnterLabel(Tree(), "");
    EXPECT_EQ(Outline(), "A B");
}

TEST_F(ClassTrees, RefuseToRenameWhatIsBuiltInheritedOrLocked) {
    // The method belongs to a built class, so Open inherits one method and has one of its own,
    // which is the only one it may rename.
    AddMethod(AddClass("Built"), "inherited");
    AddMethod(AddUnbuiltClass("Open", {}, "Built"), "own");
    OpenBrowser();
    SelectClass({"Built", "Open"});
    SelectTab(IDS_TAB_METHODS);
    EXPECT_FALSE(BeginLabelEdit(Tree(), {"Built"}));
    EXPECT_FALSE(BeginLabelEdit(MethodTree(), {"Instance Methods"}));
    EXPECT_FALSE(BeginLabelEdit(MethodTree(), {"Instance Methods", "inherited"}));
    ASSERT_TRUE(BeginLabelEdit(MethodTree(), {"Instance Methods", "own"}));
    EnterLabel(MethodTree(), "renamed");
    EXPECT_TRUE(Class("Open")->GetMethods(false, kAllMethods)->Find("renamed"));

    const win::ScopedValue locked(ClassDefinitionsEditable, false);
    EXPECT_FALSE(BeginLabelEdit(Tree(), {"Built", "Open"}));
    // This label could be edited a moment ago, so it is the lock alone that refuses it.
    EXPECT_FALSE(BeginLabelEdit(MethodTree(), {"Instance Methods", "renamed"}));
}

TEST_F(ClassTrees, GroupMethodsAndMarkTheirState) {
    AddHierarchy({"A", "AA", "B"});
    AddMethod(Class("A"), "inherited");
    AddMethod(Class("AA"), "own");
    AddMethod(Class("AA"), "shared", kClassMethod);
    OpenBrowser();
    SelectTab(IDS_TAB_METHODS);
    SelectClass({"B"});
    // A class without any methods gets a single placeholder; as soon as it has one of some kind,
    // the four kinds are listed separately, as below.
    EXPECT_EQ(Outline(MethodTree()), "<No methods defined>");
    SelectClass({"A", "AA"});
    EXPECT_EQ(Outline(MethodTree()),
              "Instance Methods+ <No instance collection methods defined> "
              "Class Methods+ <No class collection methods defined>");
    EXPECT_EQ(StateImageAt(MethodTree(), {"Instance Methods", "inherited"}), StateImage::Inherited);
    EXPECT_EQ(StateImageAt(MethodTree(), {"Instance Methods", "own"}), StateImage::Blank);
    Screenshot("class-tree-methods", m_browser->m_hWnd);

    // Refining gives AA a method of its own under the inherited name.
    PickContextMenu(TreeItemPoint(MethodTree(), {"Instance Methods", "inherited"}), "Refine Method");
    EXPECT_TRUE(Class("AA")->GetMethods(false, kAllMethods)->Find("inherited"));
    // The new method's label is open for editing; TRUE cancels that, so the name stays as it is.
    TreeView_EndEditLabelNow(MethodTree(), TRUE);

    const win::ScopedValue locked(ClassDefinitionsEditable, false);
    // The lock restrains what the browser offers, not the database calls, so a method can still be
    // added here.
    AddMethod(Class("A"), "later");
    TreeView_EndEditLabelNow(MethodTree(), TRUE);
    Settle();
    // The states are flags within one image index, so an inherited method under a lock shows both.
    EXPECT_EQ(StateImageAt(MethodTree(), {"Instance Methods", "later"}), StateImage::Locked | StateImage::Inherited);
    EXPECT_EQ(StateImageAt(MethodTree(), {"Instance Methods", "own"}), StateImage::Locked);
}

TEST_F(ClassTrees, ActOnTheClickedClassWhenAFetchSelectsAnotherUnderTheMenu) {
    AddHierarchy({"A", "B"});
    OpenBrowser();
    SelectClass({"B"});
    // As the timer that the Application Manager forwards, which goes on while a menu is open.
    const UINT_PTR timer =
        ::SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { DrainClassTreeRefreshQueue(); });
    RunBeside([&] {
        Click(TreeItemPoint(Tree(), {"A"}), MouseButton::Right);
        ASSERT_TRUE(WaitUntil([] { return !OpenPopups().empty(); }));
        // The end of a refill that was asked for before the click.
        RefreshNode* node = ClassBrowserQueue.MakeNode(&ClassTree(), nullptr, NodeAction::SelectByText);
        // The node names its item by text, as the tree may have been refilled by the time it is
        // applied.
        node->text = "B";
        ClassBrowserQueue.Append(node);
        // The command may be picked only after the selection has really moved to B; otherwise A
        // would be torn off for the wrong reason.
        EXPECT_TRUE(WaitUntil([&] { return TreeView_GetSelection(Tree()) == TreeItem(Tree(), {"B"}); }));
        PickPopup({"Tear Off"});
    });
    ::KillTimer(nullptr, timer);
    Settle();
    // The title names the root of the new frame: A, which was clicked, and not B, which is
    // selected.
    EXPECT_EQ(win::WindowText(FramesNewestFirst.GetHead()->m_hWnd), "userCF  Root Class : A - VARO Class Browser");
}

TEST_F(ClassTrees, OfferOnlyTheCommandsThatSuitTheClass) {
    // One class for each stage: not built, built without instances, and built with an instance.
    AddUnbuiltClass("Draft");
    AddClass("Empty");
    AddInstance(AddClass("Used"), "one");
    OpenBrowser();
    ::OpenClipboard(nullptr), ::EmptyClipboard(), ::CloseClipboard();
    // The clipboard was emptied just before, so that nothing left on it can change the menus.
    const auto menuOf = [&](const char* name) { return ContextMenuAt(TreeItemPoint(Tree(), {name})); };
    EXPECT_EQ(menuOf("Draft"),
              (Texts{"Open", "New Subclass", "Duplicate Class", "Tear Off", "Build", "Copy", "Delete"}));
    EXPECT_EQ(menuOf("Empty"),
              (Texts{"Open", "New Subclass", "Duplicate Class", "Tear Off", "Compile", "Unbuild", "Copy", "Delete"}));
    // Unbuild is missing here because the class has an instance; Compile needs only a built class.
    EXPECT_EQ(menuOf("Used"),
              (Texts{"Open", "New Subclass", "Duplicate Class", "Tear Off", "Compile", "Copy", "Delete"}));
    // The right click selected the class as well, so the tab lists its instance once the menu is
    // closed.
    EXPECT_EQ(Objects(), Texts{"one"});

    const win::ScopedValue locked(ClassDefinitionsEditable, false);
    // Under the lock only the commands that leave the class as it is remain.
    EXPECT_EQ(menuOf("Draft"), (Texts{"Open", "Tear Off", "Copy"}));
}

TEST_F(ClassTrees, ShowAClassBeingBuiltAndUnbuilt) {
    AddHierarchy({"A"});
    OpenBrowser();
    SelectClass({"A"});
    // Kept so that the end of the test can ask for the same display again after unbuilding.
    const Texts notBuilt = Objects();
    EXPECT_EQ(StateImageAt(Tree(), {"A"}), StateImage::Unbuilt);
    Command(ID_BUILD_CLASS);
    EXPECT_EQ(StateImageAt(Tree(), {"A"}), StateImage::Blank);
    EXPECT_EQ(Objects(), Texts{"<No object instances>"});
    {
        // Compiling ends with a report in a box, which has to be closed before the next command.
        const ExpectedBox report;
        Command(ID_COMPILE_CLASS);
    }
    const Question question;
    Command(ID_UNBUILD_CLASS);
    EXPECT_EQ(StateImageAt(Tree(), {"A"}), StateImage::Unbuilt);
    EXPECT_EQ(Objects(), notBuilt);
}

TEST_F(ClassTrees, MoveTheTabsOnWhenTheSelectedClassIsDeleted) {
    AddInstance(AddClass("A"), "a");
    AddInstance(AddClass("B"), "b");
    OpenBrowser();
    SelectClass({"A"});
    // The first round deletes A, and the tab has to show the instance of B; the second deletes B,
    // and the list has to be empty.
    for (const Texts& shown : {Texts{"b"}, Texts{}}) {
        const Question question;
        Command(ID_DELETE_ITEM);
        EXPECT_EQ(Objects(), shown);
    }
    // Deleting the last class leaves the tree bare, without the placeholder that a browser opened
    // on an empty family shows.
    EXPECT_EQ(Outline(), "");
}

TEST_F(ClassTrees, CutLeavesTheObjectOnTheClipboardOnlyIfItStays) {
    AddHierarchy({"A", "B"});
    OpenBrowser();
    SelectClass({"A"});
    // Declining comes first, since the second round removes A for good.
    for (const int answer : {IDC_CONFIRM_NO, IDC_CONFIRM_YES}) {
        const Question question(answer);
        Command(ID_EDIT_CUT);
        const bool stays = answer == IDC_CONFIRM_NO;
        EXPECT_EQ(Outline(), stays ? "A B" : "B");
        // The object itself may stay on the clipboard only while its class exists; the plain text
        // is there in both cases.
        EXPECT_EQ(::IsClipboardFormatAvailable(::RegisterClipboardFormat("Quillon Object")) != 0, stays);
        EXPECT_TRUE(::IsClipboardFormatAvailable(CF_TEXT));
    }
}

TEST_F(ClassTrees, ListAndRemoveSuperclasses) {
    AddHierarchy({"A", "AA", "AAA"});
    OpenBrowser();
    SelectClass({"A", "AA", "AAA"});
    SelectTab(IDS_TAB_DETAILS);
    // This tree runs upwards: the children of a class are its superclasses, so A is found below
    // AA.
    ExpandTreeItem(SuperclassTree(), TreeItem(SuperclassTree(), {"AA"}));
    EXPECT_EQ(Outline(SuperclassTree()), "AA(A)");

    const Question question;
    PickContextMenu(TreeItemPoint(SuperclassTree(), {"AA"}), "Delete");
    EXPECT_BECOMES(Outline(SuperclassTree()), "<No superclasses defined>");
    EXPECT_FALSE(Class("AAA")->IsSubClassOf("AA"));
    // AAA has lost its one superclass and becomes a root, which leaves AA as the only class below
    // A.
    EXPECT_EQ(Outline(), "A+ AAA");
}

TEST_F(ClassTrees, TakeTheDroppedFilesThatSuitAClassUnlessLocked) {
    ShowImageClass();
    const std::string picture = WriteTempFile("sun.bmp", "BM");
    const std::string letter = WriteTempFile("letter.txt", "Dear all");
    const auto drop = [&](const Texts& paths) { DropFiles(Tree(), TreeItemPoint(Tree(), {"Image"}), paths); };
    {
        // Under the lock the drop is ignored without a box; the single picture in the last check
        // shows that it added nothing.
        const win::ScopedValue locked(InstanceDataEditable, false);
        drop({picture});
    }
    {
        const ExpectedBox box;
        drop({letter});
        EXPECT_EQ(box.Text(), "The dragged file type doesn't match the object type of the drop target.");
    }
    // With a suitable file among them, the unsuitable one is passed over without a box.
    drop({letter, picture});
    EXPECT_EQ(Objects(), Texts{"sun.bmp"});
}

// The code page would turn each of these into a look-alike: "Lukasz.bmp", "x\d\..\..\s.bmp" two folders up, and the
// device "NUL.bmp".
const std::wstring kLookAlikeNames[] = {kForeignName + std::wstring(L".bmp"),
                                        L"x\\d\uFF3C\uFF0E\uFF0E\uFF3C\uFF0E\uFF0E\uFF3Cs.bmp",
                                        L"\uFF2E\uFF35\uFF2C.bmp"};

TEST_F(ClassTrees, NameADroppedFileAfterItsOwnNameWhereOnlyItsFolderNeedsTheShortOne) {
    ShowImageClass();
    // The first folder has letters that the code page lacks, the second has not; the file's own
    // name is plain in both, and so must come through unshortened.
    for (const std::wstring& folder : {WideTempPath(kForeignName), WideTempPath(L"plain")}) {
        ASSERT_TRUE(MakeWideFolders(folder));
        ASSERT_TRUE(WriteWideFile(folder + L"\\Holiday photo.bmp", "BM"));
        SendFileDrop(Tree(), TreeItemPoint(Tree(), {"Image"}), std::vector{folder + L"\\Holiday photo.bmp"});
        Settle();
    }
    // Two instances may have the same name, so the second drop does not replace the first.
    EXPECT_EQ(Objects(), (Texts{"Holiday photo.bmp", "Holiday photo.bmp"}));
}

// The part of the message after the file name and its colon, without the full stop.
const std::string kLettersLacking =
    "its path has letters that the system's code page for non-Unicode programs lacks, and Windows keeps no short name "
    "for it without them";

TEST_F(ClassTrees, TakeEachDroppedFileFromTheFileThatWindowsNamed) {
    ShowImageClass();
    const std::wstring folder = WideTempPath(L"dropped");
    // One of the look-alike names begins with a real folder x, which must exist before its file
    // can be written.
    ASSERT_TRUE(MakeWideFolders(folder + L"\\x"));
    // Reaching one of the look-alikes would show.
    for (const wchar_t* other : {L"\\Lukasz.bmp", L"\\s.bmp"}) ASSERT_TRUE(WriteWideFile(folder + other, "BM other"));

    std::multiset<std::string> expected;
    for (const std::wstring& name :
         {std::wstring(L"plain.bmp"), kLookAlikeNames[0], kLookAlikeNames[1], kLookAlikeNames[2]}) {
        const std::wstring path = folder + L"\\" + name;
        // Each file contains its own name, so the content tells which file was really read.
        const std::string content = "BM " + win::DisplayedText(name);
        ASSERT_TRUE(WriteWideFile(path, content));
        SendFileDrop(Tree(), TreeItemPoint(Tree(), {"Image"}), std::vector{path});
        Settle();
        expected.insert(content);
    }
    // Multisets, because the order of the instances does not matter but a file taken twice would.
    std::multiset<std::string> taken;
    const auto instances = ImageInstances();
    for (int i = 0; i < instances->Count(); ++i) taken.insert(FileContent(instances->At(i)->GetMMContentToCacheFile()));
    EXPECT_EQ(taken, expected);
    // The plain name must arrive unchanged; for the others the content is what counts.
    EXPECT_EQ(std::ranges::count(Objects(), "plain.bmp"), 1);
}

TEST_F(ClassTrees, RefuseADroppedFileThatCannotBeReachedOrIsADeviceNamingIt) {
    ShowImageClass();
    const std::wstring folder = WideTempPath(L"dropped");
    ASSERT_TRUE(MakeWideFolders(folder));
    // The name as dropped, the name as the message shows it, with a question mark for each letter
    // lacking, and a piece of the reason expected.
    const struct {
        std::wstring name;
        const char* shown;
        const char* reason;
    } cases[] = {
        // A file that is not there has no short name, as on a volume that keeps none.
        {kLookAlikeNames[0], "?ukasz.bmp", "code page"},
        {L"\uFF23\uFF2F\uFF2D\uFF11.bmp", "????.bmp", "code page"},
        {L"NUL.bmp", "NUL.bmp", "names a device"},
        {L"com1.bmp", "com1.bmp", "names a device"},
    };
    for (const auto& c : cases) {
        // A drop from which nothing can be taken brings up two boxes, first the reason and then
        // the general refusal, so two are set up.
        const ExpectedBox error, box;
        SendFileDrop(Tree(), TreeItemPoint(Tree(), {"Image"}), std::vector{folder + L"\\" + c.name});
        Settle();
        const std::string text = error.Text();
        EXPECT_TRUE(text.starts_with("Error - Varo cannot use the file " + TempPath("dropped\\") + c.shown + ": "))
            << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_EQ(box.Text(), "No dropped files are accepted.");
    }
    EXPECT_EQ(ImageInstances()->Count(), 0);
}

TEST_F(ClassTrees, NameTheDroppedFilesThatAreRefusedInOneBoxAfterTakingTheOthers) {
    ShowImageClass();
    const std::wstring folder = WideTempPath(L"dropped");
    ASSERT_TRUE(MakeWideFolders(folder));
    // The only one of the four files that exists, and the only one that can be taken.
    ASSERT_TRUE(WriteWideFile(folder + L"\\plain.bmp", "BM plain"));
    // Files that are not there have no short names, as on a volume that keeps none.
    const std::vector<std::wstring> dropped = {folder + L"\\plain.bmp", folder + L"\\" + kLookAlikeNames[0],
                                               folder + L"\\\uFF23\uFF2F\uFF2D\uFF11.bmp", folder + L"\\com1.bmp"};
    {
        // One box has to serve for three refusals. The function given to it runs while the box is
        // shown, which is when the screenshot can be taken.
        const ExpectedBox box(IDOK, [](HWND shown) {
            ExpectFindableAlone(shown);
            Screenshot("refused-dropped-files");
        });
        SendFileDrop(Tree(), TreeItemPoint(Tree(), {"Image"}), dropped);
        Settle();
        const std::string shown = TempPath("dropped\\");
        // The refusals are in the order of the drop with a blank line between them. No general
        // refusal follows, since one file was taken.
        EXPECT_EQ(box.Text(), "Varo cannot use the file " + shown + "?ukasz.bmp: " + kLettersLacking +
                                  ".\n\nVaro cannot use the file " + shown + "????.bmp: " + kLettersLacking +
                                  ".\n\nVaro cannot use the file " + shown +
                                  "com1.bmp: it names a device, not a file.");
    }
    EXPECT_EQ(Objects(), Texts{"plain.bmp"});
}

TEST_F(ClassTrees, PickListOffersAFamilysClassesOrThePrimitiveTypes) {
    AddHierarchy({"S", "s"});
    AddUnbuiltClass("Session");
    const auto offered = [&](const char* family, const char* current) {
        // An unowned combo box that is never shown is enough, as only its list is read.
        const win::UniqueWindow box(
            ::CreateWindow(WC_COMBOBOX, "", CBS_DROPDOWNLIST, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr));
        FillClassCombo(*CWnd::FromHandle(box.Get()), m_database, family, current);
        const Texts names = Choices(box.Get());
        // A set, so the order in which the names are offered is not tested.
        return std::set(names.begin(), names.end());
    };
    // The current class is left out, and by its exact spelling: "s" stays although it differs from
    // "S" only in case.
    EXPECT_EQ(offered(schema::kUserFamily, "S"), (std::set<std::string>{"s", "Session"}));
    // A family that does not exist falls back to the primitive types.
    EXPECT_EQ(offered("nowhere", "Real"),
              (std::set<std::string>{"Boolean", "Integer", "Decimal", "String", "ByteSequence", "Date"}));
    const auto system = offered(schema::kSystemFamily, "");
    EXPECT_TRUE(system.contains("String"));
    // Session is hidden as a system class, whereas the user's own class of that name is offered
    // above.
    for (const char* hidden : {"Composite", "Tuple", "Session", "Transaction", "FamilyManager"}) {
        EXPECT_FALSE(system.contains(hidden)) << hidden;
    }
}

}  // namespace

namespace {

// Shared with the timer procedure below, which has no parameter to receive it. It must be set
// before the timer is started.
std::function<void()> whileMenuIsOpen;
// Atomic because the UI thread sets it while the input running beside that thread waits for it.
std::atomic<bool> doneWhileMenuIsOpen = false;

// A timer of the test's thread, which the menu's loop goes on serving.
void CALLBACK RunOnceAMenuIsOpen(HWND, UINT, UINT_PTR timer, DWORD) {
    // Before the menu is open the tick does nothing and the timer tries again; the flag keeps the
    // work from being done twice.
    if (OpenPopups().empty() || doneWhileMenuIsOpen) return;
    ::KillTimer(nullptr, timer);
    // The timer is stopped beforehand, so that messages handled during the work cannot bring
    // another tick into it.
    whileMenuIsOpen();
    // Set last: whoever waits for it may rely on the work being finished.
    doneWhileMenuIsOpen = true;
}

TEST_F(ClassTrees, TheTabsFollowTheCaretWhenTheClickedClassGoesWhileItsMenuIsOpen) {
    test::AddInstance(AddClass("Album"), "Pix");
    const auto book = AddClass("Book");
    test::AddInstance(AddClass("Cello"), "Bow");
    OpenBrowser();
    SelectClass({"Album"});
    ASSERT_EQ(Objects(), Texts{"Pix"});

    // Taken while Book still has an item in the tree.
    const POINT point = TreeItemPoint(Tree(), {"Book"});
    Activate(m_browser->m_hWnd);
    // Removes the class that the open menu belongs to.
    whileMenuIsOpen = [&] { EXPECT_TRUE(m_family->DeleteClass(book)); };
    constexpr UINT kPollMilliseconds = 10;
    ::SetTimer(nullptr, 0, kPollMilliseconds, RunOnceAMenuIsOpen);
    RunBeside([&] {
        Click(point, MouseButton::Right);
        // Escape may come only after the deletion, or the menu would close with Book still there.
        EXPECT_TRUE(WaitUntil([] { return doneWhileMenuIsOpen.load(); }));
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([] { return OpenPopups().empty(); }));
    });
    EXPECT_EQ(Outline(), "Album Cello");
    // The right click had moved the caret from Album to Book; with Book gone it goes on to the
    // next class.
    EXPECT_EQ(Caret(), "Cello");
    // The tab has to show Cello's instance, neither Album's old list nor an empty one left over
    // from Book.
    EXPECT_EQ(Objects(), Texts{"Bow"});
}

}  // namespace
