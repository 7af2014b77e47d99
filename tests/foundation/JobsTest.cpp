/*
 * Checks how database jobs and tree refresh nodes are queued, run, dropped and released when
 * frames and views close. Jobs and drained nodes write their labels to one shared log, which the
 * tests compare with the expected order. A DBThreadHold keeps submitted jobs waiting while a test
 * sets the scene, and Settle lets the remaining ones finish before the log is read. Objects travel
 * with their request or node, so IsLiveDbObject tells whether a dropped one was released.
 */
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/win/Handles.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Wait.h"

namespace {

// Outlives the single test, so SetUp empties it. Read it only after Settle, when no job can still
// be adding to it.
std::vector<std::string> done;

int NoteFetch(void* argument) {
    done.push_back(FetchJobScope(argument)->ReselectText.Str());
    return 1;
}

NodeOutcome NoteNode(RefreshNode& node) {
    done.push_back(node.text.Str());
    return NodeOutcome::Applied;
}

class Jobs : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        done.clear();
    }

    // The label rides in ReselectText, where NoteFetch finds it. The object's reference moves into
    // the request, so dropping the request can end the object.
    static void Fetch(CWnd* control, const char* name, ODBBaseClassPtr object = nullptr) {
        FetchRequestPtr request = NewFetchRequest(control, ProjTreeQueue, std::move(object));
        request->ReselectText = name;
        SubmitFetchJob(NoteFetch, std::move(request), ThreadLevel::InOrder);
    }

    static void Post(CWnd* control, const char* text, ODBBaseClassPtr object = nullptr) {
        RefreshNode* node = ProjTreeQueue.MakeNode(control, nullptr, NodeAction::Insert);
        node->text = text;
        // The node carries the reference as plain item data. Whoever discards the node has to
        // release it, hence the second argument of Drain.
        node->object = RetainAsItemData(std::move(object));
        ProjTreeQueue.Append(node);
    }
};

}  // namespace

