#include "platform/methodeditor/MethodEditor.h"

#include "platform/methodeditor/MethodWindow.h"

using methodeditor::MethodWindow;

void VMethodEditorCreate(HWND frame, MethodEditorInfo* info) {
    methodeditor::MethodRecord record(info);
    if (!record) return;
    ModuleStateGuard moduleState;
    for (MethodWindow* window : MethodWindow::All()) {
        if (window->Shows(record->method)) return window->Raise();
    }
    (new MethodWindow(std::move(record)))->Open(frame);
}

void VMethodEditorDestroy() {
    for (MethodWindow* window : MethodWindow::All()) {
        if (CWnd::IsLive(window)) window->DestroyWindow();
    }
}
