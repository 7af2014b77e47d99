// The drop-down list from which the author picks a Class Browser's class family.
#pragma once

#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/views/FormView.h"
#include "platform/database/hliptrs.h"

class VAROClsD;

class CCFComboV : public CFormView {
    DECLARE_DYNCREATE(CCFComboV)

    CCFComboV();

    BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context) override;

    // Lists the document's families, or "<<Disconnected>>".
    void FillFamilies();
    // Shows a family, or LocalWidgetsMarker, as the chosen one. The document is not told.
    void SelectFamily(const ODBBaseClassPtr& family);

    // The local widgets are listed while a scene is open.
    void AddLocalWidgetsEntry();
    void RemoveLocalWidgetsEntry();

    // The height that the form needs.
    int GetBandHeight() const;

    DECLARE_MESSAGE_MAP()

private:
    void OnSize(UINT type, int width, int height);
    void OnSelectionChange();
    void OnDropDown();

    CComboBox& Combo() const;
    VAROClsD& Document() const;
    void SelectEntry(const CString& text);

    CString m_familyName;  // chosen again after a refill
    int m_comboLeft = 0;
};
