#include <atomic>
#include <filesystem>
#include <thread>

#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/dbupdate/instances/ExternalEditing.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/views/FormView.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Files.h"
#include "tests/engine/TestStage.h"
#include "tests/inspector/ValueEditorFixture.h"
#include "tests/support/Desktop.h"
#include "tests/support/Menus.h"

using test::Property;

namespace {

// The window in front belongs to another thread, as another program's would: coming back from it, Varo hears
// WM_ACTIVATEAPP.
class OtherProgramWindow {
public:
    OtherProgramWindow() {
        m_thread = std::jthread([this] {
            const win::UniqueWindow window(::CreateWindowExA(0, "STATIC", "Other program",
                                                             WS_POPUP | WS_CAPTION | WS_VISIBLE, 400, 300, 200, 100,
                                                             nullptr, nullptr, nullptr, nullptr));
            test::Activate(window.Get());
            m_threadId = ::GetCurrentThreadId();
            MSG message;
            while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
        });
        if (!test::WaitUntil([this] { return m_threadId != 0; })) test::Abort("The other program's window is not up");
        // Varo's thread hears that it has lost the activation only as it next takes its messages. Until then its window
        // is still active to it, and activating that again would bring Varo back from nowhere, so no WM_ACTIVATEAPP.
        if (!test::WaitUntil([] { return ::GetActiveWindow() == nullptr; })) test::Abort("Varo is still active");
    }
    ~OtherProgramWindow() { ::PostThreadMessageA(m_threadId, WM_QUIT, 0, 0); }

private:
    std::atomic<DWORD> m_threadId = 0;
    std::jthread m_thread;
};

class InspectorWindow : public ValueEditorTest {
protected:
    void SetUp() override {
        ValueEditorTest::SetUp();
        PropertyDefinition code = Property("Code", "Integer");
        code.mandatory = true;
        AddClass("Item", {Property("Note", "String")});
        m_books = AddClass("Book", {code}, "Item");
        m_emma = test::AddInstance(m_books, "Emma", {{"Code", "1"}});
    }

