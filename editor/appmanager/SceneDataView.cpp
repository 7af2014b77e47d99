/*
 * Shows the open scene's settings in a form and passes edits on to the document. OnUpdate fills
 * the members from the document and UpdateData(FALSE) puts them in the controls; a control's
 * notification leads to one of the Apply methods, which read the controls back into the members.
 * For the page size and the grid, the members also serve as the last known state, against which an
 * edit is compared before the document is called. The description goes its own way, through
 * LoadDescription and SaveDescription. A window procedure on each input control handles Tab,
 * Return and the arrow keys.
 */
#include "editor/appmanager/SceneDataView.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"
#include "platform/win/Text.h"

namespace {

// Sent by HandleFieldKey to the form, whose message map leads them to the same Apply methods as a
// loss of focus does.
constexpr UINT kApplyGridMessage = 0x500;
constexpr UINT kApplyPageSizeMessage = 0x501;

// In the order of the radio buttons. "Custom" comes after them.
constexpr SIZE kPresetSizes[] = {{640, 480}, {800, 600}, {1024, 768}};
constexpr int kCustomSize = std::size(kPresetSizes);

// Both the enabling and the key handling go through this list, so a control left out of it gets
// neither.
constexpr int kInputControls[] = {IDC_SCENE_DESCRIPTION, IDC_SIZE_640_480, IDC_SIZE_800_600, IDC_SIZE_1024_768,
                                  IDC_SIZE_CUSTOM,       IDC_PAGE_WIDTH,   IDC_PAGE_HEIGHT,  IDC_GRID_SHOW,
                                  IDC_GRID_SNAP,         IDC_GRID_COLOR,   IDC_GRID_WIDTH,   IDC_GRID_HEIGHT,
                                  IDC_USE_OUTLINES,      IDC_CENTER_SCENE};

// Without a match find_if gives the end, whose distance is kCustomSize. So 800 by 600 gives 1, and
// 800 by 500 gives 3.
int PresetOf(int width, int height) {
    const auto preset = std::ranges::find_if(kPresetSizes, [&](SIZE s) { return s.cx == width && s.cy == height; });
    return static_cast<int>(preset - kPresetSizes);
}

// Does what a dialog does on a move by key: the text of an edit field is selected and a radio
// button is checked. The check has to come before the focus, because OnSizePreset passes over a
// button that is not checked.
void FocusDialogControl(HWND control) {
    const LRESULT code = ::SendMessage(control, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_HASSETSEL) ::SendMessage(control, EM_SETSEL, 0, -1);
    if (code & DLGC_RADIOBUTTON) {
        ::CheckRadioButton(::GetParent(control), IDC_SIZE_640_480, IDC_SIZE_CUSTOM, ::GetDlgCtrlID(control));
    }
    ::SetFocus(control);
}

// Check boxes and radio buttons have this window class too.
bool IsButton(HWND control) {
    return win::EqualsNoCase(win::WindowClassName(control), LoadText(IDS_BUTTON_WINDOW_CLASS).GetString());
}

// Gives true when the key is used up. Otherwise the control itself gets it.
bool HandleFieldKey(HWND control, WPARAM key) {
    const HWND form = ::GetParent(control);
    const int id = ::GetDlgCtrlID(control);
    if (key == VK_RETURN) {
        // Return applies a size while the focus stays in the field. In the other controls it is
        // used up without effect.
        if (id == IDC_PAGE_WIDTH || id == IDC_PAGE_HEIGHT) ::SendMessage(form, kApplyPageSizeMessage, 0, 0);
        if (id == IDC_GRID_WIDTH || id == IDC_GRID_HEIGHT) ::SendMessage(form, kApplyGridMessage, 0, 0);
        return true;
    }
    HWND next = nullptr;
    if (key == VK_TAB) {
        // A negative key state means that Shift is down, and the move goes backwards.
        next = ::GetNextDlgTabItem(form, control, ::GetKeyState(VK_SHIFT) < 0);
    } else if (key >= VK_LEFT && key <= VK_DOWN && IsButton(control)) {
        // The four arrow keys have consecutive codes, from left, up and right to down. Edit fields
        // and the combo box are not buttons and keep the arrows for themselves.
        next = ::GetNextDlgGroupItem(form, control, key == VK_LEFT || key == VK_UP);
    }
    if (next) FocusDialogControl(next);
    return next != nullptr;
}

// The host's message loop gives a form none of a dialog's keys.
LRESULT CALLBACK SceneFieldKeyProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_KEYDOWN && HandleFieldKey(control, wParam)) return 0;
    // The key press also arrives as a character, which the control must not see either.
    if (message == WM_CHAR && (wParam == '\r' || wParam == '\t')) return 0;
    // The subclass has to go before its window does; the message still travels on to the control.
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(control, SceneFieldKeyProc, id);
    return ::DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

IMPLEMENT_DYNCREATE(CSceneDataView, CFormView)

