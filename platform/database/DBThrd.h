// The thread that runs a database's jobs, and the queue in which they wait.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

class CFrameWnd;
class DBThrd;
struct tag_DBThreadParams;

// What a job's argument points to.
enum class STRUCTTYPE { Other = 0, FetchRequest = 1, Description = 2, FileList = 6, ProjectTreeRequest = 8 };

enum class ThreadLevel {
    // Has run when the next WaitForThread returns. Runs inline when the caller holds or blocks the thread.
    Immediate = 0,
    // Starts when the thread is idle; otherwise waits in the queue until somebody dequeues and resubmits it.
    WhenIdle = 1,
    // The same, but never overtakes the queue.
    InOrder = 2,
};

using DbJob = int (*)(void* argument);
using DbJobWrapper = void (*)(tag_DBThreadParams* params);
using DbBlockCallback = int(__stdcall*)();

// What a wrapper receives. It calls the job, stores the result, and ends with thread->SignalJobDone().
struct tag_DBThreadParams {
    CFrameWnd* frame = nullptr;
    DBThrd* thread = nullptr;
    DbJob job = nullptr;
    void* argument = nullptr;
    STRUCTTYPE kind = STRUCTTYPE::Other;
    int result = 0;
};

struct tag_thread_queue_node {
    CFrameWnd* frame = nullptr;
    DbJob job = nullptr;
    void* argument = nullptr;
    DbJobWrapper wrapper = nullptr;
    STRUCTTYPE kind = STRUCTTYPE::Other;
};

class CThreadQueue {
public:
    using Predicate = int (*)(tag_DBThreadParams* job, STRUCTTYPE kind, void* window, std::intptr_t value);
    using DisposalHook = void (*)(void* argument, STRUCTTYPE kind);

    bool HasMembers() const;
    // Null when empty; otherwise to be given to FreeNode, which leaves the argument alone.
    tag_thread_queue_node* Dequeue();
    void FreeNode(tag_thread_queue_node* node);

    // Drops each waiting job for which the predicate is nonzero, and returns how many. Also callable from a job.
    int RemoveNode(Predicate predicate, STRUCTTYPE kind, void* window, std::intptr_t value);

    // The hook, one for the process, frees the argument of each job that is dropped without having run.
    static void SetDisposalHook(DisposalHook hook);

private:
    friend class DBThrd;
    void Enqueue(const tag_thread_queue_node& node);
    void Clear();
    static void Dispose(const tag_thread_queue_node& node);

    mutable std::recursive_mutex m_mutex;
    std::deque<tag_thread_queue_node> m_nodes;
};

class DBThrd {
public:
    DBThrd();
    ~DBThrd();

    // A null wrapper runs the job directly. False, with the argument disposed of, once the thread has ended.
    bool SerializeDBAccess(CFrameWnd* frame, DbJob job, void* argument, STRUCTTYPE kind, ThreadLevel level,
                           DbJobWrapper wrapper);
    void SignalJobDone();
    CThreadQueue* GetQueue() { return &m_queue; }

    // Until the current job is done. Never deadlocks: returns at once when idle, held or blocked, and inside a job.
    void WaitForThread();
    // No job runs.
    bool IsThreadDone() const;
    // No job, hold or block.
    bool IsIdle() const;

    // A hold waits for the running job and keeps others from starting. Counted, re-entrant, allowed while blocked.
    void GetThread();
    void ReleaseThread();

    // A block does the same but is not counted. The callback is called at once, on the caller's thread.
    void BlockThread(DbBlockCallback callback = nullptr);
    void UnblockThread(DbBlockCallback callback = nullptr);
    // Does not see holds.
    bool IsThreadBlocked() const;

    // Raises the stop flag, waits for the running job, and lowers the flag.
    void StopThreadSynchronous();
    bool IsStopRequested() const { return m_stopRequested; }

    // Stops the running job, drops the waiting ones and ends the thread for good.
    void EndThread();

private:
    void Run();
    void RunJob(const tag_thread_queue_node& node);
    bool IsPaused() const { return m_holds > 0 || m_blocked; }
    bool IsBusy() const { return m_running || (!m_started.empty() && !IsPaused()); }
    bool IsOwnThread() const { return std::this_thread::get_id() == m_threadId; }
    void WaitUntilDone(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    CThreadQueue m_queue;
    std::deque<tag_thread_queue_node> m_started;  // handed to the thread, which takes them by itself
    bool m_running = false;
    int m_jobDepth = 0;  // of the thread's own calls: a job may run another inline
    int m_holds = 0;
    bool m_blocked = false;
    std::thread::id m_pausedBy;
    bool m_ended = false;
    std::atomic<bool> m_stopRequested{false};
    std::thread m_thread;
    std::thread::id m_threadId;
};
