#include "platform/classlib/app/DocTemplate.h"

#include "platform/classlib/app/Document.h"
#include "platform/classlib/windows/FrameWnd.h"

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                     const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_resourceId(resourceId),
      m_documentClass(documentClass),
      m_frameClass(frameClass),
      m_viewClass(viewClass),
      m_module(AfxGetResourceHandle()) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    for (CDocument* document : m_documents) document->m_template = nullptr;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    const ModuleStateGuard moduleState(m_module);
    CDocument* document = path ? nullptr : CreateNewDocument();
    if (!document) return nullptr;

    const CallScope scope(*document);
    CFrameWnd* frame = CreateNewFrame(document);
    if (frame) {
        document->SetTitle(CString::FromResource(AFX_IDS_UNTITLED));
    } else {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_WINDOW);
    }
    if (!frame || !document->OnNewDocument()) {
        if (frame) frame->DestroyWindow();
        document->ReleaseWhenUnused();
        return nullptr;
    }
    InitialUpdateFrame(frame, document, makeVisible);
    return CWnd::IsLive(frame) ? document : nullptr;
}

CDocument* CMultiDocTemplate::CreateNewDocument() {
    CDocument* document = CreateObjectAs<CDocument>(m_documentClass);
    if (!document) return nullptr;
    document->m_template = this;
    m_documents.push_back(document);
    return document;
}

CFrameWnd* CMultiDocTemplate::CreateNewFrame(CDocument* document) {
    const ModuleStateGuard moduleState(m_module);
    CCreateContext context{m_viewClass, document, this};
    CFrameWnd* frame = CreateObjectAs<CFrameWnd>(m_frameClass);
    return frame && frame->LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context) ? frame
                                                                                                            : nullptr;
}

void CMultiDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible) {
    frame->InitialUpdateFrame(document, makeVisible);
}
