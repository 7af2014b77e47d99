// The queues through which database jobs hand their results to the views.
#pragma once

#include <functional>

#include "editor/foundation/jobs/RefreshNode.h"
#include "platform/classlib/core/CriticalSection.h"
#include "platform/win/Handles.h"

class CFrameWnd;

// What became of a node that a drain offered.
enum class NodeOutcome {
    Applied,
    AppliedAndClosed,  // it may have destroyed windows, so the rest of the drain repaints nothing
    NotReady,          // it goes back to the front, and the drain ends
};

// Any thread may call, except where a member says otherwise. The lock is never held while a callback runs.
class RefreshQueue : win::Pinned {
public:
    // Releases what a node holds, for one that will not be applied.
    using ReleaseNode = void (*)(RefreshNode& node);
    using ApplyNode = NodeOutcome (*)(RefreshNode& node);

    RefreshQueue() = default;
    virtual ~RefreshQueue();

    // A node that is not queued yet: give it to Append or FreeNode. Throws when memory is exhausted.
    RefreshNode* MakeNode(CWnd* control, HTREEITEM item, NodeAction action);
    void Append(RefreshNode* node);
    void PushFront(RefreshNode* node);
    bool HasItems() const;
    // Null when the queue is empty.
    RefreshNode* Pop();
    void FreeNode(RefreshNode* node);

    // True when it removed any.
    bool PurgeControl(const CWnd* control, ReleaseNode release);
    // UI thread. These wait for the thread, which may be null, and block it unless it is blocked already.
    void PurgeFrame(DBThrd* thread, const CFrameWnd* frame, ReleaseNode release);
    void PurgeAll(DBThrd* thread, ReleaseNode release);

    // UI thread; may be entered again from `apply`. Lets the next waiting job start, applies every node whose control
    // still exists, and repaints each control after its run of nodes.
    // RETURNS TRUE WHEN THERE WAS NOTHING TO DO, and false also without a current database thread.
    bool Drain(ApplyNode apply, ReleaseNode release);

private:
    static bool IsControlLive(const RefreshNode& node);
    RefreshNode* RemoveAfter(RefreshNode& previous);
    bool Purge(const std::function<bool(const RefreshNode&)>& matches, ReleaseNode release);
    void Discard(RefreshNode* node, ReleaseNode release);

    mutable CCriticalSection m_lock;
    RefreshNode m_sentinel;
    RefreshNode* m_tail = &m_sentinel;
};

extern RefreshQueue ClassBrowserQueue;  // class trees, object lists and descriptions
extern RefreshQueue DiPropTreeQueue;    // the property trees of instances
extern RefreshQueue ClsPropTreeQueue;   // the property trees of classes
extern RefreshQueue ProjTreeQueue;      // the Application Manager's tree

// The memory of the nodes.
void* AllocRefreshNode();
void FreeRefreshNode(void* block);
