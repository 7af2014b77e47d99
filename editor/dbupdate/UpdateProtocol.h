// The bracket round every write to the database: the current database thread is stopped and blocked, and the active
// frame shows that it is busy.
//
// The update routines of this folder all work alike. They run on the UI thread and take the block unless
// `callerHoldsBlock`, as a drag does; when somebody else has it, they fail without a word. They ask their own
// questions and report their own failures. They refresh no view: the database's notifications do that, and may delete
// tree items or close windows before a write returns, which is why handles are passed by value.
#pragma once

#include "platform/win/Handles.h"

// False, with nothing done, when there is no current thread or somebody else has blocked it.
bool BeginDbUpdate(bool noBusyCallback = false);
// Takes what BeginDbUpdate returned, and the same flag.
void EndDbUpdate(bool blockedHere, bool noBusyCallback = false);

//     const DbUpdateScope update(callerHoldsBlock);
//     if (!update) return false;
class DbUpdateScope : win::Pinned {
public:
    explicit DbUpdateScope(bool callerHoldsBlock = false, bool noBusyCallback = false)
        : m_noBusyCallback(noBusyCallback),
          m_blockedHere(!callerHoldsBlock && BeginDbUpdate(noBusyCallback)),
          m_mayWrite(callerHoldsBlock || m_blockedHere) {}
    ~DbUpdateScope() { End(); }

    explicit operator bool() const { return m_mayWrite; }
    // Early, so that the windows go on filling behind a message or a new inspector.
    void End() { EndDbUpdate(std::exchange(m_blockedHere, false), m_noBusyCallback); }

private:
    bool m_noBusyCallback;
    bool m_blockedHere;
    bool m_mayWrite;
};
