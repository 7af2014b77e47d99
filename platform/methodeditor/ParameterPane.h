// The list of a method's parameters, with the controls that edit the selected one.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/classlib/controls/ListCtrl.h"
#include "platform/methodeditor/TypeFields.h"

namespace methodeditor {

class ParameterPane {
public:
    void Attach(CWnd& dialog, std::vector<Parameter> parameters, bool readOnly, SmartRef<ObjectDatabase> database);

    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    // The first parameter, counted from 0, whose typed name or type the code page cannot hold, with the words that
    // refuse it.
    std::optional<std::pair<int, std::string>> RefusedName() const;
    // Selects a parameter, counted from 0, and puts the caret in its type.
    void PointAt(int index);
    // Selects a parameter, counted from 0, and puts the caret in its name, which stays as typed when it is selected.
    void PointAtName(int index);

    // Call it for every command of the dialog.
    void OnCommand(WPARAM wParam, HWND control);
    void OnSelectionChanged();

private:
    int Selection() const;
    void Select(int index);
    void ShowRow(int index);
    void Add();
    void Remove();
    void TakeFields();

    CWnd* m_dialog = nullptr;
    CListCtrl m_list;
    CEdit m_name;
    TypeFields m_type;
    std::vector<Parameter> m_parameters;
    // For each parameter, why its typed name cannot be kept; empty while it can.
    std::vector<std::string> m_nameRefusals;
    bool m_readOnly = false;
    // The fields report a change also when it is not the user's.
    bool m_fillingFields = false;
};

}  // namespace methodeditor
