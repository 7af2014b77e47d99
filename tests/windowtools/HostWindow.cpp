#include "tests/windowtools/HostWindow.h"

#include <utility>

#include "platform/windowtools/PhylumSelector.h"
#include "platform/windowtools/WindowClass.h"
#include "tests/support/Desktop.h"

namespace {

constexpr char kHostClass[] = "WindowToolsHost";

}  // namespace

HostWindow::HostWindow(DWORD exStyle) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterPhylumSelector(instance);
    windowtools::RegisterWindowClass(instance, kHostClass, WindowProc, 0);
    m_window.Reset(CreateWindowExA(exStyle, kHostClass, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 420, 320,
                                   nullptr, nullptr, instance, nullptr));
    SetWindowLongPtrA(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    test::Activate(Handle());
}

KFTree& HostWindow::AddTree(DWORD style) {
    const HWND tree = CreateWindowA(TREE_CONTROL_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, 0, 0, 300,
                                    200, Handle(), nullptr, nullptr, nullptr);
    TakeNotices();
    return *KFTree::FromWindow(tree);
}

std::vector<TreeNotice> HostWindow::TakeNotices() {
    return std::exchange(m_notices, {});
}

LRESULT CALLBACK HostWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (host && message == WM_VKEYTOITEM) {
        host->keys.push_back(LOWORD(wParam));
        return host->keyAnswer;
    }
    if (!host || message != WM_COMMAND) return DefWindowProcA(window, message, wParam, lParam);
    if (!lParam) {
        host->accelerators.push_back(LOWORD(wParam));
        return 0;
    }
    const auto notice = static_cast<TreeNotice>(HIWORD(wParam));
    host->m_notices.push_back(notice);
    if (host->onNotice) host->onNotice(notice);
    return 0;
}
