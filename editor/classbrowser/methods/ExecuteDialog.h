// The Execute Method dialog, in which the author tries a method out.
#pragma once

#include <optional>
#include <string>

#include "editor/classbrowser/methods/ParameterPanel.h"

// Modeless, and owned by the application's main window, so that it outlives the browser that opened it; while that
// browser is there, it takes the keys back when the dialog closes. It frees itself when its window has gone.
class CBehavDlg : public CDialog {
public:
    static void Open(SmartRef<MethodInfo> method);

protected:
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override { delete this; }

    DECLARE_MESSAGE_MAP()

private:
    explicit CBehavDlg(SmartRef<MethodInfo> method) : m_method(std::move(method)) {}

    void BuildParameterPanel();
    void OnTest();
    BOOL OnHelpInfo(HELPINFO* info);

    // False, or nothing, when the database has refused.
    bool PassArgument(const CLayoutItem& item);
    std::optional<CString> InvokeMethod();

    SmartRef<MethodInfo> m_method;
    CDispDlg* m_panel = nullptr;
};
