#include "editor/appmanager/dialogs/DefaultAttrDlg.h"

#include <optional>
#include <sstream>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/foundation/Texts.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/playercore/Scene.h"
#include "platform/playercore/properties/ValueText.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"

namespace {

enum Page { kGeneralPage, kWidgetsPage };

std::string ColorText(COLORREF colour) {
    return win::Format("%d,%d,%d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

std::optional<std::string> ReadGeneralValue(UINT name) {
    return win::ReadText(GetQuillonGeneralKey().Get(), LoadText(name).GetString());
}

// The stored colour written again in the dialog's own format, or the default text.
std::string StoredBackgroundText() {
    const auto colour = core::ParseColor(ReadGeneralValue(IDS_REG_BACKGROUND_COLOR).value_or(""));
    return colour ? ColorText(*colour) : LoadText(IDS_DEFAULT_BACKGROUND_COLOR).Str();
}

}  // namespace

BEGIN_MESSAGE_MAP(CDefaultAttrDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_ATTRIBUTE_TABS, OnTabChanged)
    ON_EN_CHANGE(IDC_BACKGROUND_TEXT, OnColorTextChanged)
    ON_BN_CLICKED(IDC_BACKGROUND_PICK, OnPickColor)
    ON_CBN_SELCHANGE(IDC_APPEARANCE_LIST, OnAppearanceChosen)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDefaultAttrDlg::CDefaultAttrDlg() : CDialog(IDD_DEFAULT_ATTRIBUTES) {}

BOOL CDefaultAttrDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_appearance = std::atoi(ReadGeneralValue(IDS_REG_APPEARANCE).value_or("").c_str());
    AddTabs();
    FillAppearances();
    ::SetDlgItemText(m_hWnd, IDC_BACKGROUND_TEXT, StoredBackgroundText().c_str());
    ShowPage();
    return TRUE;
}

void CDefaultAttrDlg::AddTabs() {
    m_tabs.SubclassDlgItem(IDC_ATTRIBUTE_TABS, this);
    for (const UINT id : {IDS_ATTRIBUTES_GENERAL, IDS_ATTRIBUTES_WIDGETS}) {
        std::string label = LoadText(id).Str();
        TCITEM tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = label.data();
        m_tabs.InsertItem(m_tabs.GetItemCount(), &tab);
    }
}

// The position in the list is what is stored, so the list is never sorted.
void CDefaultAttrDlg::FillAppearances() {
    m_appearances.SubclassDlgItem(IDC_APPEARANCE_LIST, this);
    std::istringstream names(LoadText(IDS_APPEARANCE_NAMES).Str());
    for (std::string name; std::getline(names, name, ';');) m_appearances.AddString(name.c_str());
    FitComboDropHeight(m_appearances, /*extraMargin=*/true);
    m_appearances.SetCurSel(m_appearance);
}

void CDefaultAttrDlg::ShowPage() {
    const auto show = [this](Page page, std::initializer_list<int> controls) {
        for (const int id : controls) GetDlgItem(id)->ShowWindow(m_tabs.GetCurSel() == page ? SW_SHOW : SW_HIDE);
    };
    show(kGeneralPage, {IDC_BACKGROUND_LABEL, IDC_BACKGROUND_TEXT, IDC_BACKGROUND_SWATCH, IDC_BACKGROUND_PICK});
    show(kWidgetsPage, {IDC_APPEARANCE_LABEL, IDC_APPEARANCE_LIST});
}

void CDefaultAttrDlg::OnTabChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    ShowPage();
}

void CDefaultAttrDlg::OnColorTextChanged() {
    m_background = core::ParseColor(win::ItemText(m_hWnd, IDC_BACKGROUND_TEXT)).value_or(m_background);
    GetDlgItem(IDC_BACKGROUND_SWATCH)->Invalidate();
}

void CDefaultAttrDlg::OnPickColor() {
    CScene* scene = GetQuildoc()->GetActiveScene();
    COLORREF colour = core::ParseColor(win::ItemText(m_hWnd, IDC_BACKGROUND_TEXT)).value_or(RGB(0, 0, 0));
    if (scene && scene->ShowColorDlg(m_hWnd, &colour)) {
        ::SetDlgItemText(m_hWnd, IDC_BACKGROUND_TEXT, ColorText(colour).c_str());
    }
}

void CDefaultAttrDlg::OnDrawItem(int, DRAWITEMSTRUCT* swatch) {
    const win::UniqueBrush brush(::CreateSolidBrush(m_background));
    ::FillRect(swatch->hDC, &swatch->rcItem, brush.Get());
    ::DrawEdge(swatch->hDC, &swatch->rcItem, EDGE_SUNKEN, BF_RECT);
}

void CDefaultAttrDlg::OnOK() {
    const win::UniqueKey key = GetQuillonGeneralKey();
    win::WriteText(key.Get(), LoadText(IDS_REG_BACKGROUND_COLOR).GetString(),
                   win::ItemText(m_hWnd, IDC_BACKGROUND_TEXT));
    win::WriteText(key.Get(), LoadText(IDS_REG_APPEARANCE).GetString(), std::to_string(m_appearance));
    CDialog::OnOK();
}
