// The form's controls: what they show, which are enabled, their layout, and the choice of the type.
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClassCombo.h"
#include "editor/classbrowser/FamilyNames.h"
#include "editor/classbrowser/definition/DefinitionFormIds.h"
#include "editor/classbrowser/definition/PropMeta.h"
#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/inspector/forms/FormLayout.h"
#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/classlib/gdi/DC.h"
#include "platform/win/Handles.h"

namespace {

// Paired by index with m_buttons, so its length must equal kButtonCount. NIL and HAS_VALUE are
// also the two ends of the range that FocusControl passes to CheckRadioButton.
constexpr std::array kButtons = {IDC_DEFINITION_REFINED,  IDC_DEFINITION_CLASS_PROPERTY, IDC_DEFINITION_COLLECTION,
                                 IDC_DEFINITION_UNIQUE,   IDC_DEFINITION_MANDATORY,      IDC_DEFINITION_NIL,
                                 IDC_DEFINITION_HAS_VALUE};

void ShowControls(CWnd& form, std::initializer_list<int> ids, bool shown) {
    for (const int id : ids) form.GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void EnableControls(CWnd& form, std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids) form.GetDlgItem(id)->EnableWindow(enabled);
}

// Shows the current choice without asking the database for the whole list, which waits until the
// combo drops down. An empty text leaves the combo empty and without a selection.
void ListOnly(CComboBox& combo, const CString& text) {
    combo.ResetContent();
    if (!text.IsEmpty()) combo.SetCurSel(combo.AddString(text));
}

constexpr struct {
    int label;
    UINT text;
} kSizeLabels[] = {{IDC_DEFINITION_LENGTH_LABEL, IDS_LENGTH_LABEL},
                   {IDC_DEFINITION_PRECISION_LABEL, IDS_PRECISION_LABEL},
                   {IDC_DEFINITION_SCALE_LABEL, IDS_SCALE_LABEL}};

// The same three fields whose changes and loss of focus the message map reports. OnSize goes
// through them too.
constexpr std::array kTextFields = {IDC_DEFINITION_NAME, IDC_DEFINITION_DESCRIPTION, IDC_DEFINITION_VALUE};

// Compares the text's width in the field's own font with the formatting rectangle, which is
// narrower than the window. Without selecting that font, the device context would measure in its
// default one.
bool TextFits(const CWnd& field) {
    CRect format;
    field.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const CClientDC dc(&field);
    const win::Selected font(dc, field.GetFont());
    return dc.GetTextExtent(field.GetWindowText()).cx <= format.Width();
}

// A field stays scrolled as far as it once had to be, also when its text has become short enough, or the field wide
// enough, for the whole text to show: "Picture" typed over a longer name would lose its first letter. Putting the caret
// at the start scrolls the field back, and the selection then comes back without scrolling it again.
void ShowTextFromStart(CWnd& field, bool keepSelection) {
    // While the author is typing, a text too long for the field keeps its scroll position, or the
    // caret would be pushed out of sight. On leaving the field this test is skipped, and the caret
    // ends up at the start.
    if (keepSelection && !TextFits(field)) return;
    DWORD start = 0;
    DWORD end = 0;
    field.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    field.SendMessage(EM_SETSEL, 0, 0);
    if (keepSelection) field.SendMessage(EM_SETSEL, start, end);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPropMetaButton, CButton)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CPropMetaButton::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    // Left and Up go back in the group, Right and Down go forward, and any other key gets the
    // button's usual handling.
    const bool backwards = key == VK_LEFT || key == VK_UP;
    if (!backwards && key != VK_RIGHT && key != VK_DOWN) return CButton::OnKeyDown(key, repeats, flags);
    // The cast holds because AttachControls subclasses these buttons as direct children of the
    // form.
    auto& form = static_cast<CPropMeta&>(*GetParent());
    // The search wraps around at either end of the group, so Right on the last button leads to the
    // first.
    if (const HWND next = ::GetNextDlgGroupItem(form.m_hWnd, m_hWnd, backwards)) form.FocusControl(next);
}

