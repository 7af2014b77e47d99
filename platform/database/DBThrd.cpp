/*
 * Takes database jobs from callers and runs them on a thread that each DBThrd owns.
 * SerializeDBAccess runs a job inline, hands it to m_started, from which Run takes it, or parks it
 * in m_queue, which the thread does not drain by itself. m_mutex guards the run and pause state,
 * and m_changed announces changes to it; the queue has its own mutex, taken without holding
 * m_mutex. Jobs, hooks and callbacks run with m_mutex released, so they may call back in.
 */
#include "platform/database/DBThrd.h"

#include <utility>

namespace {

std::atomic<CThreadQueue::DisposalHook> disposalHook;

tag_DBThreadParams ParamsOf(const tag_thread_queue_node& node, DBThrd* thread) {
    return {node.frame, thread, node.job, node.argument, node.kind};
}

}  // namespace

bool CThreadQueue::HasMembers() const {
    const std::lock_guard lock(m_mutex);
    return !m_nodes.empty();
}

tag_thread_queue_node* CThreadQueue::Dequeue() {
    const std::lock_guard lock(m_mutex);
    if (m_nodes.empty()) return nullptr;
    auto* node = new tag_thread_queue_node(m_nodes.front());
    m_nodes.pop_front();
    return node;
}

void CThreadQueue::FreeNode(tag_thread_queue_node* node) {
    delete node;
}

int CThreadQueue::RemoveNode(Predicate predicate, STRUCTTYPE kind, void* window, std::intptr_t value) {
    std::deque<tag_thread_queue_node> dropped;
    {
        const std::lock_guard lock(m_mutex);
        // The predicate gets a temporary copy with a null thread, so changes it makes there are
        // lost.
        std::erase_if(m_nodes, [&](const tag_thread_queue_node& node) {
            tag_DBThreadParams job = ParamsOf(node, nullptr);
            const bool drop = predicate(&job, kind, window, value) != 0;
            if (drop) dropped.push_back(node);
            return drop;
        });
    }
    for (const auto& node : dropped) Dispose(node);
    return static_cast<int>(dropped.size());
}

void CThreadQueue::SetDisposalHook(DisposalHook hook) {
    disposalHook = hook;
}

void CThreadQueue::Enqueue(const tag_thread_queue_node& node) {
    const std::lock_guard lock(m_mutex);
    m_nodes.push_back(node);
}

void CThreadQueue::Clear() {
    RemoveNode([](tag_DBThreadParams*, STRUCTTYPE, void*, std::intptr_t) { return 1; }, STRUCTTYPE::Other, nullptr, 0);
}

void CThreadQueue::Dispose(const tag_thread_queue_node& node) {
    if (const DisposalHook hook = disposalHook) hook(node.argument, node.kind);
}

// m_thread is declared after the state that Run waits on, so that state is built before the thread
// starts. m_threadId is set later still; Run needs it only once a job has arrived.
DBThrd::DBThrd() : m_thread(&DBThrd::Run, this), m_threadId(m_thread.get_id()) {}

DBThrd::~DBThrd() {
    EndThread();
}

bool DBThrd::SerializeDBAccess(CFrameWnd* frame, DbJob job, void* argument, STRUCTTYPE kind, ThreadLevel level,
                               DbJobWrapper wrapper) {
    const tag_thread_queue_node node{frame, job, argument, wrapper, kind};
    // Asked before taking the lock: a RemoveNode predicate may call in here while it has the queue's.
    const bool behindQueue = level == ThreadLevel::InOrder && m_queue.HasMembers();
    std::unique_lock lock(m_mutex);
    if (m_ended || !job) {
        lock.unlock();
        CThreadQueue::Dispose(node);
        return false;
    }
    const bool immediate = level == ThreadLevel::Immediate;
    // The caller is the running job or itself keeps jobs from starting, so waiting for the thread
    // would never end. m_pausedBy knows only the latest thread to hold or block.
    if (immediate && (IsOwnThread() || (IsPaused() && m_pausedBy == std::this_thread::get_id()))) {
        lock.unlock();
        RunJob(node);
    } else if (immediate || !(behindQueue || IsBusy() || IsPaused())) {
        // With two jobs in the queue and an idle thread, a WhenIdle job starts here, while an
        // InOrder one joins the queue. An Immediate job submitted during another thread's pause
        // stays here until the pause ends.
        m_started.push_back(node);
        m_changed.notify_all();
    } else {
        lock.unlock();
        m_queue.Enqueue(node);
    }
    return true;
}

