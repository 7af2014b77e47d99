#include "platform/methodeditor/ParameterPane.h"

#include <algorithm>

#include "platform/database/DbSchema.h"
#include "platform/methodeditor/MethodEditorIds.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace methodeditor {
namespace {

enum Column { kNameColumn, kTypeColumn };
constexpr UINT kSelectedState = LVIS_SELECTED | LVIS_FOCUSED;

Parameter NewParameter(const std::vector<Parameter>& others) {
    for (int number = 1;; ++number) {
        const std::string name = "param" + std::to_string(number);
        if (std::ranges::find(others, name, &Parameter::name) == others.end())
            return {name, {schema::kSystemFamily, "String"}};
    }
}

}  // namespace

void ParameterPane::Attach(CWnd& dialog, std::vector<Parameter> parameters, bool readOnly,
                           SmartRef<ObjectDatabase> database) {
    m_dialog = &dialog;
    m_parameters = std::move(parameters);
    m_nameRefusals.assign(m_parameters.size(), {});
    m_readOnly = readOnly;
    m_list.SubclassDlgItem(IDC_PARAMETER_LIST, &dialog);
    m_name.SubclassDlgItem(IDC_PARAMETER_NAME, &dialog);
    m_name.LimitText(kMaxDbNameLength);
    m_type.Attach(dialog, IDC_PARAMETER_FAMILY, IDC_PARAMETER_TYPE, IDC_PARAMETER_COLLECTION, std::move(database));
    dialog.GetDlgItem(IDC_PARAMETER_ADD)->EnableWindow(!readOnly);

    const int width = m_list.GetClientRect().Width() - GetSystemMetrics(SM_CXVSCROLL);
    m_list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(kNameColumn, "Name", LVCFMT_LEFT, width * 2 / 5);
    m_list.InsertColumn(kTypeColumn, "Type", LVCFMT_LEFT, width * 3 / 5);
    for (size_t i = 0; i < m_parameters.size(); ++i) ShowRow(m_list.InsertItem(static_cast<int>(i), ""));
    Select(0);
}

std::optional<std::pair<int, std::string>> ParameterPane::RefusedName() const {
    const auto refused =
        std::ranges::find_if(m_nameRefusals, [](const std::string& refusal) { return !refusal.empty(); });
    if (refused == m_nameRefusals.end()) return std::nullopt;
    return std::pair(static_cast<int>(refused - m_nameRefusals.begin()), *refused);
}

int ParameterPane::Selection() const {
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void ParameterPane::Select(int index) {
    if (index >= 0 && index < m_list.GetItemCount()) {
        m_list.SetItemState(index, kSelectedState, kSelectedState);
        m_list.EnsureVisible(index, /*partialIsEnough=*/FALSE);
    }
    OnSelectionChanged();
}

void ParameterPane::PointAt(int index) {
    Select(index);
    m_type.SelectName();
}

void ParameterPane::PointAtName(int index) {
    if (Selection() != index) Select(index);
    m_name.SetFocus();
    m_name.SetSel(0, -1);
}

void ParameterPane::ShowRow(int index) {
    const Parameter& parameter = m_parameters.at(index);
    m_list.SetItemText(index, kNameColumn, parameter.name.c_str());
    m_list.SetItemText(index, kTypeColumn,
                       ((parameter.type.isCollection ? "Collection of " : "") + parameter.type.name).c_str());
}

void ParameterPane::OnSelectionChanged() {
    const win::ScopedValue filling(m_fillingFields, true);
    const int index = Selection();
    const Parameter shown = index >= 0 ? m_parameters.at(index) : Parameter{};
    m_name.SetWindowText(shown.name.c_str());
    m_type.Show(shown.type);

    const bool editable = index >= 0 && !m_readOnly;
    m_name.EnableWindow(editable);
    m_type.Enable(editable);
    m_dialog->GetDlgItem(IDC_PARAMETER_REMOVE)->EnableWindow(editable);
}

void ParameterPane::OnCommand(WPARAM wParam, HWND control) {
    if (m_fillingFields || m_readOnly) return;
    if (wParam == IDC_PARAMETER_ADD)
        Add();
    else if (wParam == IDC_PARAMETER_REMOVE)
        Remove();
    else if (wParam == MAKEWPARAM(IDC_PARAMETER_NAME, EN_CHANGE) || m_type.OnCommand(control, HIWORD(wParam)))
        TakeFields();
}

void ParameterPane::TakeFields() {
    const int index = Selection();
    if (index < 0) return;
    // The system hands the typed name over wide; the narrow text would have look-alikes in it.
    std::string& refusal = m_nameRefusals.at(index);
    refusal.clear();
    if (const std::optional<std::string> typed = win::TypedName(m_name.m_hWnd, "the name", refusal))
        m_parameters.at(index).name = win::Trim(*typed);
    if (refusal.empty()) refusal = m_type.Refusal();
    m_parameters.at(index).type = m_type.Read();
    ShowRow(index);
}

void ParameterPane::Add() {
    m_parameters.push_back(NewParameter(m_parameters));
    m_nameRefusals.emplace_back();
    const int index = m_list.InsertItem(m_list.GetItemCount(), "");
    ShowRow(index);
    Select(index);
    m_name.SetFocus();
    m_name.SetSel(0, -1);
}

void ParameterPane::Remove() {
    const int index = Selection();
    if (index < 0) return;
    // The button may be about to become grey.
    m_list.SetFocus();
    m_list.DeleteItem(index);
    m_parameters.erase(m_parameters.begin() + index);
    m_nameRefusals.erase(m_nameRefusals.begin() + index);
    Select(std::min(index, m_list.GetItemCount() - 1));
}

}  // namespace methodeditor
