// A read-only form with an object's caching, widget and description.
#pragma once

#include "platform/classlib/views/FormView.h"

class CObjectDataView : public CFormView {
    DECLARE_DYNCREATE(CObjectDataView)

    CObjectDataView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*object*/) override {}

    int m_caching = -1;  // the index of the radio button
    CString m_widget;
    CString m_description;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};