// The text fields use ranges of a single id because such a handler is told the id, so one function
// serves the three of them. The mandatory box has no handler: no other control depends on it, and
// its state is read with the rest at the next exchange.
BEGIN_MESSAGE_MAP(CPropMeta, CFormView)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_DEFINITION_CLASS_PROPERTY, OnFlagClicked)
    ON_BN_CLICKED(IDC_DEFINITION_UNIQUE, OnFlagClicked)
    ON_BN_CLICKED(IDC_DEFINITION_REFINED, OnFlagClicked)
    ON_BN_CLICKED(IDC_DEFINITION_COLLECTION, OnCollectionClicked)
    ON_BN_CLICKED(IDC_DEFINITION_NIL, OnValueChoiceClicked)
    ON_BN_CLICKED(IDC_DEFINITION_HAS_VALUE, OnValueChoiceClicked)
    ON_CBN_DROPDOWN(IDC_DEFINITION_FAMILY, OnFamilyDropDown)
    ON_CBN_DROPDOWN(IDC_DEFINITION_CLASS, OnClassDropDown)
    ON_CBN_SELENDOK(IDC_DEFINITION_FAMILY, OnFamilyChosen)
    ON_CBN_SELENDOK(IDC_DEFINITION_CLASS, OnClassChosen)
    ON_CBN_SELCHANGE(IDC_DEFINITION_MEMBERS, OnMemberSelected)
    ON_CBN_EDITCHANGE(IDC_DEFINITION_MEMBERS, OnMemberTyped)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_DEFINITION_NAME, IDC_DEFINITION_NAME, OnTextChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_DEFINITION_DESCRIPTION, IDC_DEFINITION_DESCRIPTION, OnTextChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_DEFINITION_VALUE, IDC_DEFINITION_VALUE, OnTextChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEFINITION_NAME, IDC_DEFINITION_NAME, OnTextLeft)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEFINITION_DESCRIPTION, IDC_DEFINITION_DESCRIPTION, OnTextLeft)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DEFINITION_VALUE, IDC_DEFINITION_VALUE, OnTextLeft)
END_MESSAGE_MAP()

void CPropMeta::DoDataExchange(CDataExchange* exchange) {
    // Runs in both directions, depending on UpdateData's argument. Family, class and members are
    // not exchanged here; the combo handlers keep those up to date in m_fields.
    DDX_Text(exchange, IDC_DEFINITION_NAME, m_fields.name);
    DDX_Text(exchange, IDC_DEFINITION_DESCRIPTION, m_fields.description);
    DDX_Check(exchange, IDC_DEFINITION_REFINED, m_fields.refined);
    DDX_Check(exchange, IDC_DEFINITION_CLASS_PROPERTY, m_fields.classProperty);
    DDX_Check(exchange, IDC_DEFINITION_COLLECTION, m_fields.collection);
    DDX_Check(exchange, IDC_DEFINITION_UNIQUE, m_fields.unique);
    DDX_Check(exchange, IDC_DEFINITION_MANDATORY, m_fields.mandatory);
    // Stores the position within the radio group: 0 for NIL, 1 for a value. That is why hasValue
    // can be tested like a flag.
    DDX_Radio(exchange, IDC_DEFINITION_NIL, m_fields.hasValue);
    DDX_Text(exchange, IDC_DEFINITION_VALUE, m_fields.valueText);
    // Last, since an entry that is no number ends the exchange.
    DDX_Text(exchange, IDC_DEFINITION_LENGTH, m_fields.length);
    // The sizes are exchanged even while their controls are hidden. A kNoSize then sits there as
    // -1 and is read back unchanged.
    DDX_Text(exchange, IDC_DEFINITION_PRECISION, m_fields.precision);
    DDX_Text(exchange, IDC_DEFINITION_SCALE, m_fields.scale);
}

void CPropMeta::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // Before a property has been loaded, this shows empty fields with the definition controls
    // disabled.
    ShowFields();
}

void CPropMeta::AttachControls() {
    static_assert(kButtons.size() == kButtonCount);
    // ShowFields and OnSize both call this, and either may come first. A control can be subclassed
    // only once, and the member combo, attached first, tells whether that has been done.
    if (m_memberCombo.GetSafeHwnd()) return;
    m_memberCombo.Attach(IDC_DEFINITION_MEMBERS, *this);
    m_familyCombo.SubclassDlgItem(IDC_DEFINITION_FAMILY, this);
    m_classCombo.SubclassDlgItem(IDC_DEFINITION_CLASS, this);
    for (size_t index = 0; index < kButtonCount; ++index) m_buttons[index].SubclassDlgItem(kButtons[index], this);
}

