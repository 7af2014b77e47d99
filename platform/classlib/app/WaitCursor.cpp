#include "platform/classlib/app/WaitCursor.h"

#include <windows.h>

namespace {

thread_local int depth = 0;
thread_local HCURSOR cursorBefore = nullptr;

}  // namespace

CWaitCursor::CWaitCursor() {
    if (depth++ == 0) cursorBefore = ::GetCursor();
    Restore();
}

CWaitCursor::~CWaitCursor() {
    if (--depth == 0) ::SetCursor(cursorBefore);
}

void CWaitCursor::Restore() {
    ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}
