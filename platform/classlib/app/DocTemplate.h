// Makes documents of one class, each with a top-level frame and a view.
#pragma once

#include <vector>

#include "platform/classlib/app/CreateContext.h"
#include "platform/classlib/core/String.h"

class CFrameWnd;

class CMultiDocTemplate : public CObject {
public:
    // The id names the frame's menu, accelerators, icon and title.
    CMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;

    // A new document in a frame of its own, or null. Documents are not kept in files, so a path is refused.
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE);
    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* document);
    // The frame may be one of another template.
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);

    UINT GetResourceId() const { return m_resourceId; }
    std::vector<CDocument*> GetDocuments() const { return m_documents; }

private:
    friend class CDocument;

    UINT m_resourceId;
    const CRuntimeClass* m_documentClass;
    const CRuntimeClass* m_frameClass;
    const CRuntimeClass* m_viewClass;
    HINSTANCE m_module;
    std::vector<CDocument*> m_documents;
};
