// The editor of a widget property that is a font. A choice is applied at once.
#pragma once

#include "editor/inspector/forms/ValueForm.h"
#include "platform/classlib/gdi/GdiObjects.h"

class CFormFnt : public ValueForm {
    DECLARE_DYNCREATE(CFormFnt)

    CFormFnt();

    void LoadFromItem() override;

    DECLARE_MESSAGE_MAP()

private:
    void OnChoose();
    // Null shows a disabled preview.
    void ShowPreview(const LOGFONT* font);

    CFont m_font;
};
