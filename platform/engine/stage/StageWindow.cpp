#include "platform/engine/stage/StageWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/DisplayList.h"
#include "platform/engine/stage/KFScrnmgr.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

void UsePalette(HDC dc, HPALETTE palette) {
    if (!palette || !(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE)) return;
    SelectPalette(dc, palette, /*background=*/FALSE);
    RealizePalette(dc);
}

void PaintPage(HDC dc, KFScrnmgr& screen, const RECT& area) {
    const win::SavedDC saved(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (const DisplayItem& item : BuildDisplayList(screen, area)) {
        std::optional<win::SavedDC> unclipped;
        if (item.clipped) {
            unclipped.emplace(dc);
            IntersectClipRect(dc, item.shown.left, item.shown.top, item.shown.right, item.shown.bottom);
        }
        item.object->Paint(dc);
    }
}

}  // namespace

StageWindow::StageWindow(KFScrnmgr& screen) : m_screen(screen), m_mouse(screen) {
    SetWindowSubclass(screen.Window(), Procedure, kSubclassId, 0);
}

StageWindow::~StageWindow() {
    RemoveWindowSubclass(m_screen.Window(), Procedure, kSubclassId);
}

LRESULT CALLBACK StageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, Procedure, kSubclassId);
    try {
        KFScrnmgr* screen = GetScreenManager(window);
        if (screen && screen->Stage().OnMessage(message, wParam, lParam)) {
            return message == WM_ERASEBKGND || message == WM_SETCURSOR;
        }
    } catch (const std::exception&) {
        // The window's own procedure still gets the message, which also ends a failed paint.
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

bool StageWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return true;
        case WM_PAINT: {
            const RECT area = win::PaintDC(m_screen.Window()).Area();
            Repaint(&area);
            return true;
        }
        case WM_KEYDOWN:
            if (wParam != VK_ESCAPE || !m_screen.IsRunMode() || m_screen.Host() != HostKind::Shell) return false;
            m_screen.NotifyPageChange({.text = m_screen.PageName().c_str()}, PageChange::Stop);
            return true;
        default:
            return m_mouse.OnMessage(message, wParam, lParam);
    }
}

void StageWindow::Repaint(const RECT* area) {
    RECT painted;
    if (GetInstanceManager().starting || !GetClientRect(m_screen.Window(), &painted)) return;
    if (area && !IntersectRect(&painted, &painted, area)) return;
    Render(win::ClientDC(m_screen.Window()), painted);
    if (const PaintHook hook = m_screen.CurrentGroup()->GetPaintHook()) hook(&painted);
}

bool StageWindow::PrepareBuffer(HDC dc, SIZE size) {
    if (!m_buffer || size.cx > m_bufferSize.cx || size.cy > m_bufferSize.cy) {
        m_bufferSize = {std::max(size.cx, m_bufferSize.cx), std::max(size.cy, m_bufferSize.cy)};
        m_buffer.Reset(CreateCompatibleBitmap(dc, m_bufferSize.cx, m_bufferSize.cy));
    }
    return static_cast<bool>(m_buffer);
}

void StageWindow::Render(HDC dc, const RECT& area) {
    const win::SavedDC saved(dc);
    UsePalette(dc, m_screen.CurrentPalette());
    // Short of memory, a flickering page is better than none.
    if (!PrepareBuffer(dc, {area.right, area.bottom})) return PaintPage(dc, m_screen, area);

    const win::UniqueDC memory(CreateCompatibleDC(dc));
    const win::Selected buffer(memory.Get(), m_buffer.Get());
    UsePalette(memory.Get(), m_screen.CurrentPalette());
    PaintPage(memory.Get(), m_screen, area);
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory.Get(), area.left, area.top,
           SRCCOPY);
}