TEST_F(Jobs, TheIndicatorRunsDuringAJobAndStopsWhateverItThrows) {
    // An event: the compiler's library notifies an atomic's waiters without its lock, so a wait that just began can
    // miss it.
    static const win::UniqueHandle mayEnd(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    // One job throws an int and the other an ErrorInfo. Both wait for the event first, so that the
    // indicator can be seen running. The event is static, which lets the lambdas use it without a
    // capture.
    const DbJob jobs[] = {
        [](void*) -> int {
            ::WaitForSingleObject(mayEnd.Get(), INFINITE);
            throw 5;
        },
        [](void*) -> int {
            ::WaitForSingleObject(mayEnd.Get(), INFINITE);
            throw ErrorInfo("failed");
        },
    };
    // The event is manual-reset and stays signalled after a round. Without the reset, the second
    // job would not wait and could be over before the indicator is looked at.
    for (const DbJob job : jobs) {
        ::ResetEvent(mayEnd.Get());
        SubmitDbJob(m_frame, job, nullptr, STRUCTTYPE::Other, ThreadLevel::Immediate);
        EXPECT_BECOMES(m_frame->GetStatusBar().IsRunning(), true);
        ::SetEvent(mayEnd.Get());
        WaitForDbThread();
        EXPECT_BECOMES(m_frame->GetStatusBar().IsRunning(), false);
    }
}

TEST_F(Jobs, WaitingJobsStartInOrderOnlyWhenTheThreadIsFree) {
    {
        const DBThreadHold hold;
        Fetch(m_tree, "first");
        Fetch(m_tree, "second");
        // True comes back while the thread is held and again at the end, when nothing is left. In
        // between, with two jobs waiting and the thread free, the answer is false.
        EXPECT_TRUE(DispatchQueuedDbJob());
    }
    EXPECT_FALSE(DispatchQueuedDbJob());
    Settle();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(DispatchQueuedDbJob());
}

TEST_F(Jobs, AJobWhoseFrameHasClosedIsSkippedAndItsArgumentFreed) {
    struct Argument : DbJobArgument {
        ~Argument() override { done.push_back("freed"); }
    };
    const DbJob job = [](void*) { return done.push_back("ran"), 1; };
    {
        const DBThreadHold hold;
        SubmitDbJob(m_frame, job, new Argument, STRUCTTYPE::Description, ThreadLevel::InOrder);
    }
    m_frame->DestroyWindow();
    Settle();
    // One entry proves both halves: the job never ran, and its argument was destroyed exactly
    // once.
    EXPECT_EQ(done, std::vector<std::string>{"freed"});
}

TEST_F(Jobs, ClosingAFrameDropsItsFetchesButNotOthersNorAReimport) {
    TestFrame& other = TestFrame::Open(RUNTIME_CLASS(RecordingTree));
    ODBBaseClassPtr instance = test::AddInstance(AddClass("Book"), "Emma");
    // Noted now, because the pointer itself is moved into the request below.
    const void* address = instance.Get();
    {
        const DBThreadHold hold;
        Fetch(m_tree, "own", std::move(instance));
        Fetch(other.GetPane(Pane::Left), "other");
        // Neither this job nor the next has a window. The one marked FileList survives the
        // removal, while the one marked Other goes together with the frame's own fetch.
        SubmitDbJob(
            nullptr, [](void*) { return done.push_back("reimport"), 1; }, nullptr, STRUCTTYPE::FileList,
            ThreadLevel::InOrder);
        SubmitDbJob(
            nullptr, [](void*) { return done.push_back("plain"), 1; }, nullptr, STRUCTTYPE::Other,
            ThreadLevel::InOrder);
    }
    RemoveJobsOfFrame(m_frame);
    Settle();
    EXPECT_EQ(done, (std::vector<std::string>{"other", "reimport"}));
    EXPECT_FALSE(IsLiveDbObject(address));
}

TEST_F(Jobs, ADrainReleasesTheNodesOfViewsThatAreGone) {
    const auto book = AddClass("Book");
    ODBBaseClassPtr early = test::AddInstance(book, "Early");
    ODBBaseClassPtr late = test::AddInstance(book, "Late");
    const void* addresses[] = {early.Get(), late.Get()};
    CWnd* closing = m_frame->GetPane(Pane::Right);
    Post(closing, "early", std::move(early));
    Post(m_tree, "kept");
    closing->DestroyWindow();
    Post(closing, "late", std::move(late));

    // The first drain finds nodes and answers false, even though two of the three are only
    // released. The second finds the queue empty and answers true.
    EXPECT_FALSE(ProjTreeQueue.Drain(NoteNode, ReleaseRefreshNodeObject));
    EXPECT_EQ(done, std::vector<std::string>{"kept"});
    for (const void* address : addresses) EXPECT_FALSE(IsLiveDbObject(address));
    EXPECT_TRUE(ProjTreeQueue.Drain(NoteNode, ReleaseRefreshNodeObject));
}

TEST_F(Jobs, ADrainKeepsTheOrderWhenAViewIsNotReadyOrItIsEnteredAgain) {
    for (const char* text : {"a", "b", "c"}) Post(m_tree, text);
    // Not ready means that the nodes stay queued in their order, so the next drain still starts
    // with "a".
    ProjTreeQueue.Drain([](RefreshNode&) { return NodeOutcome::NotReady; }, nullptr);
    ProjTreeQueue.Drain(
        [](RefreshNode& node) {
            NoteNode(node);
            // Entered while "a" is being handled. Whichever of the two drains takes "b" and "c",
            // none may be applied twice or overtake another.
            ProjTreeQueue.Drain(NoteNode, nullptr);
            return NodeOutcome::Applied;
        },
        nullptr);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Jobs, APurgeTakesOnlyItsOwnNodesAndLeavesTheBlockAsItWas) {
    CWnd* foreign = TestFrame::Open(RUNTIME_CLASS(RecordingTree)).GetPane(Pane::Left);
    Post(m_tree, "left");
    Post(foreign, "foreign");
    Post(m_frame->GetPane(Pane::Right), "right");
    {
        const DBThreadBlock block;
        // Takes "left" and "right", which belong to panes of this frame, and keeps "foreign"
        // between them. The block set by the caller must still stand afterwards.
        ProjTreeQueue.PurgeFrame(CurrentDbThread, m_frame, nullptr);
        EXPECT_TRUE(CurrentDbThread->IsThreadBlocked());
    }
    EXPECT_FALSE(ProjTreeQueue.PurgeControl(m_tree, nullptr));
    // Appending after the last node was purged checks that the end of the queue still links up
    // with "foreign".
    Post(foreign, "appended");
    ProjTreeQueue.PurgeAll(CurrentDbThread, [](RefreshNode& node) { NoteNode(node); });
    EXPECT_EQ(done, (std::vector<std::string>{"foreign", "appended"}));
    EXPECT_FALSE(CurrentDbThread->IsThreadBlocked());
}
