#include "editor/inspector/forms/FormFnt.h"

#include "editor/foundation/Texts.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/classlib/dialogs/FontDialog.h"
#include "platform/playercore/QuillonDoc.h"

IMPLEMENT_DYNCREATE(CFormFnt, ValueForm)

BEGIN_MESSAGE_MAP(CFormFnt, ValueForm)
    ON_BN_CLICKED(IDC_FONT_CHOOSE, OnChoose)
END_MESSAGE_MAP()

CFormFnt::CFormFnt() : ValueForm(IDD_FONT_FORM) {}

void CFormFnt::LoadFromItem() {
    if (!HasItem()) return;
    SetDlgItemText(IDC_FONT_PREVIEW, LoadText(IDS_FONT_SAMPLE));
    LOGFONT font{};
    ShowPreview(!IsMixed() && GetK7Font(GetSelection().GetFirst(), GetPath(), &font) ? &font : nullptr);
}

void CFormFnt::OnChoose() {
    if (!HasItem()) return;
    LOGFONT font{};
    CFontDialog dialog(m_font.GetLogFont(&font) ? &font : nullptr, CF_EFFECTS | CF_SCREENFONTS, this);
    if (dialog.DoModal() != IDOK || !m_hWnd || !HasItem()) return;

    dialog.GetCurrentFont(&font);
    const CString path = GetPath();
    const DWORD firstId = GetSelection().GetFirst();
    if (!GetSelection().ForEach(SetFontCallback, path.GetString(), font, *GetQuildoc()->GetAppProp())) return;
    ShowPreview(&font);
    if (GetK7Font(firstId, path, &font)) SetLabelValue(GetFontName(font));
}

void CFormFnt::ShowPreview(const LOGFONT* font) {
    // The edit lets go of the old font before that is deleted.
    const HFONT created = font ? ::CreateFontIndirect(font) : nullptr;
    CWnd* preview = GetDlgItem(IDC_FONT_PREVIEW);
    preview->SetFont(created ? created : GetFont());
    preview->EnableWindow(font != nullptr);
    m_font.Attach(created);
}
