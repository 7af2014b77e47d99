// The editor of a widget property that is a colour. A choice is applied at once.
#pragma once

#include "editor/inspector/forms/ValueForm.h"

class CFormClr : public ValueForm {
    DECLARE_DYNCREATE(CFormClr)

    CFormClr();

    void LoadFromItem() override;

    DECLARE_MESSAGE_MAP()

private:
    void OnDrawItem(int controlId, DRAWITEMSTRUCT* item);
    void OnChoose();
    void RepaintSwatch();

    COLORREF m_colour;  // or kNoColor
};
