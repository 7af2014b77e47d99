/*
 * Keeps pending view changes in a singly linked list, from the job that makes them to the UI
 * thread that applies them. MakeNode stamps a node with its control's window, Append queues it,
 * and Drain pops it and offers it to the view if that window is still the same. Nodes that are
 * purged or have lost their control go through Discard, which lets the caller release what they
 * hold. The list starts at a sentinel, and m_tail points to the sentinel when the list is empty.
 */
#include "editor/foundation/jobs/RefreshQueue.h"

#include <new>
#include <vector>

#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/windows/FrameWnd.h"

RefreshQueue::~RefreshQueue() {
    while (RefreshNode* node = Pop()) FreeNode(node);
}

RefreshNode* RefreshQueue::MakeNode(CWnd* control, HTREEITEM item, NodeAction action) {
    const bool live = CWnd::IsLive(control);
    auto* node = new (AllocRefreshNode()) RefreshNode;
    node->control = control;
    node->item = item;
    node->action = live ? action : NodeAction::ControlGone;
    node->m_window = live ? control->GetSafeHwnd() : nullptr;
    node->m_requestedAction = action;
    return node;
}

void RefreshQueue::Append(RefreshNode* node) {
    std::scoped_lock lock(m_lock);
    node->m_next = nullptr;
    m_tail->m_next = node;
    m_tail = node;
}

void RefreshQueue::PushFront(RefreshNode* node) {
    std::scoped_lock lock(m_lock);
    node->m_next = m_sentinel.m_next;
    m_sentinel.m_next = node;
    // In an empty queue the new node is also the last. Without this the next Append would link
    // behind the sentinel and lose it.
    if (m_tail == &m_sentinel) m_tail = node;
}

bool RefreshQueue::HasItems() const {
    std::scoped_lock lock(m_lock);
    return m_tail != &m_sentinel;
}

RefreshNode* RefreshQueue::Pop() {
    std::scoped_lock lock(m_lock);
    return m_sentinel.m_next ? RemoveAfter(m_sentinel) : nullptr;
}

void RefreshQueue::FreeNode(RefreshNode* node) {
    if (!node) return;
    node->~RefreshNode();
    FreeRefreshNode(node);
}

bool RefreshQueue::PurgeControl(const CWnd* control, ReleaseNode release) {
    // Compares only the address, so it also finds nodes whose control is already gone.
    return Purge([&](const RefreshNode& node) { return node.control == control; }, release);
}

void RefreshQueue::PurgeFrame(DBThrd* thread, const CFrameWnd* frame, ReleaseNode release) {
    // Held until the purge is over, so that no running job adds nodes behind it.
    DBThreadBlock block(thread);
    Purge([&](const RefreshNode& node) { return IsControlLive(node) && node.control->GetParentFrame() == frame; },
          release);
}

void RefreshQueue::PurgeAll(DBThrd* thread, ReleaseNode release) {
    DBThreadBlock block(thread);
    Purge([](const RefreshNode&) { return true; }, release);
}

bool RefreshQueue::Drain(ApplyNode apply, ReleaseNode release) {
    if (!CurrentDbThread) return false;

    // False when a job was started, so the drain then reports work even if no node is queued.
    bool idle = DispatchQueuedDbJob();
    bool mayRepaint = true;
    HWND changed = nullptr;
    const auto repaint = [&] {
        if (mayRepaint && ::IsWindow(changed)) ::UpdateWindow(changed);
    };
    while (RefreshNode* node = Pop()) {
        idle = false;
        if (!IsControlLive(*node)) {
            Discard(node, release);
            continue;
        }
        const win::ScopeExit freeNode([&] { FreeNode(node); });
        const CallScope keepControl(*node->control);
        const NodeOutcome outcome = apply(*node);
        if (outcome == NodeOutcome::NotReady) {
            // Setting node to null keeps freeNode from freeing the node that has just gone back
            // into the queue.
            PushFront(std::exchange(node, nullptr));
            break;
        }
        if (outcome == NodeOutcome::AppliedAndClosed) mayRepaint = false;
        // For nodes of windows A, A, B this repaints A once, after B's node is applied; the call
        // after the loop repaints B. On the first node `changed` is null and nothing is painted.
        if (node->m_window != changed) repaint();
        changed = node->m_window;
    }
    repaint();
    return idle;
}

bool RefreshQueue::IsControlLive(const RefreshNode& node) {
    return CWnd::IsLive(node.control) && node.control->GetSafeHwnd() == node.m_window;
}

// The caller holds the lock and has checked that a node follows `previous`.
RefreshNode* RefreshQueue::RemoveAfter(RefreshNode& previous) {
    RefreshNode* node = previous.m_next;
    previous.m_next = std::exchange(node->m_next, nullptr);
    if (m_tail == node) m_tail = &previous;
    return node;
}

bool RefreshQueue::Purge(const std::function<bool(const RefreshNode&)>& matches, ReleaseNode release) {
    std::vector<RefreshNode*> removed;
    {
        std::scoped_lock lock(m_lock);
        for (RefreshNode* previous = &m_sentinel; previous->m_next;) {
            if (matches(*previous->m_next)) {
                // `previous` stays put after a removal, because its next node is now one that has
                // not been tested.
                removed.push_back(RemoveAfter(*previous));
            } else {
                previous = previous->m_next;
            }
        }
    }
    for (RefreshNode* node : removed) Discard(node, release);
    return !removed.empty();
}

void RefreshQueue::Discard(RefreshNode* node, ReleaseNode release) {
    // Only the action that the producer asked for tells what the node holds.
    if (node->action == NodeAction::ControlGone) node->action = node->m_requestedAction;
    if (release) release(*node);
    FreeNode(node);
}
