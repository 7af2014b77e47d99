// Scopes in which the UI thread has the database to itself. Without a thread they do nothing.
// Updates use DbUpdateScope (editor/dbupdate/UpdateProtocol.h) instead.
#pragma once

#include "editor/foundation/app/EditorState.h"
#include "platform/database/DBThrd.h"
#include "platform/win/Handles.h"

// For reads and for the Application Manager's commands. Holds nest, and do not make updates fail as a block does.
class DBThreadHold : win::Pinned {
public:
    explicit DBThreadHold(DBThrd* thread = CurrentDbThread) : m_thread(thread) {
        if (m_thread) m_thread->GetThread();
    }
    ~DBThreadHold() {
        if (m_thread) m_thread->ReleaseThread();
    }

private:
    DBThrd* m_thread;
};

// Waits for the running job and blocks the thread, unless somebody has blocked it already.
class DBThreadBlock : win::Pinned {
public:
    explicit DBThreadBlock(DBThrd* thread = CurrentDbThread)
        : m_thread(thread && !thread->IsThreadBlocked() ? thread : nullptr) {
        if (!m_thread) return;
        m_thread->WaitForThread();
        m_thread->BlockThread();
    }
    ~DBThreadBlock() {
        if (m_thread) m_thread->UnblockThread();
    }

private:
    DBThrd* m_thread;
};