// Brings the controls in line with m_fields and discards whatever was typed in them. A caller that
// wants to keep the typed text has to read it beforehand.
void CPropMeta::ShowFields() {
    AttachControls();
    for (const auto& size : kSizeLabels) SetDlgItemText(size.label, LoadText(size.text));
    UpdateData(FALSE);
    ListOnly(m_familyCombo, m_fields.family);
    ListOnly(m_classCombo, m_fields.className);
    // Both lists now hold just the current name, so the next drop-down has to fetch the full ones
    // again.
    m_familyListFilled = m_classListFilled = false;
    FillCollectionCombo();
    ShowSizeFields();
    // An object type has no initial value to enter. A system class that is no value type still
    // shows these controls, since its type is None and not Object.
    ShowValueControl(m_property && m_fields.GetType() != DbType::Object);
    EnableDefinitionControls();
}

// A String shows its length, a Decimal its precision and scale, and another type, such as Integer,
// none of them.
void CPropMeta::ShowSizeFields() {
    ShowControls(*this, {IDC_DEFINITION_LENGTH_LABEL, IDC_DEFINITION_LENGTH}, m_fields.GetType() == DbType::String);
    ShowControls(
        *this,
        {IDC_DEFINITION_PRECISION_LABEL, IDC_DEFINITION_PRECISION, IDC_DEFINITION_SCALE_LABEL, IDC_DEFINITION_SCALE},
        m_fields.GetType() == DbType::Decimal);
}

// The edit for a single value, or the list of members.
void CPropMeta::ShowValueControl(bool shown) {
    ShowControls(*this, {IDC_DEFINITION_VALUE_LABEL, IDC_DEFINITION_NIL, IDC_DEFINITION_HAS_VALUE}, shown);
    // The edit and the list are never visible together: the collection flag picks one of them.
    ShowControls(*this, {IDC_DEFINITION_VALUE}, shown && !m_fields.collection);
    ShowControls(*this, {IDC_DEFINITION_MEMBERS}, shown && m_fields.collection);
}

// Works from m_fields and not from the controls, so a handler must call UpdateData(TRUE) first if
// a click has changed something.
void CPropMeta::EnableDefinitionControls() {
    const bool mayChange = m_property && m_buildStateAllowsEdit && ClassDefinitionsEditable;
    // An inherited property is locked until it is marked as refined. Before that, its refined box
    // is the only input enabled here.
    const bool editable = mayChange && (!m_inherited || m_fields.refined);
    EnableControls(*this,
                   {IDC_DEFINITION_NAME, IDC_DEFINITION_DESCRIPTION, IDC_DEFINITION_CLASS, IDC_DEFINITION_FAMILY,
                    IDC_DEFINITION_COLLECTION, IDC_DEFINITION_CLASS_PROPERTY, IDC_DEFINITION_LENGTH,
                    IDC_DEFINITION_PRECISION, IDC_DEFINITION_SCALE},
                   editable);
    // Neither flag can be changed on a class property, so a click on that box has to come through
    // here as well.
    EnableControls(*this, {IDC_DEFINITION_MANDATORY, IDC_DEFINITION_UNIQUE}, editable && !m_fields.classProperty);
    // Does not depend on the refined flag itself, or the box could not be ticked in the first
    // place.
    EnableControls(*this, {IDC_DEFINITION_REFINED}, mayChange && m_inherited);
    EnableControls(*this, {IDC_DEFINITION_VALUE_LABEL}, m_fields.HasSystemType());
    EnableControls(*this, {IDC_DEFINITION_NIL, IDC_DEFINITION_HAS_VALUE}, editable && m_fields.HasSystemType());
    EnableControls(*this, {IDC_DEFINITION_VALUE, IDC_DEFINITION_MEMBERS},
                   editable && !m_fields.unique && m_fields.hasValue);
}

void CPropMeta::FocusControl(HWND control) {
    // Arrow keys select a radio button as they reach it, whereas a check box only gets the focus.
    if (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
        CheckRadioButton(IDC_DEFINITION_NIL, IDC_DEFINITION_HAS_VALUE, ::GetDlgCtrlID(control));
        // Called directly, because CheckRadioButton sends no click notification to the form.
        OnValueChoiceClicked();
    }
    ::SetFocus(control);
}

void CPropMeta::OnFlagClicked() {
    // Worked out again from the class and the property, which replaces what SetBuildState has set.
    m_buildStateAllowsEdit = BuildStateAllowsEdit();
    OnValueChoiceClicked();
}

void CPropMeta::OnValueChoiceClicked() {
    // The result does not matter here: the flags are exchanged before the sizes, so they arrive
    // even if a size is no number.
    UpdateData(TRUE);
    EnableDefinitionControls();
}

