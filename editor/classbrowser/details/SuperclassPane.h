// The superclass tree of the Details tab, under its heading.
#pragma once

#include "platform/classlib/views/View.h"

class CClsTree;

class CSuprClsV : public CView {
    DECLARE_DYNCREATE(CSuprClsV)

    CClsTree* GetTree() const;
    // The font stays the caller's.
    void SetCaptionFont(HFONT font) { m_captionFont = font; }

    void OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*object*/) override {}
    void OnDraw(CDC* dc) override;

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnSize(UINT type, int width, int height);

    HFONT m_captionFont = nullptr;
};
