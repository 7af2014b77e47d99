// The read-only view in which an inspector shows text content.
#pragma once

#include "platform/classlib/views/EditView.h"

class BaseTree;

class CTxtView : public CEditView {
    DECLARE_DYNCREATE(CTxtView)

    // Copies the text, which need not be terminated; the block stays the caller's. Without one the text stays.
    void SetText(HGLOBAL block, BaseTree* owner);
    // The tree that gave the text.
    BaseTree* GetOwnerTree() const { return m_owner; }

    void OnInitialUpdate() override { CView::OnInitialUpdate(); }

private:
    BaseTree* m_owner = nullptr;
};
