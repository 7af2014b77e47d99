// The Application Manager's right pane: the description, page size, grid and preferences of the open scene.
#pragma once

#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/views/FormView.h"

// An edit takes effect at once, except that of the description, which is stored when the scene is saved.
class CSceneDataView : public CFormView {
    DECLARE_DYNCREATE(CSceneDataView)

    CSceneDataView();

    void OnInitialUpdate() override;
    // Shows the settings of the open scene; without one the form is disabled.
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void EnableControls(bool enable);
    // Both throw ErrorInfo.
    void LoadDescription();
    void SaveDescription();
    void ClearDescription();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    DECLARE_MESSAGE_MAP()

private:
    void ApplyPageSize();
    void ApplyGridSettings();
    void ApplyPreferences();
    bool KeepNonZero(int id, CString& text, const CString& previous);
    void EnableSizeFields(bool enable);
    LRESULT OnApplyPageSize(WPARAM, LPARAM);
    LRESULT OnApplyGridSettings(WPARAM, LPARAM);
    void OnSizePreset(UINT id);
    void OnDescriptionChanged();
    BOOL OnHelpInfo(HELPINFO* info);

    CComboBox m_gridColorBox;
    CString m_description;
    int m_sizePreset = -1;
    CString m_pageWidth;
    CString m_pageHeight;
    int m_gridShown = FALSE;
    int m_gridSnap = FALSE;
    CString m_gridWidth;
    CString m_gridHeight;
    int m_gridColor = -1;
    int m_outlines = FALSE;
    int m_centre = FALSE;
};
