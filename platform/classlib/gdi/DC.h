// Device contexts. Each converts to its HDC, so the Windows functions and the scopes of platform/win take it as it is.
#pragma once

#include <windows.h>

#include "platform/classlib/core/Geometry.h"
#include "platform/classlib/core/String.h"
#include "platform/classlib/gdi/GdiObjects.h"

class CWnd;

class CDC {
public:
    CDC() = default;
    // Draws on a context that stays its owner's.
    explicit CDC(HDC dc) : m_hDC(dc) {}
    ~CDC() { DeleteDC(); }
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context that this object owns. Null stands for the screen.
    BOOL CreateCompatibleDC(HDC like);
    void DeleteDC();

    operator HDC() const { return m_hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

    // These return what was selected before.
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    HPALETTE SelectPalette(HPALETTE palette, BOOL background) { return ::SelectPalette(m_hDC, palette, background); }
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }

    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    UINT SetTextAlign(UINT alignment) { return ::SetTextAlign(m_hDC, alignment); }
    void SetViewportOrg(int x, int y) { ::SetViewportOrgEx(m_hDC, x, y, nullptr); }
    void DPtoLP(POINT* points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }
    void DPtoLP(RECT* rect) const;

    BOOL TextOut(int x, int y, const CString& text) { return ::TextOut(m_hDC, x, y, text, text.GetLength()); }
    int DrawText(const CString& text, RECT* rect, UINT format) {
        return ::DrawText(m_hDC, text, text.GetLength(), rect, format);
    }
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }

    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    void FillRect(const RECT* rect, HBRUSH brush) { ::FillRect(m_hDC, rect, brush); }
    void FillSolidRect(const RECT* rect, COLORREF color) { FillRect(rect, CBrush(color)); }
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }

    HDC m_hDC = nullptr;
    BOOL m_bPrinting = FALSE;

private:
    bool m_owned = false;
};

// The client area of a window, or with null the screen.
class CClientDC : public CDC {
public:
    explicit CClientDC(const CWnd* window);
    ~CClientDC() { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

// For a WM_PAINT handler.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC() { ::EndPaint(m_window, &m_ps); }

    PAINTSTRUCT m_ps{};

private:
    HWND m_window;
};
