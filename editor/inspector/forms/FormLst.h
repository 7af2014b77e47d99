// The editor of a widget property that has a list of choices. A choice is applied at once.
#pragma once

#include "editor/inspector/forms/ValueForm.h"

class CComboBox;

class CFormLst : public ValueForm {
    DECLARE_DYNCREATE(CFormLst)

    CFormLst();

    void LoadFromItem() override;

    DECLARE_MESSAGE_MAP()

private:
    CComboBox& GetCombo() const;
    void FitDropHeight();
    void OnChoice();
    void OnSize(UINT type, int width, int height);
};
