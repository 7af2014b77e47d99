#include "platform/methodeditor/TypeFields.h"

#include "platform/database/Database.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace methodeditor {

void TypeFields::Attach(CWnd& dialog, int familyId, int nameId, int collectionId, SmartRef<ObjectDatabase> database) {
    m_family.SubclassDlgItem(familyId, &dialog);
    m_name.SubclassDlgItem(nameId, &dialog);
    m_collection.SubclassDlgItem(collectionId, &dialog);
    m_family.LimitText(kMaxDbNameLength);
    m_name.LimitText(kMaxDbNameLength);

    m_database = std::move(database);
    if (!m_database) return;
    for (const auto& family : m_database->GetFamilyDataKeyedCollection()) m_family.AddString(family->GetName());
}

void TypeFields::FillNames() {
    const TypeName type = Read();
    m_name.ResetContent();
    if (const auto family = m_database ? m_database->GetFamilyData(type.family.c_str()) : nullptr) {
        for (const auto& typeClass : family->GetAllClasses()) m_name.AddString(typeClass->GetName());
    }
    m_name.SetWindowText(type.name.c_str());
}

void TypeFields::Show(const TypeName& type) {
    m_family.SetWindowText(type.family.c_str());
    m_name.SetWindowText(type.name.c_str());
    m_collection.SendMessage(BM_SETCHECK, type.isCollection ? BST_CHECKED : BST_UNCHECKED);
    FillNames();
}

TypeName TypeFields::Read() const {
    return {std::string(win::Trim(m_family.GetWindowText().Str())),
            std::string(win::Trim(m_name.GetWindowText().Str())), m_collection.SendMessage(BM_GETCHECK) == BST_CHECKED};
}

std::string TypeFields::Refusal() const {
    // The system hands the typed names over wide; the narrow text would have look-alikes in it.
    std::string refusal;
    for (const CComboBox* field : {&m_family, &m_name}) {
        if (!win::TypedName(field->m_hWnd, "the name", refusal)) return refusal;
    }
    return {};
}

void TypeFields::Enable(bool enable) {
    for (CWnd* control : std::initializer_list<CWnd*>{&m_family, &m_name, &m_collection}) control->EnableWindow(enable);
}

void TypeFields::SelectName() {
    m_name.SetFocus();
    m_name.SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool TypeFields::OnCommand(HWND control, UINT notification) {
    if (!control) return false;
    if (control == m_collection.m_hWnd) return notification == BN_CLICKED;
    CComboBox& combo = control == m_family.m_hWnd ? m_family : m_name;
    if (control != combo.m_hWnd || (notification != CBN_SELCHANGE && notification != CBN_EDITCHANGE)) return false;

    // A combo box reports a choice before it has put it into its text.
    if (notification == CBN_SELCHANGE && combo.GetCurSel() != CB_ERR) combo.SetCurSel(combo.GetCurSel());
    if (&combo == &m_family) FillNames();
    return true;
}

}  // namespace methodeditor
