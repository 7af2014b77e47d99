// Shows a picture in an inspector's right pane. It can be dragged out, and what is dropped on it goes to the caret
// item of the tree that gave it.
#pragma once

#include <memory>

#include "editor/foundation/views/BaseTree.h"
#include "platform/classlib/gdi/GdiObjects.h"
#include "platform/classlib/views/ScrollView.h"
#include "platform/win/Handles.h"

class CDibDropTarget;

class DibView : public CScrollView {
    DECLARE_DYNCREATE(DibView)

    DibView();
    ~DibView() override;

    // Takes a packed DIB or a picture file's bytes. The view makes its own DIB of them, so the caller may free the
    // block at once. No block, or a damaged one, leaves the view empty.
    void SetDib(HGLOBAL picture, BaseTree* owner);
    bool HasPicture() const { return static_cast<bool>(m_dib); }
    BaseTree* GetOwnerTree() const;

    BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDraw(CDC* dc) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnDestroy();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnDropFiles(HDROP drop);

    CRect GetPictureRect() const;
    void DragPictureAt(CPoint point);
    void DropPicture();
    void SetFramePalette(CPalette* palette);

    win::UniqueGlobal m_dib;
    CPalette m_palette;
    CSize m_size{1, 1};
    BaseTree* m_owner = nullptr;
    std::unique_ptr<CTreeDragHelper> m_dragHelper;
    std::unique_ptr<CDibDropTarget> m_dropTarget;
};
