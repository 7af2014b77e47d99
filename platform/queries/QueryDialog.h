// The dialog in which a query is named, written and tried out.
#pragma once

#include <functional>

#include "platform/classlib/controls/ListCtrl.h"
#include "platform/classlib/dialogs/Dialog.h"
#include "platform/queries/QueryManager.h"

namespace queries {

class QueryDialog : public CDialog {
public:
    struct Context {
        SmartRef<ClassData> queryClass;
        std::string connectionName;
        // Says what is wrong with a name; empty when it may be used.
        std::function<std::string(const std::string&)> nameProblem;
        ObjectInstanceViewer viewer;
    };

    // OK changes `query`.
    QueryDialog(Context context, QueryDefinition& query, HWND owner);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    QueryDefinition ReadFields() const;
    void RefuseCondition(const QueryDefinition& query);
    // False, having said why, where the typed condition holds a letter that the code page lacks.
    bool ConditionIsAsTyped();
    SmartRef<DataInstance> ResultAt(int index) const;
    void OnRun();
    void OnResultText(NMHDR* header, LRESULT* result);
    void OnResultDoubleClick(NMHDR* header, LRESULT* result);

    Context m_context;
    QueryDefinition& m_query;
    // The list holds no texts, so only the results in view are ever read from the database.
    CListCtrl m_list;
    SmartRef<Collection<DataInstance>> m_results;
};

}  // namespace queries
