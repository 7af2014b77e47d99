#include "editor/inspector/forms/PlaceholderButton.h"

#include "platform/classlib/gdi/DC.h"
#include "platform/win/Handles.h"

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kPressedInset = 3;

void DrawCorner(CDC& dc, int systemColour, POINT from, POINT corner, POINT to) {
    const CPen pen(PS_SOLID, kEdgeWidth, ::GetSysColor(systemColour));
    const win::Selected selected(dc, pen);
    const POINT points[] = {from, corner, to};
    dc.Polyline(points, std::size(points));
}

}  // namespace

BEGIN_MESSAGE_MAP(CPlaceholderButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

BOOL CPlaceholderButton::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CPlaceholderButton::DrawItem(DRAWITEMSTRUCT* item) {
    CDC dc(item->hDC);
    CRect rect = item->rcItem;
    if (item->itemAction & ODA_DRAWENTIRE) {
        const win::SavedDC saved(dc);
        const POINT bottomLeft{rect.left, rect.bottom};
        const POINT topRight{rect.right, rect.top};
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        DrawCorner(dc, COLOR_BTNHIGHLIGHT, bottomLeft, {rect.right, rect.bottom}, topRight);
        DrawCorner(dc, COLOR_BTNSHADOW, bottomLeft, {rect.left, rect.top}, topRight);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(GetWindowText(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (item->itemAction & ODA_SELECT) {
        rect.InflateRect(-kPressedInset, -kPressedInset);
        ::InvertRect(dc, rect);
    }
}

void CPlaceholderButton::OnClicked() {
    CWnd* entry = GetParent()->GetDlgItem(GetDlgCtrlID() - kIdOffset);
    DestroyWindow();
    if (!entry) return;
    entry->ShowWindow(SW_SHOW);
    entry->SetFocus();
}
