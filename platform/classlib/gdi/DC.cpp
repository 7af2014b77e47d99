/*
 * Obtains device contexts for memory, windows and painting. Only CreateCompatibleDC sets m_owned,
 * so for the other kinds the base destructor merely clears the handle, after the derived
 * destructor has given the context back.
 */
#include "platform/classlib/gdi/DC.h"

#include "platform/classlib/windows/Wnd.h"

BOOL CDC::CreateCompatibleDC(HDC like) {
    DeleteDC();
    m_hDC = ::CreateCompatibleDC(like);
    m_owned = m_hDC != nullptr;
    return m_owned;
}

void CDC::DeleteDC() {
    if (std::exchange(m_owned, false)) ::DeleteDC(m_hDC);
    m_hDC = nullptr;
}

void CDC::DPtoLP(RECT* rect) const {
    // The corners are not put in order afterwards: in a mapping mode whose y axis points up, top
    // comes out greater than bottom.
    POINT corners[] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    DPtoLP(corners, 2);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

CSize CDC::GetTextExtent(const CString& text) const {
    CSize size;
    ::GetTextExtentPoint32(m_hDC, text, text.GetLength(), &size);
    return size;
}

CClientDC::CClientDC(const CWnd* window) : m_window(window ? window->m_hWnd : nullptr) {
    m_hDC = ::GetDC(m_window);
}

CPaintDC::CPaintDC(const CWnd* window) : m_window(window->m_hWnd) {
    m_hDC = ::BeginPaint(m_window, &m_ps);
}
