// A child window that shows a document: updates, activation, drawing, scrolling hooks and printing.
#pragma once

#include "platform/classlib/app/Document.h"
#include "platform/classlib/views/PrintInfo.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/classlib/windows/Wnd.h"

inline constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;
// In a code for OnScroll: no scrolling in that direction.
inline constexpr BYTE kNoScroll = 0xFF;

// Made with new; it frees itself when its window has gone. Created with a context, it joins the context's document.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    bool RouteCommand(classlib::RoutedMessage& message) override;

    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*object*/) { Invalidate(); }
    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);
    virtual void OnDraw(CDC* dc) = 0;
    // When printing a job of unknown length, it ends the job after the first page unless overridden.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

    // The code's low byte is a horizontal SB_ code and its high byte a vertical one. Both return whether the view
    // scrolled or, without `doScroll`, whether it could. A drag that rests near an edge calls OnScroll.
    virtual BOOL OnScroll(UINT /*code*/, UINT /*position*/, BOOL /*doScroll*/ = TRUE) { return FALSE; }
    virtual BOOL OnScrollBy(CSize /*distance*/, BOOL /*doScroll*/ = TRUE) { return FALSE; }

    // The print command: OnPreparePrinting, then the pages as one job named after the application.
    void OnFilePrint();
    // OnBeginPrinting, OnPrint for each page and OnEndPrinting on any device. False when a printer fails.
    bool PrintPages(CDC& dc, CPrintInfo& info);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override { delete this; }

    virtual BOOL OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
    // Shows the print dialog.
    BOOL DoPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}
    virtual void OnPrint(CDC* dc, CPrintInfo* /*info*/) { OnDraw(dc); }
    virtual void OnEndPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}

    int OnCreate(CREATESTRUCT* cs);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* top, UINT hitTest, UINT message);

    void JoinDocument(const CCreateContext* context);
    void OnHandleChanged() override;

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
    friend class CFrameWnd;

    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    void Deactivate();
    bool HasFocusInOwnControl() const;
    bool PrintEachPage(CDC& dc, CPrintInfo& info, bool toPrinter);

    CFrameWnd* m_frame = nullptr;  // The frame that made this its active view last.
};
