// A view onto a picture that may be larger than the window, with scroll bars when it is.
#pragma once

#include "platform/classlib/views/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)

    // Sizes are pixels, so the mapping mode is MM_TEXT. A page or line of zero is derived from the window's size.
    void SetScrollSizes(int mapMode, SIZE total, SIZE page = {}, SIZE line = {});
    CSize GetTotalSize() const { return m_total; }
    CPoint GetScrollPosition() const { return m_position; }

    // Moves the origin by the scroll position.
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    BOOL OnScroll(UINT code, UINT position, BOOL doScroll = TRUE) override;
    BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;

protected:
    void OnSize(UINT type, int width, int height);
    void OnHScroll(UINT code, UINT position, CWnd* bar);
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void UpdateBars();
    CPoint Clamp(CPoint position) const;
    int ScrollDistance(int bar, BYTE code, UINT position) const;
    UINT TrackPosition(int bar, UINT code, UINT position) const;

    CSize m_total;
    CSize m_page;
    CSize m_line;
    CPoint m_position;
    bool m_updatingBars = false;
};
