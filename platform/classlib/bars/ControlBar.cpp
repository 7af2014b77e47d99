#include "platform/classlib/bars/ControlBar.h"

#include <cstdlib>

#include "platform/classlib/bars/FloatingFrame.h"
#include "platform/classlib/windows/PointerTracker.h"

namespace {

constexpr DWORD kBarStyleMask = 0xFFFF;

// Where the pointer holds a floating frame that it has just pulled off: in the caption.
const CSize kCaptionGrip(12, 8);

}  // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

CControlBar::~CControlBar() {
    LeaveFrame();
}

BOOL CControlBar::CreateBar(const char* className, DWORD style, DWORD controlStyle, CWnd* parent, UINT id) {
    m_barStyle = style & kBarStyleMask;
    if (!CWnd::Create(className, nullptr, (style & ~kBarStyleMask) | controlStyle | WS_CLIPSIBLINGS, CRect(), parent,
                      id)) {
        return FALSE;
    }
    m_homeFrame = GetParentFrame();
    if (m_homeFrame) m_homeFrame->m_bars.push_back(this);
    return TRUE;
}

void CControlBar::OnHandleChanged() {
    if (!m_hWnd) LeaveFrame();
}

void CControlBar::LeaveFrame() {
    if (m_homeFrame) std::erase(m_homeFrame->m_bars, this);
    m_homeFrame = nullptr;
}

bool CControlBar::IsFloating() const {
    return dynamic_cast<CFloatingFrame*>(GetDockingFrame()) != nullptr;
}

LRESULT CControlBar::OnIdleUpdate(WPARAM wParam, LPARAM) {
    if (m_homeFrame && IsVisible()) OnUpdateCmdUI(*m_homeFrame, wParam && m_homeFrame->m_bAutoMenuEnable);
    return 0;
}

void CControlBar::TrackDrag(CPoint screenStart) {
    if (!m_homeFrame || !m_dockSides) return;
    const CSize grip = IsFloating() ? screenStart - GetDockingFrame()->GetWindowRect().TopLeft() : kCaptionGrip;
    // The frame holds the capture, because the bar changes parents on the way.
    classlib::PointerTracker tracker(m_homeFrame->m_hWnd);
    bool moved = false;
    while (const std::optional<MSG> input = tracker.Next()) {
        const CSize distance = CPoint(input->pt) - screenStart;
        moved = moved || std::abs(distance.cx) > ::GetSystemMetrics(SM_CXDRAG) ||
                std::abs(distance.cy) > ::GetSystemMetrics(SM_CYDRAG);
        if (moved) DragTo(input->pt, grip);
        if (input->message == WM_LBUTTONUP) break;
    }
}

void CControlBar::DragTo(CPoint screenPoint, CSize grip) {
    const bool keepFloating = ::GetKeyState(VK_CONTROL) < 0;
    const UINT dockBarId = keepFloating ? 0 : m_homeFrame->DockBarIdAt(screenPoint, m_dockSides);
    if (dockBarId == 0) {
        m_homeFrame->FloatControlBar(this, screenPoint - grip);
    } else if (IsFloating() || dockBarId != m_lastDockBarId) {
        m_homeFrame->DockControlBar(this, dockBarId);
    }
}

void CControlBar::ToggleDocking() {
    if (!m_homeFrame || !m_dockSides) return;
    if (IsFloating()) {
        m_homeFrame->DockControlBar(this, m_lastDockBarId);
    } else {
        m_homeFrame->FloatControlBar(this, GetWindowRect().TopLeft() + kCaptionGrip);
    }
}
