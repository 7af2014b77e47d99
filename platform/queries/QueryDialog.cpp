/*
 * Lets the user edit one query and try it against its class before accepting it. The caller's
 * query is held by reference and overwritten only once OK has passed every check, so Cancel leaves
 * it as it was. Run and OK both read the fields into a fresh copy and compile that. A run keeps
 * its instances as a collection, from which the list fetches each row's text when it asks for it.
 */
#include "platform/queries/QueryDialog.h"

#include "platform/database/Database.h"
#include "platform/queries/QueryIds.h"
#include "platform/queries/QueryRules.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace queries {

namespace {

constexpr char kNoName[] = "<No name>";

}  // namespace

BEGIN_MESSAGE_MAP(QueryDialog, CDialog)
    ON_BN_CLICKED(IDC_QUERY_RUN, OnRun)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_QUERY_RESULTS, OnResultText)
    ON_NOTIFY(NM_DBLCLK, IDC_QUERY_RESULTS, OnResultDoubleClick)
END_MESSAGE_MAP()

QueryDialog::QueryDialog(Context context, QueryDefinition& query, HWND owner)
    : CDialog(IDD_QUERY, FromHandle(owner)), m_context(std::move(context)), m_query(query) {
    // Registers the list view's window class, without which a dialog template that holds one
    // cannot be created.
    InitCommonControls();
}

BOOL QueryDialog::OnInitDialog() {
    std::string place = m_query.className + " in " + m_query.familyName;
    if (!m_context.connectionName.empty()) place += " (" + m_context.connectionName + ")";
    SetDlgItemText(IDC_QUERY_CLASS, place.c_str());
    SetDlgItemText(IDC_QUERY_NAME, m_query.name.c_str());
    SetDlgItemText(IDC_QUERY_CONDITION, m_query.condition.c_str());

    m_list.SubclassDlgItem(IDC_QUERY_RESULTS, this);
    // The one column leaves room for the vertical scroll bar, which would otherwise cover its end
    // and bring up a horizontal one.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, m_list.GetClientRect().Width() - GetSystemMetrics(SM_CXVSCROLL));
    return CDialog::OnInitDialog();
}

QueryDefinition QueryDialog::ReadFields() const {
    // Starting from the held query keeps what has no field here: the family, the class and the
    // stored UTF-8 texts.
    QueryDefinition query = m_query;
    query.name = win::Trim(GetDlgItemText(IDC_QUERY_NAME).Str());
    query.condition = win::Trim(GetDlgItemText(IDC_QUERY_CONDITION).Str());
    return query;
}

void QueryDialog::RefuseCondition(const QueryDefinition& query) {
    ShowMisfit(query, m_hWnd);
    GotoDlgCtrl(GetDlgItem(IDC_QUERY_CONDITION));
}

bool QueryDialog::ConditionIsAsTyped() {
    // The look-alike of a fullwidth quote or operator is a real one, and so another condition than the one typed.
    std::string refusal;
    if (win::TypedName(GetDlgItem(IDC_QUERY_CONDITION)->m_hWnd, "the condition", refusal)) return true;
    ShowError(refusal, m_hWnd);
    GotoDlgCtrl(GetDlgItem(IDC_QUERY_CONDITION));
    return false;
}

void QueryDialog::OnOK() {
    // The system hands the typed name over wide; the narrow text would have look-alikes in it, which a file of the
    // query would be named after.
    std::string refusal;
    if (!win::TypedName(GetDlgItem(IDC_QUERY_NAME)->m_hWnd, "the name", refusal)) {
        ShowError(refusal, m_hWnd);
        return GotoDlgCtrl(GetDlgItem(IDC_QUERY_NAME));
    }
    if (!ConditionIsAsTyped()) return;
    const QueryDefinition query = ReadFields();
    if (const std::string problem = m_context.nameProblem(query.name); !problem.empty()) {
        ShowError(problem, m_hWnd);
        return GotoDlgCtrl(GetDlgItem(IDC_QUERY_NAME));
    }
    // A condition that does not compile keeps the dialog open, with the caller's query still
    // unchanged.
    if (!Compile(query, m_context.queryClass)) return RefuseCondition(query);
    m_query = query;
    CDialog::OnOK();
}

void QueryDialog::OnRun() {
    if (!ConditionIsAsTyped()) return;
    const win::WaitCursor waitCursor;
    const QueryDefinition query = ReadFields();
    const SmartRef<Query> compiled = Compile(query, m_context.queryClass);
    // A failed condition also drops the results of the run before, so the list never shows rows of
    // another condition.
    m_results = compiled ? compiled->GetInstances() : nullptr;

    const int count = m_results ? m_results->Count() : 0;
    m_list.SendMessage(LVM_SETITEMCOUNT, count);
    // One result gives "1 object" and none gives "0 objects"; only a failure leaves the text
    // blank.
    SetDlgItemText(IDC_QUERY_RESULT_COUNT,
                   m_results ? win::Format("%d %s", count, count == 1 ? "object" : "objects").c_str() : "");
    // Comes last, so that the list and the count are already cleared while the error box is open.
    if (!m_results) RefuseCondition(query);
}

SmartRef<DataInstance> QueryDialog::ResultAt(int index) const {
    // A double click beside the rows comes with index -1.
    return m_results && index >= 0 ? m_results->At(index) : nullptr;
}

void QueryDialog::OnResultText(NMHDR* header, LRESULT*) {
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
    // The list may ask for other things than text, and the text goes into its own buffer of
    // cchTextMax characters.
    if (!(item.mask & LVIF_TEXT) || item.cchTextMax <= 0) return;
    const SmartRef<DataInstance> instance = ResultAt(item.iItem);
    std::string label = instance ? instance->GetName() : "";
    // A row without a label would look like no row at all under the count of objects.
    if (instance && label.empty()) label = kNoName;
    win::CopyText({item.pszText, static_cast<size_t>(item.cchTextMax)}, label);
}

void QueryDialog::OnResultDoubleClick(NMHDR* header, LRESULT*) {
    const SmartRef<DataInstance> instance = ResultAt(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
    if (instance && m_context.viewer) m_context.viewer(instance);
}

}  // namespace queries
