#include "editor/inspector/forms/FormClr.h"

#include "editor/inspector/InspectorIds.h"
#include "platform/classlib/gdi/DC.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/properties/ValueText.h"
#include "platform/win/Text.h"

IMPLEMENT_DYNCREATE(CFormClr, ValueForm)

BEGIN_MESSAGE_MAP(CFormClr, ValueForm)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_COLOUR_CHOOSE, OnChoose)
END_MESSAGE_MAP()

CFormClr::CFormClr() : ValueForm(IDD_COLOUR_FORM), m_colour(kNoColor) {}

void CFormClr::LoadFromItem() {
    if (!HasItem()) return;
    m_colour = IsMixed() ? kNoColor : core::ParseColor(GetValueText().Str()).value_or(m_colour);
    RepaintSwatch();
}

void CFormClr::OnDrawItem(int controlId, DRAWITEMSTRUCT* item) {
    if (controlId != IDC_COLOUR_SWATCH) return ValueForm::OnDrawItem(controlId, item);
    CDC dc(item->hDC);
    const bool blank = m_colour == kNoColor;
    dc.FillSolidRect(&item->rcItem, blank ? ::GetSysColor(COLOR_BTNFACE) : m_colour);
    if (!blank) dc.DrawEdge(&item->rcItem, EDGE_SUNKEN, BF_RECT);
}

void CFormClr::OnChoose() {
    CScene* scene = GetQuildoc()->GetActiveScene();
    if (!scene || !HasItem()) return;
    scene->ShowColorDlg(m_hWnd, &m_colour);
    if (m_colour == kNoColor || !m_hWnd || !HasItem()) return;
    RepaintSwatch();
    ApplyToSelection(win::Format("%d,%d,%d", GetRValue(m_colour), GetGValue(m_colour), GetBValue(m_colour)));
}

void CFormClr::RepaintSwatch() {
    GetDlgItem(IDC_COLOUR_SWATCH)->RedrawWindow();
}
