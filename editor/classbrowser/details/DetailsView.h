// The Details tab: the superclasses of the selected class above its description.
#pragma once

#include "editor/foundation/frames/AccelSplitterWnd.h"
#include "platform/classlib/views/View.h"
#include "platform/database/hliptrs.h"

class CClsTree;
class CDescEdit;
class CSuprClsV;

class CDetailsV : public CView {
    DECLARE_DYNCREATE(CDetailsV)

    // Shows the description of that class, after offering to save the edits of another. The superclasses stay.
    void SetClass(ODBBaseClassPtr cls);
    // Loads the description again if that is the class shown.
    void OnDescriptionChanged(const ODBBaseClassPtr& cls);
    // The font stays the caller's.
    void SetFont(HFONT font);

    CClsTree* GetSuperclassTree() const;
    CDescEdit* GetEditor() const;

    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void OnDraw(CDC* /*dc*/) override {}

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnSize(UINT type, int width, int height);
    CSuprClsV* GetSuperclassPane() const;

    AccelSplitterWnd m_splitter;
};