BEGIN_MESSAGE_MAP(CSceneDataView, CFormView)
    ON_EN_CHANGE(IDC_SCENE_DESCRIPTION, OnDescriptionChanged)
    ON_CONTROL_RANGE(BN_SETFOCUS, IDC_SIZE_640_480, IDC_SIZE_CUSTOM, OnSizePreset)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SIZE_640_480, IDC_SIZE_CUSTOM, OnSizePreset)
    ON_EN_KILLFOCUS(IDC_PAGE_WIDTH, ApplyPageSize)
    ON_EN_KILLFOCUS(IDC_PAGE_HEIGHT, ApplyPageSize)
    ON_MESSAGE(kApplyPageSizeMessage, OnApplyPageSize)
    ON_EN_KILLFOCUS(IDC_GRID_WIDTH, ApplyGridSettings)
    ON_EN_KILLFOCUS(IDC_GRID_HEIGHT, ApplyGridSettings)
    ON_BN_CLICKED(IDC_GRID_SHOW, ApplyGridSettings)
    ON_BN_CLICKED(IDC_GRID_SNAP, ApplyGridSettings)
    ON_CBN_SELCHANGE(IDC_GRID_COLOR, ApplyGridSettings)
    ON_MESSAGE(kApplyGridMessage, OnApplyGridSettings)
    ON_BN_CLICKED(IDC_USE_OUTLINES, ApplyPreferences)
    ON_BN_CLICKED(IDC_CENTER_SCENE, ApplyPreferences)
    ON_CONTROL(BN_SETFOCUS, IDC_CENTER_SCENE, ApplyPreferences)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CSceneDataView::CSceneDataView() : CFormView(IDD_SCENE_DATA) {}

void CSceneDataView::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_GRID_COLOR, m_gridColorBox);
    DDX_Text(exchange, IDC_SCENE_DESCRIPTION, m_description);
    // The member is the button's index in its group: 0 for 640 by 480, up to 3 for the custom
    // size.
    DDX_Radio(exchange, IDC_SIZE_640_480, m_sizePreset);
    // The sizes are exchanged as text, so that whatever is typed gets through to KeepNonZero,
    // which judges it.
    DDX_Text(exchange, IDC_PAGE_WIDTH, m_pageWidth);
    DDX_Text(exchange, IDC_PAGE_HEIGHT, m_pageHeight);
    DDX_Check(exchange, IDC_GRID_SHOW, m_gridShown);
    DDX_Check(exchange, IDC_GRID_SNAP, m_gridSnap);
    DDX_Text(exchange, IDC_GRID_WIDTH, m_gridWidth);
    DDX_Text(exchange, IDC_GRID_HEIGHT, m_gridHeight);
    DDX_CBIndex(exchange, IDC_GRID_COLOR, m_gridColor);
    DDX_Check(exchange, IDC_USE_OUTLINES, m_outlines);
    DDX_Check(exchange, IDC_CENTER_SCENE, m_centre);
}

void CSceneDataView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // Filled colours mark a form that has been set up before; a second pass would add them twice.
    if (m_gridColorBox.GetCount() > 0) return;
    // The order counts: the position in the box is the colour number exchanged with the document,
    // black being 0 and green 2.
    for (const UINT id : {IDS_GRID_BLACK, IDS_GRID_WHITE, IDS_GRID_GREEN}) m_gridColorBox.AddString(LoadText(id));
    for (const int id : kInputControls) ::SetWindowSubclass(::GetDlgItem(m_hWnd, id), SceneFieldKeyProc, 0, 0);
}

void CSceneDataView::OnUpdate(CView*, LPARAM, CObject*) {
    const bool sceneOpen = EditorApp().GetOpenScene().IsLive();
    EnableControls(sceneOpen);
    if (!sceneOpen) return ClearDescription();

    const CQuillonDoc& document = *GetQuildoc();
    // The form has no control for reloadLast; it is fetched only because the call gives it. Width
    // and height serve again for the grid below, so the page texts must be made first.
    int width, height, reloadLast;
    document.GetSize(&width, &height);
    m_sizePreset = PresetOf(width, height);
    m_pageWidth = std::to_string(width);
    m_pageHeight = std::to_string(height);
    EnableSizeFields(m_sizePreset == kCustomSize);
    document.GetPreferences(&m_outlines, &reloadLast, &m_centre);
    document.GetGridSettings(&m_gridShown, &m_gridSnap, &width, &height, &m_gridColor);
    m_gridWidth = std::to_string(width);
    m_gridHeight = std::to_string(height);
    UpdateData(FALSE);
}

// OnUpdate calls this while m_sizePreset is still the previous one, and sets the size fields again
// once it knows the new one.
void CSceneDataView::EnableControls(bool enable) {
    for (const int id : kInputControls) GetDlgItem(id)->EnableWindow(enable);
    // A preset leaves nothing to type, also when the controls come back after a run.
    if (enable) EnableSizeFields(m_sizePreset == kCustomSize);
}

void CSceneDataView::EnableSizeFields(bool enable) {
    for (const int id : {IDC_PAGE_WIDTH, IDC_PAGE_HEIGHT}) GetDlgItem(id)->EnableWindow(enable);
}

