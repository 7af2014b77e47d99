#include "editor/dbupdate/UpdateProtocol.h"

#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "platform/database/DBThrd.h"

namespace {

// The window that was active when the block began; another may be by the time it ends.
HWND BusyWindowHandle = nullptr;

bool ShowBusyInFrameOf(HWND window, bool busy) {
    CWnd* object = ::IsWindow(window) ? CWnd::FromHandle(window) : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (object && !frame) frame = object->GetParentFrame();
    if (auto* varoFrame = dynamic_cast<CVAROFrame*>(frame)) varoFrame->ShowBusy(busy);
    return frame != nullptr;
}

int __stdcall OnDbThreadBlocked() {
    const HWND active = ::GetActiveWindow();
    BusyWindowHandle = ShowBusyInFrameOf(active, true) ? active : nullptr;
    return BusyWindowHandle != nullptr;
}

int __stdcall OnDbThreadUnblocked() {
    return ShowBusyInFrameOf(BusyWindowHandle, false);
}

}  // namespace

bool BeginDbUpdate(bool noBusyCallback) {
    if (!CurrentDbThread || CurrentDbThread->IsThreadBlocked()) return false;
    CurrentDbThread->StopThreadSynchronous();
    CurrentDbThread->BlockThread(noBusyCallback ? nullptr : OnDbThreadBlocked);
    return true;
}

void EndDbUpdate(bool blockedHere, bool noBusyCallback) {
    if (blockedHere && CurrentDbThread) CurrentDbThread->UnblockThread(noBusyCallback ? nullptr : OnDbThreadUnblocked);
}
