// Edits the background colour that new scenes get and the appearance that new widgets get.
#pragma once

#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/controls/TabCtrl.h"
#include "platform/classlib/dialogs/Dialog.h"

class CDefaultAttrDlg : public CDialog {
public:
    CDefaultAttrDlg();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void AddTabs();
    void FillAppearances();
    void ShowPage();
    void OnTabChanged(NMHDR* header, LRESULT* result);
    void OnColorTextChanged();
    void OnPickColor();
    void OnAppearanceChosen() { m_appearance = m_appearances.GetCurSel(); }
    void OnDrawItem(int controlId, DRAWITEMSTRUCT* item);

    CTabCtrl m_tabs;
    CComboBox m_appearances;
    COLORREF m_background = 0;
    int m_appearance = 0;
};
