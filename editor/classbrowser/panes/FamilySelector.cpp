#include "editor/classbrowser/panes/FamilySelector.h"

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/foundation/ItemData.h"
#include "platform/database/DbSchema.h"

namespace {

constexpr int kMarginAbove = 4;  // and below
constexpr int kMarginRight = 10;

}  // namespace

IMPLEMENT_DYNCREATE(CCFComboV, CFormView)

BEGIN_MESSAGE_MAP(CCFComboV, CFormView)
    ON_WM_SIZE()
    ON_CBN_SELCHANGE(IDC_FAMILY_COMBO, OnSelectionChange)
    ON_CBN_DROPDOWN(IDC_FAMILY_COMBO, OnDropDown)
END_MESSAGE_MAP()

CCFComboV::CCFComboV() : CFormView(IDD_FAMILY_SELECTOR) {}

BOOL CCFComboV::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context) {
    if (!CFormView::Create(className, title, style, rect, parent, id, context)) return FALSE;
    // The combo box follows the form's width, and the band has no room for scroll bars.
    SetScrollSizes(MM_TEXT, CSize());
    return TRUE;
}

CComboBox& CCFComboV::Combo() const {
    return static_cast<CComboBox&>(*GetDlgItem(IDC_FAMILY_COMBO));
}

VAROClsD& CCFComboV::Document() const {
    return static_cast<VAROClsD&>(*GetDocument());
}

int CCFComboV::GetBandHeight() const {
    return Combo().GetClientRect().Height() + 2 * kMarginAbove;
}

void CCFComboV::OnSize(UINT type, int width, int height) {
    CFormView::OnSize(type, width, height);
    if (!GetDlgItem(IDC_FAMILY_COMBO)) return;

    CComboBox& combo = Combo();
    if (m_comboLeft == 0) m_comboLeft = combo.GetWindowRect().left - GetWindowRect().left;
    const int comboWidth = GetClientRect().Width() - m_comboLeft - kMarginRight;
    if (comboWidth <= ::GetSystemMetrics(SM_CXHTHUMB) + kMarginRight) return;
    combo.MoveWindow(m_comboLeft, kMarginAbove, comboWidth, combo.GetClientRect().Height());
    FitComboDropHeight(combo);
}

void CCFComboV::FillFamilies() {
    CComboBox& combo = Combo();
    CStringList names;
    const bool connected = Document().GetClassFamilies(names);
    combo.ResetContent();
    combo.EnableWindow(connected);
    if (connected) {
        names.remove(schema::kSystemFamily);
        for (const CString& name : names) combo.AddString(name);
        SelectEntry(m_familyName);
    } else {
        combo.SetCurSel(combo.AddString(LoadText(IDS_FAMILIES_DISCONNECTED)));
    }
    FitComboDropHeight(combo);
}

void CCFComboV::SelectFamily(const ODBBaseClassPtr& family) {
    Combo().EnableWindow();
    if (family) SelectEntry(family->GetName());
    if (family == LocalWidgetsMarker) SelectEntry(LoadText(IDS_LOCAL_WIDGETS_FAMILY));
}

void CCFComboV::SelectEntry(const CString& text) {
    const int index = text.IsEmpty() ? CB_ERR : Combo().FindStringExact(-1, text);
    if (index == CB_ERR) return;
    Combo().SetCurSel(index);
    m_familyName = text;
}

void CCFComboV::OnSelectionChange() {
    m_familyName = Combo().GetLBText(Combo().GetCurSel());
    Document().SetClassFamily(m_familyName);
}

void CCFComboV::OnDropDown() {
    if (!Document().IsFamilyListStale()) return;
    FillFamilies();
    Document().SetClassFamily(m_familyName);
}

void CCFComboV::AddLocalWidgetsEntry() {
    const CString entry = LoadText(IDS_LOCAL_WIDGETS_FAMILY);
    if (Combo().FindStringExact(-1, entry) != CB_ERR) return;
    Combo().InsertString(0, entry);
    SelectEntry(m_familyName);
    FitComboDropHeight(Combo());
}

void CCFComboV::RemoveLocalWidgetsEntry() {
    const int index = Combo().FindStringExact(-1, LoadText(IDS_LOCAL_WIDGETS_FAMILY));
    if (index == CB_ERR) return;
    const bool wasSelected = Combo().GetCurSel() == index;
    Combo().DeleteString(index);
    FitComboDropHeight(Combo());
    if (!wasSelected) return SelectEntry(m_familyName);
    Combo().SetCurSel(-1);
    OnSelectionChange();
}