void CSceneDataView::LoadDescription() {
    // Cleared first, so that a failed read does not leave another scene's text standing.
    ClearDescription();
    std::string text;
    if (!GetQuildoc()->GetDbUtil()->GetDesc(EditorApp().GetOpenScene(), &text)) return;
    // The database's text for "no description" is shown as an empty field.
    if (!win::EqualsNoCase(text, LoadText(IDS_NIL_DESCRIPTION).Str())) m_description = text;
    UpdateData(FALSE);
}

void CSceneDataView::SaveDescription() {
    GetQuildoc()->GetDbUtil()->SetDesc(EditorApp().GetOpenScene(),
                                       win::ItemText(m_hWnd, IDC_SCENE_DESCRIPTION).c_str());
}

void CSceneDataView::ClearDescription() {
    m_description.Empty();
    UpdateData(FALSE);
}

void CSceneDataView::OnDescriptionChanged() {
    // Kept at once, so that a refresh of the form does not put the old text back.
    m_description = win::ItemText(m_hWnd, IDC_SCENE_DESCRIPTION);
    // Only marks the scene as changed; the text reaches the database through SaveDescription.
    if (CScene* scene = GetQuildoc()->GetActiveScene()) scene->SetSceneDirtyFlag(true);
}

// A button also gets the focus back when the frame is activated, and must not resize the page unless it is chosen.
void CSceneDataView::OnSizePreset(UINT id) {
    if (!::IsDlgButtonChecked(m_hWnd, id)) return;
    // Relies on the four button ids being consecutive, in the order of kPresetSizes.
    m_sizePreset = id - IDC_SIZE_640_480;
    EnableSizeFields(m_sizePreset == kCustomSize);
    // The custom size changes nothing yet: the fields keep the present numbers and can now be
    // edited.
    if (m_sizePreset == kCustomSize) return;
    ::SetDlgItemInt(m_hWnd, IDC_PAGE_WIDTH, kPresetSizes[m_sizePreset].cx, /*bSigned=*/TRUE);
    ::SetDlgItemInt(m_hWnd, IDC_PAGE_HEIGHT, kPresetSizes[m_sizePreset].cy, /*bSigned=*/TRUE);
    // Setting the fields by code brings no loss of focus, so the size is applied here. One choice
    // can arrive as both focus and click; the second then finds the texts unchanged.
    ApplyPageSize();
}

// Puts the previous text back in the place of one that holds no number, or zero.
bool CSceneDataView::KeepNonZero(int id, CString& text, const CString& previous) {
    // Leading digits are enough: "12px" counts as 12 and stays as typed, while "abc" and an empty
    // text give 0.
    if (std::atoi(text) != 0) return true;
    text = previous;
    ::SetDlgItemText(m_hWnd, id, text);
    return false;
}

void CSceneDataView::ApplyPageSize() {
    // Copied before UpdateData overwrites the members, for the comparison and for putting a text
    // back.
    const CString width = m_pageWidth, height = m_pageHeight;
    if (!UpdateData() || (width == m_pageWidth && height == m_pageHeight)) return;
    // Both fields are checked before the results are combined, so that two bad texts are both put
    // back.
    const bool hasWidth = KeepNonZero(IDC_PAGE_WIDTH, m_pageWidth, width);
    const bool hasHeight = KeepNonZero(IDC_PAGE_HEIGHT, m_pageHeight, height);
    if (hasWidth && hasHeight) GetQuildoc()->SetSize(std::atoi(m_pageWidth), std::atoi(m_pageHeight));
}

void CSceneDataView::ApplyGridSettings() {
    const auto settings = [this] {
        return std::tuple(m_gridWidth, m_gridHeight, m_gridShown, m_gridSnap, m_gridColor);
    };
    // The tuple holds copies, so it keeps the old values through UpdateData.
    const auto before = settings();
    if (!UpdateData() || settings() == before) return;
    const bool hasWidth = KeepNonZero(IDC_GRID_WIDTH, m_gridWidth, std::get<0>(before));
    const bool hasHeight = KeepNonZero(IDC_GRID_HEIGHT, m_gridHeight, std::get<1>(before));
    if (!hasWidth || !hasHeight) return;
    CQuillonDoc& document = *GetQuildoc();
    document.SetGridSettings(m_gridShown, m_gridSnap, std::atoi(m_gridWidth), std::atoi(m_gridHeight), m_gridColor);
    // The grid is drawn on the stage, which is repainted at once when there is one.
    if (const HWND stage = document.GetMainWindow()) {
        ::RedrawWindow(stage, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CSceneDataView::ApplyPreferences() {
    // Every call sets reloadLast to FALSE, whatever the document had.
    if (UpdateData()) GetQuildoc()->SetPreferences(m_outlines, /*reloadLast=*/FALSE, m_centre);
}

LRESULT CSceneDataView::OnApplyPageSize(WPARAM, LPARAM) {
    ApplyPageSize();
    return 0;
}

LRESULT CSceneDataView::OnApplyGridSettings(WPARAM, LPARAM) {
    ApplyGridSettings();
    return 0;
}

BOOL CSceneDataView::OnHelpInfo(HELPINFO* info) {
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return CFormView::OnHelpInfo(info);
}