void DBThrd::SignalJobDone() {
    // A job that ran inline says nothing about the one that the thread has.
    if (!IsOwnThread() || m_jobDepth != 1) return;
    const std::lock_guard lock(m_mutex);
    // Waiters go on before the wrapper has returned; the next job still starts only after it.
    m_running = false;
    m_changed.notify_all();
}

void DBThrd::WaitForThread() {
    std::unique_lock lock(m_mutex);
    WaitUntilDone(lock);
}

bool DBThrd::IsThreadDone() const {
    const std::lock_guard lock(m_mutex);
    return !IsBusy();
}

bool DBThrd::IsIdle() const {
    const std::lock_guard lock(m_mutex);
    return !IsBusy() && !IsPaused();
}

void DBThrd::GetThread() {
    // A job has the thread already.
    if (IsOwnThread()) return;
    std::unique_lock lock(m_mutex);
    // The wait returns with the lock held, so no job can start before the hold counts.
    WaitUntilDone(lock);
    ++m_holds;
    m_pausedBy = std::this_thread::get_id();
}

void DBThrd::ReleaseThread() {
    if (IsOwnThread()) return;
    const std::lock_guard lock(m_mutex);
    if (m_holds > 0) --m_holds;
    m_changed.notify_all();
}

void DBThrd::BlockThread(DbBlockCallback callback) {
    if (callback) callback();
    std::unique_lock lock(m_mutex);
    WaitUntilDone(lock);
    m_blocked = true;
    if (!IsOwnThread()) m_pausedBy = std::this_thread::get_id();
}

void DBThrd::UnblockThread(DbBlockCallback callback) {
    {
        const std::lock_guard lock(m_mutex);
        m_blocked = false;
        m_changed.notify_all();
    }
    if (callback) callback();
}

bool DBThrd::IsThreadBlocked() const {
    const std::lock_guard lock(m_mutex);
    return m_blocked;
}

void DBThrd::StopThreadSynchronous() {
    // The flag interrupts nothing: a job has to poll IsStopRequested.
    m_stopRequested = true;
    WaitForThread();
    m_stopRequested = false;
}

void DBThrd::EndThread() {
    std::deque<tag_thread_queue_node> unstarted;
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_stopRequested = true;
        unstarted = std::exchange(m_started, {});
        m_changed.notify_all();
    }
    // A job cannot join its own thread; a later call from another thread, such as the
    // destructor's, does it.
    if (m_thread.joinable() && !IsOwnThread()) m_thread.join();
    for (const auto& node : unstarted) CThreadQueue::Dispose(node);
    m_queue.Clear();
}

void DBThrd::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ended || (!m_started.empty() && !IsPaused()); });
        if (m_ended) return;
        const tag_thread_queue_node node = m_started.front();
        m_started.pop_front();
        // Set under the same lock as the pop, so that IsBusy never misses a job between the two.
        m_running = true;
        lock.unlock();
        RunJob(node);
        lock.lock();
        // Covers a job that never signalled, such as one without a wrapper or one that threw.
        m_running = false;
        m_changed.notify_all();
    }
}

void DBThrd::RunJob(const tag_thread_queue_node& node) {
    const bool ownThread = IsOwnThread();
    if (ownThread) ++m_jobDepth;
    tag_DBThreadParams params = ParamsOf(node, this);
    try {
        if (node.wrapper) {
            node.wrapper(&params);
        } else {
            node.job(node.argument);
        }
    } catch (...) {
        // A job has nobody to report to, and its failure must not end the process.
    }
    if (ownThread) --m_jobDepth;
}

void DBThrd::WaitUntilDone(std::unique_lock<std::mutex>& lock) {
    if (!IsOwnThread()) m_changed.wait(lock, [this] { return !IsBusy(); });
}
