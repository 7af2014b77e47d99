// The list of a method's parameters, with the controls that edit the selected one.
#pragma once

#include "platform/classlib/controls/ListCtrl.h"
#include "platform/methodeditor/TypeFields.h"

namespace methodeditor {

class ParameterPane {
public:
    void Attach(CWnd& dialog, std::vector<Parameter> parameters, bool readOnly, SmartRef<ObjectDatabase> database);

    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    // Selects a parameter, counted from 0, and puts the caret in its type.
    void PointAt(int index);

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
    bool m_readOnly = false;
    // The fields report a change also when it is not the user's.
    bool m_fillingFields = false;
};

}  // namespace methodeditor
