// The left pane of a Class Browser: the family selector above the class tree.
#pragma once

#include "platform/classlib/views/View.h"

class CCFComboV;
class CClsTree;

class CClsPaneV : public CView {
    DECLARE_DYNCREATE(CClsPaneV)

    CCFComboV* GetSelector() const;
    CClsTree* GetTree() const;

    // An update without an object refills the selector. The tree gets its updates from the document.
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void OnDraw(CDC* /*dc*/) override {}

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnSize(UINT type, int width, int height);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
};