void CPropMeta::OnCollectionClicked() {
    UpdateData(TRUE);
    if (m_fields.collection) {
        // Carries a single value over into the list: 5 becomes the only member. Nothing is
        // converted when the box is cleared.
        m_fields.SplitMembers();
        FillCollectionCombo();
    }
    ShowValueControl(true);
    EnableDefinitionControls();
}

void CPropMeta::OnSize(UINT type, int width, int height) {
    CFormView::OnSize(type, width, height);
    // The first size comes before the controls exist.
    if (!GetDlgItem(IDC_DEFINITION_MEMBERS)) return;
    // A size message can arrive before ShowFields has run, and the member combo must be attached
    // before it is fitted below.
    AttachControls();
    for (const int id : {IDC_DEFINITION_NAME, IDC_DEFINITION_DESCRIPTION, IDC_DEFINITION_CLASS, IDC_DEFINITION_FAMILY,
                         IDC_DEFINITION_VALUE}) {
        StretchFormControl(*GetDlgItem(id));
    }
    // Comes after the stretching, since a wider field may now have room for its whole text.
    for (const int id : kTextFields) ShowTextFromStart(*GetDlgItem(id), /*keepSelection=*/true);
    m_memberCombo.FitToForm();
}

void CPropMeta::OnTextChanged(UINT id) {
    // Sent after each change of the text, also when UpdateData fills the field. The selection is
    // kept so that typing goes on where it was.
    ShowTextFromStart(*GetDlgItem(id), /*keepSelection=*/true);
}

// A field that the author has left reads from its start, as it did when it was loaded.
void CPropMeta::OnTextLeft(UINT id) {
    ShowTextFromStart(*GetDlgItem(id), /*keepSelection=*/false);
}

void CPropMeta::OnFamilyDropDown() {
    // The flag is set before the fetch, so a list that could not be had is not asked for again
    // until ShowFields resets it.
    if (!m_property || std::exchange(m_familyListFilled, true)) return;
    if (const CStringList names = CollectFamilyNames(m_property->GetObjectDatabase()); !names.empty()) {
        m_familyCombo.ResetContent();
        for (const CString& name : names) m_familyCombo.AddString(name);
        // A family that is not in the list gives CB_ERR, which leaves the combo without a
        // selection.
        m_familyCombo.SetCurSel(m_familyCombo.FindStringExact(-1, m_fields.family));
    } else {
        // No names at all means that there is nothing to choose from, and the list says so instead
        // of staying bare.
        m_familyCombo.SetCurSel(m_familyCombo.AddString(LoadText(IDS_FAMILIES_DISCONNECTED)));
    }
    FitComboDropHeight(m_familyCombo, /*extraMargin=*/true);
}

void CPropMeta::OnClassDropDown() {
    if (!m_property || std::exchange(m_classListFilled, true)) return;
    // Lists the classes of the family in m_fields, which is why choosing another family has to
    // reset m_classListFilled.
    FillClassCombo(m_classCombo, m_property->GetObjectDatabase(), m_fields.family, m_fields.className);
    m_classCombo.SetCurSel(m_classCombo.FindStringExact(-1, m_fields.className));
}

void CPropMeta::OnFamilyChosen() {
    const CString family = m_familyCombo.GetLBText(m_familyCombo.GetCurSel());
    // Picking the same family again must not cost the author the chosen class.
    if (family == m_fields.family) return;
    m_fields.family = family;
    // The class belonged to the former family. Until another is chosen the type is None or Object,
    // so the call below hides the size fields.
    m_fields.className.Empty();
    m_classCombo.ResetContent();
    m_classListFilled = false;
    ShowSizeFields();
}

void CPropMeta::OnClassChosen() {
    if (m_classCombo.GetCurSel() == CB_ERR) return;
    // Saves what has been typed elsewhere on the form, such as a new name, which the exchange back
    // to the controls would otherwise overwrite with older text.
    UpdateData(TRUE);
    // Also resets the value to NIL and the sizes to their defaults: choosing Decimal after String
    // shows 10 and 2 in place of the length.
    m_fields.SetClass(m_classCombo.GetLBText(m_classCombo.GetCurSel()));
    UpdateData(FALSE);
    // The members were cleared with the value, and UpdateData does not reach their list.
    FillCollectionCombo();
    ShowSizeFields();
    if (m_fields.HasSystemType()) ShowValueControl(true);
    EnableDefinitionControls();
}
