/*
 * Shrinks the owner window to its bare frame and later restores it. The size measured just before
 * shrinking is the one record of the full size, and both the restore and the size query read it.
 * Rolling acts only once the button has a window; until then just the flag counts, and creation
 * acts on it.
 */
#include "platform/windowtools/RollUp.h"

#include <algorithm>

#include "platform/windowtools/Drawing.h"

namespace {

SIZE WindowSize(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

bool CRollUp::Create(HINSTANCE instance, HWND owner) {
    if (!CCaptionButton::Create(instance, owner)) return false;
    if (m_rolledUp) Shrink();
    return true;
}

void CRollUp::RollUp() {
    // A second Shrink would measure the window already shrunk and lose the full height.
    if (m_hWnd && !m_rolledUp) Shrink();
}

void CRollUp::Shrink() {
    m_unrolledSize = WindowSize(Owner());
    m_rolledUp = true;
    ResizeOwner(RolledHeight());
}

void CRollUp::RollDown() {
    if (!m_hWnd || !m_rolledUp) return;
    // Cleared before the resize, so code that runs during it already sees the owner as unrolled.
    m_rolledUp = false;
    ResizeOwner(m_unrolledSize.cy);
}

void CRollUp::ResizeOwner(int height) {
    const win::ScopedValue rolling(m_rolling, true);
    // Unannounced, or the system would apply its minimum height, which is more than a small caption's.
    SetWindowPos(Owner(), nullptr, 0, 0, m_unrolledSize.cx, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

int CRollUp::RolledHeight() const {
    RECT frame{};
    // An empty client area grows by the frame alone: a top of -26 and a bottom of 3 give a height
    // of 29.
    AdjustWindowRectEx(&frame, GetWindowLongA(Owner(), GWL_STYLE), /*bMenu=*/FALSE,
                       GetWindowLongA(Owner(), GWL_EXSTYLE));
    return frame.bottom - frame.top;
}

void CRollUp::GetMinMaxInfo(MINMAXINFO* info) const {
    if (m_hWnd && m_rolledUp) info->ptMinTrackSize = info->ptMaxTrackSize = {m_unrolledSize.cx, RolledHeight()};
}

SIZE CRollUp::GetOwnerSize() const {
    return m_rolledUp || !m_hWnd ? m_unrolledSize : WindowSize(Owner());
}

// A triangle that points the way the owner's bottom edge will go.
void CRollUp::Paint(HDC dc, const RECT& face) {
    // A 12 by 10 face gets 5 rows. Rolled up, they are 9, 7, 5, 3 and 1 pixels wide from the top,
    // so the tip points down.
    const int rows = std::max<int>(2, std::min(face.right - face.left, face.bottom - face.top) / 2);
    const int middle = (face.left + face.right - 1) / 2;
    const int top = (face.top + face.bottom - rows) / 2;
    for (int row = 0; row < rows; ++row) {
        const int reach = m_rolledUp ? rows - 1 - row : row;
        windowtools::FillWithSystemColor(dc, {middle - reach, top + row, middle + reach + 1, top + row + 1},
                                         COLOR_BTNTEXT);
    }
}

void CRollUp::OnClick() {
    m_rolledUp ? RollDown() : RollUp();
}
