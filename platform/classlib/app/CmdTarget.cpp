#include "platform/classlib/app/CmdTarget.h"

#include <algorithm>
#include <utility>

#include "platform/classlib/core/Exception.h"

using classlib::MessageMap;
using classlib::MessageMapEntry;
using classlib::RoutedMessage;

namespace {

thread_local CallScope* innermostScope = nullptr;

const MessageMapEntry* FindEntry(const MessageMap* map, const RoutedMessage& message) {
    for (; map; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.kind == message.kind && entry.code == message.code && entry.firstId <= message.id &&
                message.id <= entry.lastId) {
                return &entry;
            }
        }
    }
    return nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::~CCmdTarget() {
    for (CallScope* scope = innermostScope; scope; scope = scope->m_outer) {
        if (scope->m_target == this) scope->m_target = nullptr;
        std::erase(scope->m_releases, this);
    }
}

bool CCmdTarget::CallHandler(RoutedMessage& message) {
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), message);
    if (!entry) return false;
    if (message.probe) return true;
    const CallScope scope(*this);
    entry->call(*this, message);
    return true;
}

void CCmdTarget::ReleaseWhenUnused() {
    // A call into a window that has gone counts too, because its object may be a member of this one: a tool bar is
    // still on the stack when its button has closed the frame.
    CallScope* outermostUser = nullptr;
    for (CallScope* scope = innermostScope; scope; scope = scope->m_outer) {
        if (scope->m_target == this || (scope->m_window && !::IsWindow(scope->m_window))) outermostUser = scope;
        std::erase(scope->m_releases, this);
    }
    if (outermostUser) {
        outermostUser->m_releases.push_back(this);
    } else {
        OnFinalRelease();
    }
}

CallScope::CallScope(CCmdTarget& target, HWND window)
    : m_target(&target), m_window(window), m_outer(std::exchange(innermostScope, this)) {}

CallScope::~CallScope() {
    // The scope stays in the chain while it releases, so that an object which another one deletes leaves the list.
    m_target = nullptr;
    m_window = nullptr;
    while (!m_releases.empty()) {
        CCmdTarget* unused = m_releases.front();
        m_releases.erase(m_releases.begin());
        try {
            unused->OnFinalRelease();
        } catch (...) {
            ReportCurrentException();
        }
    }
    innermostScope = m_outer;
}
