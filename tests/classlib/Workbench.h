// A small application for the tests: a frame with bars and a splitter that holds a tree and a form.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/classlib/app/DocTemplate.h"
#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/bars/StatusBar.h"
#include "platform/classlib/bars/ToolBar.h"
#include "platform/classlib/views/FormView.h"
#include "platform/classlib/views/TreeView.h"
#include "platform/classlib/windows/SplitterWnd.h"
#include "tests/classlib/TestIds.h"
#include "tests/support/Desktop.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

namespace workbench {

// What the objects below have been told, in order.
inline test::Texts events;
inline test::Texts TakeEvents() {
    return std::exchange(events, {});
}

// The state of ID_SWITCHED.
inline bool switchedOn = true;

class App : public CWinApp {
public:
    App() : CWinApp("Workbench App") {}
    void WinHelp(DWORD_PTR data, UINT) override { events.push_back("help " + std::to_string(data)); }

private:
    void OnRange(UINT id) { events.push_back("app " + std::to_string(id - ID_RANGE_FIRST)); }
    DECLARE_MESSAGE_MAP()
};

class Document : public CDocument {
    DECLARE_DYNCREATE(Document)
    ~Document() override { events.push_back("document freed"); }

private:
    void OnRange(UINT id) { events.push_back("document " + std::to_string(id - ID_RANGE_FIRST)); }
    DECLARE_MESSAGE_MAP()
};

class Tree : public CTreeView {
    DECLARE_DYNCREATE(Tree)
    ~Tree() override { events.push_back("tree freed"); }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { events.push_back("tree update " + std::to_string(hint)); }

    // The menu item that the pointer rests on, as the frame passes it on.
    std::atomic<UINT> m_menuItem = 0;

private:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnMenuSelect(UINT id, UINT, HMENU) { m_menuItem = id; }
    void OnRange(UINT id) { events.push_back("tree " + std::to_string(id - ID_RANGE_FIRST)); }
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnBeginLabelEdit(NMHDR*, LRESULT* result) { *result = 42; }
    DECLARE_MESSAGE_MAP()
};

class Form : public CFormView {
    DECLARE_DYNCREATE(Form)
    Form() : CFormView(IDD_FORM) {}
    ~Form() override { events.push_back("form freed"); }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { events.push_back("form update " + std::to_string(hint)); }

    CEdit m_nameEdit;
    CString m_name = "Ada";

private:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnNameChanged() { events.push_back("name changed"); }
    DECLARE_MESSAGE_MAP()
};

// Paints its owner-drawn panes red.
class StatusBar : public CStatusBar {
    void DrawItem(DRAWITEMSTRUCT* item) override { CDC(item->hDC).FillSolidRect(&item->rcItem, RGB(255, 0, 0)); }
};

class Frame : public CFrameWnd {
    DECLARE_DYNCREATE(Frame)
    ~Frame() override { events.push_back("frame freed"); }
    BOOL DestroyWindow() override { return !m_refuseToClose && CFrameWnd::DestroyWindow(); }

    CSplitterWnd m_splitter;
    CToolBar m_toolBar;
    StatusBar m_statusBar;
    bool m_refuseToClose = false;

private:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(CREATESTRUCT*, CCreateContext* context) override;
    int OnCreate(CREATESTRUCT* cs);
    void OnRange(UINT id) { events.push_back("frame " + std::to_string(id - ID_RANGE_FIRST)); }
    void OnRouted() { events.push_back("routed"); }
    void OnSwitched() { events.push_back("switched"); }
    void OnUpdateSwitched(CCmdUI* ui);
    void OnUpdateNothing(CCmdUI*) {}
    void OnThrow() { throw std::runtime_error("Out of order"); }
    DECLARE_MESSAGE_MAP()
};

class Workbench : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Another document in a frame of its own.
    Frame* Open();
    static Tree* TreeOf(Frame* frame) { return static_cast<Tree*>(frame->m_splitter.GetPane(0, 0)); }
    static Form* FormOf(Frame* frame) { return static_cast<Form*>(frame->m_splitter.GetPane(0, 1)); }
    static POINT CentreOf(const CWnd* window) { return window->GetWindowRect().CenterPoint(); }
    POINT ButtonPoint(UINT command) const;

    App m_app;
    CMultiDocTemplate* m_template = nullptr;
    Frame* m_frame = nullptr;
    test::Texts m_openingEvents;
};

}  // namespace workbench
