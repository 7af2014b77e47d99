/*
 * Puts a prefix before the document's title and passes the file-close command on to the inspector
 * frame around its first view.
 */
#include "editor/inspector/InspectorDoc.h"

#include "editor/inspector/InspectorFrame.h"
#include "platform/classlib/ResourceIds.h"

IMPLEMENT_DYNCREATE(VAROObjD, CDocument)

BEGIN_MESSAGE_MAP(VAROObjD, CDocument)
    ON_COMMAND(ID_FILE_CLOSE, OnCloseWindow)
END_MESSAGE_MAP()

void VAROObjD::SetTitle(const char* title) {
    CDocument::SetTitle("  Root Class : " + CString(title));
}

void VAROObjD::OnCloseWindow() {
    const std::vector<CView*> views = GetViews();
    // With no view left, or no inspector around it, the command does nothing.
    if (VAROObjW* frame = views.empty() ? nullptr : InspectorOf(*views.front())) frame->OnClose();
}
