/*
 * Shows a method's parameters in a panel, passes the entered values to the database and invokes
 * the method. Entry 0 of the parameter collection describes the result and the entries after it
 * the parameters, and both the layout and the result field rely on this order. A test stores the
 * values in the method's own parameter entries first and then calls InvokeMethod, which reads
 * nothing from the panel. Database access runs under a DBThreadHold taken by each function for
 * itself.
 */
#include "editor/classbrowser/methods/ExecuteDialog.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/database/Database.h"

BEGIN_MESSAGE_MAP(CBehavDlg, CDialog)
    ON_COMMAND(IDC_EXECUTE_TEST, OnTest)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

constexpr int kGeneralHelpContext = 9000;

CString TypeTextOf(ParameterInfo& entry) {
    return (entry.IsCollection() ? LoadText(IDS_COLLECTION_OF) : CString()) + entry.TypeClassName();
}

std::vector<LayoutEntry> LayoutMethodParameters(Collection<ParameterInfo>& entries) {
    // A count of 1 means that there is only the result entry. The row made for it carries no
    // parameter, which PassArgument accepts without storing anything.
    if (entries.Count() == 1) return {{DispControlKind::Text, "No Parameters"}};

    std::vector<LayoutEntry> rows;
    for (int index = 1; index < entries.Count(); ++index) {
        const SmartRef<ParameterInfo> parameter = entries.At(index);
        const CString name = parameter->GetName();
        // Placeholder entries get no row. If no row remains, BuildParameterPanel opens no panel
        // and OnTest returns at once.
        if (name == kNoParameterText) continue;

        CString value = parameter->defaultValue();
        if (value.IsEmpty() || value == kNoParameterText) value = LoadText(IDS_NULL_PARAMETER);
        const CString type = TypeTextOf(*parameter);
        // A collection of BOOL gets an edit field, because its type text begins with the
        // collection prefix and so does not match.
        const auto kind = type.CompareNoCase("BOOL") == 0 ? DispControlKind::CheckBox : DispControlKind::EditField;
        rows.push_back({kind, name, value, type, parameter});
    }
    return rows;
}

SmartRef<DataInstance> FirstInstanceOfClass(const SmartRef<ClassData>& cls) {
    const DBThreadHold hold;
    const auto instances = cls ? cls->GetInstances(/*ownOnly=*/false) : nullptr;
    return instances ? instances->At(0) : nullptr;
}

// A handle stays live when its method is deleted or its database closed.
bool StillExists(const SmartRef<MethodInfo>& method) {
    const DBThreadHold hold;
    const auto cls = method ? method->GetCls() : nullptr;
    const auto methods = cls ? cls->GetMethods(/*inherited=*/false, kAllMethods) : nullptr;
    // Finding the name is not enough: a method deleted and created again under the same name is
    // another object, so the handles are compared too.
    return methods && methods->Find(method->GetName()) == method;
}

}  // namespace

void CBehavDlg::Open(SmartRef<MethodInfo> method) {
    const ModuleStateGuard moduleState;
    auto* dialog = new CBehavDlg(std::move(method));
    if (!dialog->Create(IDD_EXECUTE_METHOD)) return;
    dialog->BuildParameterPanel();
    dialog->ShowWindow(SW_SHOW);
}

void CBehavDlg::BuildParameterPanel() {
    const DBThreadHold hold;
    SetWindowText(GetWindowText() + m_method->GetName());
    const auto entries = m_method->GetParameters();
    const auto result = entries ? entries->At(0) : nullptr;
    SetDlgItemText(IDC_EXECUTE_RESULT, result ? TypeTextOf(*result) : CString());
    // Without a result entry there is no panel either, and the Test button then does nothing.
    if (!result) return;

    const std::vector<LayoutEntry> rows = LayoutMethodParameters(*entries);
    if (!rows.empty()) m_panel = CDispDlg::Open(*GetDlgItem(IDC_EXECUTE_PARAMETERS), rows);
}

