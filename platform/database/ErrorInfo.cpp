/*
 * Keeps a heap copy of the latest failure in a fiber-local slot, so that one thread's errors never
 * overwrite another's. Setting copies into it, reading gives a pointer to it, and throwing raises
 * a copy.
 */
#include "platform/database/ErrorInfo.h"

#include <windows.h>

namespace {

// Fiber-local storage, because MinGW frees a thread_local before it runs its destructor.
class LastError {
public:
    LastError() : m_slot(FlsAlloc(&Free)) {}
    ~LastError() { FlsFree(m_slot); }

    ErrorInfo* Get() const { return static_cast<ErrorInfo*>(FlsGetValue(m_slot)); }
    void Set(const ErrorInfo& error) const {
        // Later errors are assigned into the same object, so a pointer from HLI_GetErrorInfo stays
        // valid but then shows the newer failure.
        if (ErrorInfo* last = Get()) {
            *last = error;
        } else {
            FlsSetValue(m_slot, new ErrorInfo(error));
        }
    }

private:
    static void WINAPI Free(void* error) { delete static_cast<ErrorInfo*>(error); }

    DWORD m_slot;
};

const LastError lastError;

}  // namespace

const ErrorInfo* HLI_GetErrorInfo() {
    return lastError.Get();
}

void HLI_SetErrorInfo(const ErrorInfo& error) {
    lastError.Set(error);
}

void HLI_ThrowLastError() {
    const ErrorInfo* error = lastError.Get();
    throw error ? *error : ErrorInfo("The database call failed.");
}
