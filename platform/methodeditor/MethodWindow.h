// The window in which one method is edited. It deletes itself when it has closed.
#pragma once

#include "platform/classlib/dialogs/Dialog.h"
#include "platform/methodeditor/ParameterPane.h"
#include "platform/win/Handles.h"

namespace methodeditor {

class MethodWindow : public CDialog {
public:
    explicit MethodWindow(MethodRecord record);
    ~MethodWindow() override;

    // Every editor object, also one whose window has gone while its Save is still running.
    static std::vector<MethodWindow*> All();

    void Open(HWND nearWindow);
    void Raise();
    bool Shows(const MethodInfo* method) const { return m_hWnd && m_record->method == method; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override { Save(); }
    void OnCancel() override;
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    void ShowDraft(const MethodDraft& draft);
    void ShowTitle();
    MethodDraft ReadFields() const;
    bool Save();
    void ShowLine(int line);
    void ShowParameter(int number);

    void OnParameterChanged(NMHDR* header, LRESULT* result);
    void OnSize(UINT type, int width, int height);
    void OnGetMinMaxInfo(MINMAXINFO* limits);

    MethodRecord m_record;
    SmartRef<MethodInfo> m_method;
    // What the fields held at the last successful save, and what the record's source points into.
    MethodDraft m_saved;
    MethodDraft m_offered;
    bool m_saving = false;

    CComboBox m_kind;
    TypeFields m_returnType;
    ParameterPane m_parameters;
    CEdit m_source;
    win::UniqueFont m_sourceFont;
    CSize m_smallestSize;
    CSize m_clientSize;
};

}  // namespace methodeditor
