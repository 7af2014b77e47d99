/*
 * Shows three members through dialog data exchange and disables their controls at the first
 * update, so that the values can be read but not edited.
 */
#include "editor/foundation/views/ObjectDataView.h"

#include "editor/foundation/FoundationIds.h"
#include "platform/classlib/dialogs/DataExchange.h"

IMPLEMENT_DYNCREATE(CObjectDataView, CFormView)

CObjectDataView::CObjectDataView() : CFormView(IDD_OBJECT_DATA) {}

void CObjectDataView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    for (const int id : {IDC_OBJECT_DESCRIPTION, IDC_OBJECT_WIDGET, IDC_CACHING_VOLATILE, IDC_CACHING_STATIC,
                         IDC_CACHING_SESSION_STATIC}) {
        GetDlgItem(id)->EnableWindow(FALSE);
    }
}

void CObjectDataView::DoDataExchange(CDataExchange* exchange) {
    // An index of -1 leaves the whole group unchecked, and 0 checks IDC_CACHING_VOLATILE, where
    // the group starts.
    DDX_Radio(exchange, IDC_CACHING_VOLATILE, m_caching);
    DDX_Text(exchange, IDC_OBJECT_WIDGET, m_widget);
    DDX_Text(exchange, IDC_OBJECT_DESCRIPTION, m_description);
}
