#include "shell/app/MessageLoop.h"

#include <string>

#include "platform/win/Text.h"
#include "shell/ShellResource.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/window/Commands.h"

namespace shell {
namespace {

bool IsKeyDown(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

// The windows of the editor library have accelerators of their own.
bool IsForeignKey(const MSG& message) {
    if (!IsKeyDown(message)) return false;
    HWND top = message.hwnd;
    while (HWND parent = GetParent(top)) top = parent;
    return win::WindowClassName(top).find("Afx") != std::string::npos;
}

// An edit control does not understand the clipboard commands; the main window turns them into its messages.
HWND AcceleratorTarget(const MSG& message) {
    const bool clipboardKey = message.wParam == 'X' || message.wParam == 'C' || message.wParam == 'V';
    return IsKeyDown(message) && clipboardKey && FocusedEdit() ? App().m_hMainWnd : message.hwnd;
}

bool OfferToDialog(HWND dialog, MSG& message) {
    return dialog && IsDialogMessageW(dialog, &message);
}

}  // namespace

int RunMessageLoop() {
    MSG message{};
    // Wide, since a narrow GetMessage hands a typed letter that the code page lacks over as its look-alike, "L" for
    // "\u0141", to every window: the wide ones, such as the fields of the editor's forms, would hold that.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchShellMessage(message);
    return static_cast<int>(message.wParam);
}

void DispatchShellMessage(MSG& message) {
    const CDTApp& app = App();
    if (!app.m_bRunning && !IsForeignKey(message) &&
        TranslateAcceleratorW(AcceleratorTarget(message), app.m_hAccel, &message)) {
        return;
    }
    if (RouteDialogMessage(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool RouteDialogMessage(MSG& message) {
    const CDTApp& app = App();
    if (app.m_pDebug->m_hWnd && app.m_pDebug->IsInStepWait()) {
        if (OfferToDialog(app.m_pDebug->m_hWnd, message) || message.message != WM_PAINT) return true;
    }
    return OfferToDialog(app.m_hChildDialog, message) || OfferToDialog(ModalDialog::WindowOf(IDD_PAGE_SIZE), message) ||
           OfferToDialog(app.m_pBehavior->m_hWnd, message) ||
           OfferToDialog(app.m_pBehavior->GetSelectorWindow(), message);
}

}  // namespace shell
