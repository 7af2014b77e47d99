// A top-level window that lays out its bars round a view or splitter, and routes commands and their states.
#pragma once

#include <memory>
#include <vector>

#include "platform/classlib/windows/Wnd.h"

class CControlBar;
class CDockBar;
class CDocument;
class CView;

// Frame styles: the caption shows the document's title, and shows it before the frame's own.
inline constexpr DWORD FWS_ADDTOTITLE = 0x8000;
inline constexpr DWORD FWS_PREFIXTITLE = 0x4000;

// Made with new; it frees itself when its window has gone.
class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

    CFrameWnd();
    ~CFrameWnd() override;

    // The id names the menu, accelerators, icon and title. On failure the object is gone.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    // Gives every view its initial update, and activates the first one if none is active.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    // Shows the frame, restores it if it is minimised and brings it to the front.
    virtual void ActivateFrame(int showCommand = -1);
    virtual void RecalcLayout();

    CView* GetActiveView() const { return m_activeView; }
    // With `notify` the view is told, and takes the focus if the frame has it.
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Offers the command to the active view, its document, this frame and the application, in that order.
    bool RouteCommand(classlib::RoutedMessage& message) override;
    BOOL PreTranslateMessage(MSG* message) override;

    // The frame's own title, without a document's.
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const char* title) { m_strTitle = title; }
    void UpdateFrameTitleForDocument(const char* documentTitle);

    // Shows a text in the status bar, or the prompt of a command or string id.
    void SetMessageText(const char* text);
    void SetMessageText(UINT id);

    // `sides` is a set of CBRS_ALIGN_ flags.
    void EnableDocking(DWORD sides);
    // Without the id of a dock bar, the bar goes to the side that its style names.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0);
    void FloatControlBar(CControlBar* bar, CPoint screenPoint);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delayLayout = FALSE);
    CControlBar* GetControlBar(UINT id) const;

    // Waits for a click or a menu choice and shows help on it.
    void OnContextHelp();
    void OnHelp();

    HACCEL m_hAccelTable = nullptr;
    // Whether items without a handler are greyed.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Runs in WM_CREATE. By default it creates the context's view.
    virtual BOOL OnCreateClient(CREATESTRUCT* cs, CCreateContext* context);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override { delete this; }

    int OnCreate(CREATESTRUCT* cs);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnSetFocus(CWnd* previous);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnInitMenuPopup(CMenu* menu, UINT index, BOOL systemMenu);
    // Shows the item's prompt, and passes the message to the active view.
    void OnMenuSelect(UINT id, UINT flags, HMENU menu);
    BOOL OnHelpInfo(HELPINFO* info);

    CString m_strTitle;

    DECLARE_MESSAGE_MAP()

private:
    friend class CControlBar;

    void MoveBar(CControlBar& bar, CWnd& newParent);
    UINT DockBarIdAt(CPoint screenPoint, DWORD sides) const;
    void OnToggleBar(UINT id);
    void OnUpdateToggleBar(CCmdUI* ui);
    void OnUpdateKeyIndicator(CCmdUI* ui);
    void OnFileClose();
    void OnPrintActiveView();
    LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);
    void ShowHelpAt(CPoint screenPoint);

    UINT m_resourceId = 0;
    CView* m_activeView = nullptr;
    std::vector<CControlBar*> m_bars;
    std::vector<std::unique_ptr<CDockBar>> m_dockBars;
    bool m_inLayout = false;
    bool m_inHelpMode = false;
    bool m_passingMenuSelect = false;
};
