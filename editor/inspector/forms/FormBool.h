// The editor of Boolean values. A click is stored at once.
#pragma once

#include "editor/inspector/forms/ValueForm.h"

class CFormBool : public ValueForm {
    DECLARE_DYNCREATE(CFormBool)

    CFormBool();

    // For both kinds of item, with the read-only state.
    void LoadFromItem() override;
    // Also shows NIL, which only a database property has.
    void SetReadOnly(bool readOnly);

    DECLARE_MESSAGE_MAP()

private:
    void OnChoice(UINT radio);
    void ShowChoice(UINT radio);

    UINT m_radio = 0;  // of the stored value; 0 for none
};
