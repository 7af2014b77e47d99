// The data behind a frame's views.
#pragma once

#include <vector>

#include "platform/classlib/app/CmdTarget.h"
#include "platform/classlib/core/String.h"

class CArchive;
class CFrameWnd;
class CMultiDocTemplate;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

    ~CDocument() override;

    const CString& GetTitle() const { return m_title; }
    // Also retitles the frames that show the document.
    virtual void SetTitle(const char* title);

    // In order of creation. A copy, so that views may come and go during a walk.
    std::vector<CView*> GetViews() const { return m_views; }
    void AddView(CView* view);
    void RemoveView(CView* view);
    // Calls OnUpdate of every view but the sender. The object is only handed on, so it may be any value.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* object = nullptr);

    virtual BOOL OnNewDocument() { return TRUE; }
    virtual void Serialize(CArchive& /*archive*/) {}
    virtual BOOL CanCloseFrame(CFrameWnd* /*frame*/) { return TRUE; }
    // Destroys the document's frames, and then frees it when m_bAutoDelete is set.
    virtual void OnCloseDocument();

    // When set, the document closes with its last view.
    BOOL m_bAutoDelete = TRUE;

protected:
    void OnFinalRelease() override { delete this; }
    void OnFileClose();

    DECLARE_MESSAGE_MAP()

private:
    friend class CMultiDocTemplate;

    std::vector<CFrameWnd*> GetFrames() const;

    CString m_title;
    std::vector<CView*> m_views;
    CMultiDocTemplate* m_template = nullptr;
    bool m_closing = false;
};
