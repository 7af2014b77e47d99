// The bracket round every write to the database: the current database thread is stopped and blocked, and the active
// frame shows that it is busy.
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
    ~DbUpdateScope() { EndDbUpdate(m_blockedHere, m_noBusyCallback); }

    explicit operator bool() const { return m_mayWrite; }

private:
    bool m_noBusyCallback;
    bool m_blockedHere;
    bool m_mayWrite;
};