void CBehavDlg::OnTest() {
    if (!IsLive(m_panel) || !StillExists(m_method)) return;
    SetDlgItemText(IDC_EXECUTE_RESULT, LoadText(IDS_TEST_STARTING));

    // A copy: the dialog can be closed under a message box.
    const CallScope keepPanel(*m_panel);
    const std::vector<CLayoutItem> items = m_panel->GetItems();
    std::optional<CString> result;
    // Stops at the first value the database refuses; the method is then not invoked, and the
    // result stays empty so that the error is shown below.
    if (std::ranges::all_of(items, [&](const CLayoutItem& item) { return PassArgument(item); })) {
        SetDlgItemText(IDC_EXECUTE_RESULT, LoadText(IDS_TEST_PARAMETERS_IN));
        result = InvokeMethod();
    }
    SetDlgItemText(IDC_EXECUTE_RESULT, result.value_or(CString()));
    if (!result) ShowDatabaseError(m_method);
}

bool CBehavDlg::PassArgument(const CLayoutItem& item) {
    const SmartRef<ParameterInfo>& parameter = item.parameter;
    if (!parameter) return true;

    const DBThreadHold hold;
    if (!parameter->IsType(DbType::Object)) {
        const CString text = CDispDlg::GetItemText(item);
        // An empty field is passed as the nil text, not as an empty string.
        return parameter->SetValueAsString(text.IsEmpty() ? kNilText : text.GetString());
    }
    // An object parameter does not use the text in its row: it takes the first instance of its
    // class, whose name the row then shows. With no instance, it is set to nil.
    const auto instance = FirstInstanceOfClass(parameter->GetClassData());
    if (!instance) return parameter->SetValueAsString(LoadText(IDS_NIL_LABEL));
    if (parameter->SetValueAsReference(instance)) {
        m_panel->ShowItemText(item, instance->GetName());
    } else {
        MessageBox(LoadText(IDS_SET_REFERENCE_FAILED));
    }
    return true;
}

// Gives the method's value or a text that says why it could not run or returned nothing. Only an
// error thrown by the call gives an empty optional, which OnTest answers with the database error.
std::optional<CString> CBehavDlg::InvokeMethod() {
    const DBThreadHold hold;
    SmartRef<DataInstance> receiver;
    const unsigned kind = m_method->propType2();
    // Instance methods need a receiver and take the first instance of their class; class methods
    // are invoked with a null one.
    if (kind == kInstanceMethod || kind == kInstanceCollectionMethod) {
        const auto cls = m_method->GetCls();
        if (!cls) return LoadText(IDS_METHOD_BAD_CLASS);
        receiver = FirstInstanceOfClass(cls);
        if (!receiver) return LoadText(IDS_METHOD_NO_INSTANCES);
    } else if (kind != kClassMethod && kind != kClassCollectionMethod) {
        return LoadText(IDS_METHOD_BAD_KIND);
    }

    try {
        const auto value = m_method->Invoke(kThrowOnError, receiver);
        return value ? CString(value->GetValueAsString().c_str()) : LoadText(IDS_TEST_NO_VALUE);
    } catch (const ErrorInfo&) {
        return std::nullopt;
    }
}

// Also for the panel and its rows, which pass the request up. The panel names its help file by a text of its own; the
// other windows count on the editor's file, so that comes back afterwards.
BOOL CBehavDlg::OnHelpInfo(HELPINFO* info) {
    const HWND panel = IsLive(m_panel) ? m_panel->GetSafeHwnd() : nullptr;
    const auto control = static_cast<HWND>(info->hItemHandle);
    // The request may come from the panel window itself or from a control inside it.
    const bool fromPanel = panel && (control == panel || ::IsChild(panel, control));
    if (fromPanel) EditorApp().SetHelpFile(LoadText(IDS_PARAMETER_PANEL_HELP_FILE));
    // Control ids below 9000 serve as their own help topics: 1200 opens topic 1200, while 0 and
    // 9500 open the general topic 9000.
    const bool hasOwnTopic = info->iCtrlId != 0 && info->iCtrlId < kGeneralHelpContext;
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, hasOwnTopic ? info->iCtrlId : kGeneralHelpContext);
    if (fromPanel) EditorApp().SetHelpFile(LoadText(IDS_HELP_FILE));
    return CDialog::OnHelpInfo(info);
}