    SmartRef<ClassData> m_books;
    SmartRef<DataInstance> m_emma;
};

TEST_F(InspectorWindow, SuitsItselfToWhatItShows) {
    const struct {
        ODBBaseClassPtr object;
        std::vector<DWORD> ids;
        bool sceneItems;
        WindowMode mode;
        const char* caption;
    } cases[] = {
        {m_emma, {0}, false, WindowMode::Instance, "Emma - VARO Object Property Inspector"},
        {m_books, {0}, false, WindowMode::Class, "Book - VARO Class Property Inspector"},
        {m_books, {1, 0}, true, WindowMode::SceneClass, "Background Object - VARO Scene Item Property Inspector"},
        {m_emma, {7, 9, 0}, true, WindowMode::SceneInstance, "Multiple Selection - VARO Scene Item Property Inspector"},
        {nullptr, {7, 9, 0}, false, WindowMode::SceneClass, "Multiple Selection - VARO Scene Item Property Inspector"},
        {nullptr, {7, 0}, false, WindowMode::SceneClass, "Local Widget - VARO Scene Item Property Inspector"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.caption);
        ShowObjectsWindow(c.object, /*newWindow=*/TRUE, 0, c.ids.data(), c.sceneItems);
        Settle();
        auto& frame = static_cast<VAROObjW&>(*FramesNewestFirst.GetHead());
        EXPECT_EQ(frame.GetWindowText(), c.caption);
        EXPECT_EQ(frame.m_mode, c.mode);
        EXPECT_EQ(frame.GetPane<CClsPropTree>(Pane::Left) != nullptr, IsClassLevel(c.mode));
        EXPECT_EQ(test::IsCommandEnabled(frame, ID_THUMBTACK), ShowsSceneItems(c.mode));
        EXPECT_EQ(test::IsCommandEnabled(frame, ID_PRINT_CLASS_DEFINITION), c.mode == WindowMode::Class);
        EXPECT_EQ(test::IsCommandEnabled(frame, ID_DUPLICATE_WINDOW), c.object.IsLive());
        EXPECT_TRUE(test::IsCommandEnabled(frame, ID_FILE_PRINT));
    }
}

TEST_F(InspectorWindow, IsReusedUnlessItHoldsAnUnstoredInstance) {
    ShowObjectsWindow(m_emma, /*newWindow=*/FALSE, 0, nullptr, FALSE);
    EXPECT_TRUE(FramesNewestFirst.IsEmpty());

    VAROObjW& first = InspectSceneItems({7, 9});
    ShowObjectsWindow(m_emma, /*newWindow=*/FALSE, 0, nullptr, FALSE);
    EXPECT_EQ(Shown(first, "Code"), "1");
    EXPECT_TRUE(first.m_selection.IsEmpty() && !first.m_noSingleObject);

    VAROObjW& pending = Inspect(m_books->NewDataInstance(), PendingCommit::Add);
    ShowObjectsWindow(m_books, /*newWindow=*/FALSE, 0, nullptr, FALSE);
    EXPECT_EQ(FramesNewestFirst.size(), 3u);
    EXPECT_EQ(pending.GetPendingCommit(), PendingCommit::Add);
}

TEST_F(InspectorWindow, HandsTheLastFocusOnHoweverItEnds) {
    VAROObjW& first = Inspect(m_emma);
    first.SendMessage(WM_COMMAND, ID_DUPLICATE_WINDOW);
    ASSERT_EQ(FramesNewestFirst.size(), 2u);
    CVAROFrame* second = FramesNewestFirst.GetHead();
    test::Activate(first.m_hWnd);
    EXPECT_EQ(LastFocusedInspector, &first);
    EXPECT_EQ(FramesNewestFirst.GetHead(), &first);

    first.SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(LastFocusedInspector, second);
    second->DestroyWindow();
    EXPECT_EQ(LastFocusedInspector, nullptr);
}

TEST_F(InspectorWindow, HidesAndShowsInheritedPropertiesWithF3) {
    VAROObjW& frame = Inspect(m_emma);
    Pick(frame, "Code");
    Act([] { test::PressKey(VK_F3); });
    EXPECT_EQ(Shown(frame, "Note"), "absent");
    const test::MenuItem hide = test::FindMenuItem(frame.m_hWnd, {"View", "Hide Inherited"});
    EXPECT_TRUE(hide.checked && !hide.enabled);

    Act([] { test::PressKey(VK_F3, {VK_SHIFT}); });
    EXPECT_EQ(Shown(frame, "Note"), "NIL");
    EXPECT_EQ(frame.GetMainTree()->GetSelectedItem(), ItemOf(frame, "Code"));
}

TEST_F(InspectorWindow, TheAltKeysReachTheWindowFromThePropertyTree) {
    std::vector<VAROObjW*> frames;
    for (const ODBBaseClassPtr& object : {ODBBaseClassPtr(m_emma), ODBBaseClassPtr(m_books)}) {
        VAROObjW& frame = Inspect(object);
        frames.push_back(&frame);
        test::Activate(frame.m_hWnd);
        frame.GetMainTree()->SetFocus();
        Act([] { EXPECT_TRUE(test::AltOpensTheMenuBar()); });
    }
    for (VAROObjW* frame : frames) {
        const HWND window = frame->m_hWnd;
        test::Activate(window);
        frame->GetMainTree()->SetFocus();
        test::PressKey(VK_F4, {VK_MENU});
        EXPECT_TRUE(test::WaitUntil([&] { return !::IsWindow(window); }));
    }
}

TEST_F(InspectorWindow, StoresANewInstanceOnceItIsComplete) {
    const SmartRef<DataInstance> book = m_books->NewDataInstance();
    VAROObjW& frame = Inspect(book, PendingCommit::Add);
    {
        const test::ExpectedBox cancel(IDCANCEL), yes(IDYES), incomplete;
        EXPECT_FALSE(Closes(frame));
        EXPECT_FALSE(Closes(frame));
        EXPECT_EQ(cancel.Text(), "Close window and commit the update for the data instance?");
        EXPECT_EQ(incomplete.Text(), LoadText(IDS_INSTANCE_NOT_READY).Str());
    }
    Pick(frame, "Code");
    TypeValue(frame, "42");
    const test::ExpectedBox yes(IDYES);
    EXPECT_TRUE(Closes(frame));
    EXPECT_TRUE(book->ValidateOID());
    EXPECT_EQ(test::ValueOf(book, "Code"), "42");
}

TEST_F(InspectorWindow, GivesUpOrReplacesAsTheAuthorSays) {
    const SmartRef<DataInstance> copy = m_emma->Clone(nullptr);
    const test::ExpectedBox no(IDNO);
    EXPECT_TRUE(Closes(Inspect(copy, PendingCommit::Replace, m_emma)));
    EXPECT_FALSE(copy->ValidOID());

    VAROObjW& frame = Inspect(copy, PendingCommit::Replace, m_emma);
    frame.SendMessage(WM_COMMAND, ID_UPDATE_NOW);
    EXPECT_TRUE(copy->ValidateOID());
    EXPECT_FALSE(m_emma->ValidOID());
    EXPECT_TRUE(Closes(frame));
}

// The definition form's fields stand where its layout puts them; a narrower pane would hide some of them to the right.
TEST_F(InspectorWindow, GivesTheDefinitionFormItsLayoutWidthWhenTheWindowAllowsIt) {
    constexpr int kStoredTreeWidth = 430;
    VAROObjW& frame = Inspect(m_books);
    const auto paneWidth = [&](int column) { return frame.GetPane(column)->GetWindowRect().Width(); };
    const auto place = [&](int width) {
        frame.Place({CRect(CPoint(40, 40), CSize(width, 440)), kStoredTreeWidth, /*splitterHeight=*/300});
        Settle();
    };
    // A tree on the right needs no such room.
    place(600);
    EXPECT_EQ(paneWidth(Pane::Left), kStoredTreeWidth);

    Pick(frame, "Code");
    const auto* form = frame.GetPane<CFormView>(Pane::Right);
    ASSERT_NE(form, nullptr);
    const int layout = form->GetTotalSize().cx;
    const struct {
        int window;
        bool formFits;
        bool treeKeepsItsWidth;
    } cases[] = {
        {600, true, false},
        {1024, true, true},
        {400, false, false},
        {800, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        place(c.window);
        EXPECT_EQ(form->GetClientRect().Width() >= layout, c.formFits);
        EXPECT_EQ((form->GetStyle() & WS_HSCROLL) == 0, c.formFits);
        EXPECT_EQ(paneWidth(Pane::Left) == kStoredTreeWidth, c.treeKeepsItsWidth);
        // In a window too narrow for both, the tree keeps half.
        if (!c.formFits) {
            EXPECT_GE(paneWidth(Pane::Left) + 1, paneWidth(Pane::Right));
        }
        test::Screenshot("class-inspector-" + std::to_string(c.window), frame.m_hWnd);
    }
}

TEST_F(InspectorWindow, TakesAnOutsideEditBackEvenIfItClosesAtOnce) {
    const std::string blue = test::FileContent(test::WriteBitmap("blue.bmp", test::kBlue));
    const auto image =
        AddMedia(schema::kImageClass, "a.bmp", test::FileContent(test::WriteBitmap("r.bmp", test::kRed)));
    VAROObjW& frame = Inspect(image);
    const std::string path = WriteMMContentToCache(image);
    ASSERT_TRUE(win::WriteWholeFile(path, blue));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));
    {
        const test::ExpectedBox takeItBack(IDYES);
        const DBThreadBlock keepTheJobWaiting;
        frame.SendMessage(WM_ACTIVATEAPP, TRUE);
        EXPECT_TRUE(Closes(frame));
    }
    Settle();
    ASSERT_TRUE(image->GetMMContentToFile(test::TempPath("stored.bmp").c_str()));
    EXPECT_EQ(test::FileContent(test::TempPath("stored.bmp")), blue);
}

// The question comes while Windows activates the window, and the box without owner disables every window of Varo.
TEST_F(InspectorWindow, TheWindowThatVaroComesBackToIsActiveAfterTheQuestionAboutAnOutsideEdit) {
    const auto image =
        AddMedia(schema::kImageClass, "a.bmp", test::FileContent(test::WriteBitmap("r.bmp", test::kRed)));
    VAROObjW& frame = Inspect(image);
    const std::string path = WriteMMContentToCache(image);
    const win::UniqueWindow other(::CreateWindowExA(0, "STATIC", "Another window of Varo",
                                                    WS_POPUP | WS_CAPTION | WS_VISIBLE, 500, 400, 200, 100, nullptr,
                                                    nullptr, nullptr, nullptr));
    int round = 0;
    for (const HWND comingBackTo : {frame.m_hWnd, other.Get()}) {
        ASSERT_TRUE(win::WriteWholeFile(path, std::to_string(++round)));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(round));
        {
            const OtherProgramWindow inFront;
            const test::ExpectedBox keepIt(IDNO);
            ::SetForegroundWindow(comingBackTo);
        }
        Settle();
        EXPECT_EQ(::GetActiveWindow(), comingBackTo) << round;
    }
}

}  // namespace
