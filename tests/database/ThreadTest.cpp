#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "platform/database/DBThrd.h"

namespace {

using Action = std::function<void()>;

class DatabaseThread : public testing::Test {
protected:
    ~DatabaseThread() override {
        thread.EndThread();
        CThreadQueue::SetDisposalHook(nullptr);
    }

    void Submit(ThreadLevel level, Action action, STRUCTTYPE kind = STRUCTTYPE::Other) {
        const DbJob job = [](void* argument) {
            (*static_cast<Action*>(argument))();
            return 0;
        };
        const DbJobWrapper wrapper = [](tag_DBThreadParams* params) {
            params->result = params->job(params->argument);
            params->thread->SignalJobDone();
        };
        thread.SerializeDBAccess(nullptr, job, &m_actions.emplace_back(std::move(action)), kind, level, wrapper);
    }

    // As the editor does.
    void DispatchAll() {
        while (tag_thread_queue_node* node = thread.GetQueue()->Dequeue()) {
            thread.SerializeDBAccess(node->frame, node->job, node->argument, node->kind, ThreadLevel::WhenIdle,
                                     node->wrapper);
            thread.GetQueue()->FreeNode(node);
            thread.WaitForThread();
        }
    }

    DBThrd thread;
    std::string log;

private:
    std::deque<Action> m_actions;
};

TEST_F(DatabaseThread, ImmediateJobsHaveRunAfterTheWaitEvenBehindOneThatThrows) {
    std::thread::id ranOn;
    Submit(ThreadLevel::Immediate, [] { throw 5; });
    Submit(ThreadLevel::Immediate, [&] {
        thread.WaitForThread();
        ranOn = std::this_thread::get_id();
    });
    thread.WaitForThread();
    EXPECT_NE(ranOn, std::thread::id());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(thread.IsIdle());
}

TEST_F(DatabaseThread, WhilePausedImmediateJobsRunInlineAndOthersKeepTheirOrder) {
    thread.BlockThread();
    Submit(ThreadLevel::WhenIdle, [&] { log += "b"; });
    Submit(ThreadLevel::Immediate, [&] { log += "a"; });
    EXPECT_EQ(log, "a");
    thread.WaitForThread();
    thread.UnblockThread();

    Submit(ThreadLevel::InOrder, [&] { log += "c"; });
    thread.WaitForThread();
    EXPECT_EQ(log, "a");
    DispatchAll();
    EXPECT_EQ(log, "abc");
}

TEST_F(DatabaseThread, HoldsAreCountedAndBlocksAreNot) {
    thread.GetThread();
    thread.GetThread();
    EXPECT_FALSE(thread.IsThreadBlocked());
    thread.BlockThread();
    thread.BlockThread();
    thread.UnblockThread();
    EXPECT_FALSE(thread.IsThreadBlocked());
    thread.ReleaseThread();
    EXPECT_FALSE(thread.IsIdle());
    thread.ReleaseThread();
    EXPECT_TRUE(thread.IsIdle());
}

TEST_F(DatabaseThread, StoppingWaitsForTheJobAndThenLowersTheFlag) {
    Submit(ThreadLevel::WhenIdle, [&] {
        while (!thread.IsStopRequested()) std::this_thread::yield();
        log += "stopped";
    });
    EXPECT_FALSE(thread.IsThreadDone());
    thread.StopThreadSynchronous();
    EXPECT_EQ(log, "stopped");
    EXPECT_FALSE(thread.IsStopRequested());
}

TEST_F(DatabaseThread, DroppedJobsHaveTheirArgumentsDisposedOf) {
    static std::vector<STRUCTTYPE> disposed;
    CThreadQueue::SetDisposalHook([](void*, STRUCTTYPE kind) { disposed.push_back(kind); });
    std::promise<void> queued;
    Submit(ThreadLevel::WhenIdle, [&] {
        queued.get_future().wait();
        const auto sameKind = [](tag_DBThreadParams* job, STRUCTTYPE kind, void*, std::intptr_t) -> int {
            return job->kind == kind;
        };
        thread.GetQueue()->RemoveNode(sameKind, STRUCTTYPE::FetchRequest, nullptr, 0);
    });
    Submit(
        ThreadLevel::WhenIdle, [&] { log += "description"; }, STRUCTTYPE::Description);
    Submit(
        ThreadLevel::WhenIdle, [&] { log += "fetch"; }, STRUCTTYPE::FetchRequest);
    queued.set_value();
    thread.WaitForThread();
    thread.EndThread();
    Submit(
        ThreadLevel::Immediate, [&] { log += "late"; }, STRUCTTYPE::FileList);
    EXPECT_EQ(disposed, (std::vector{STRUCTTYPE::FetchRequest, STRUCTTYPE::Description, STRUCTTYPE::FileList}));
    EXPECT_EQ(log, "");
}

}  // namespace
