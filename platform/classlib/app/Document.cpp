#include "platform/classlib/app/Document.h"

#include <algorithm>

#include "platform/classlib/app/DocTemplate.h"
#include "platform/classlib/views/View.h"
#include "platform/win/Handles.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    for (CView* view : m_views) view->m_pDocument = nullptr;
    if (m_template) std::erase(m_template->m_documents, this);
}

void CDocument::SetTitle(const char* title) {
    m_title = title;
    for (CFrameWnd* frame : GetFrames()) frame->UpdateFrameTitleForDocument(m_title);
}

void CDocument::AddView(CView* view) {
    if (view->m_pDocument == this) return;
    if (view->m_pDocument) view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    if (std::erase(m_views, view) == 0) return;
    view->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete && !m_closing) OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* object) {
    const CallScope scope(*this);
    for (CView* view : GetViews()) {
        // An earlier view's update may have replaced this one.
        if (view == sender || std::ranges::find(m_views, view) == m_views.end()) continue;
        const CallScope viewScope(*view, view->m_hWnd);
        view->OnUpdate(sender, hint, object);
    }
}

void CDocument::OnCloseDocument() {
    if (m_closing) return;
    const CallScope scope(*this);
    const win::ScopedValue closing(m_closing, true);
    for (CFrameWnd* frame : GetFrames()) {
        if (CWnd::IsLive(frame)) frame->DestroyWindow();
    }
    // Views are left when a frame has refused to go.
    if (m_views.empty() && m_bAutoDelete) ReleaseWhenUnused();
}

void CDocument::OnFileClose() {
    for (CFrameWnd* frame : GetFrames()) {
        if (!CanCloseFrame(frame)) return;
    }
    OnCloseDocument();
}

std::vector<CFrameWnd*> CDocument::GetFrames() const {
    std::vector<CFrameWnd*> frames;
    for (const CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::ranges::find(frames, frame) == frames.end()) frames.push_back(frame);
    }
    return frames;
}
