// The panel of the Execute Method dialog, with a row for each of the method's parameters.
#pragma once

#include <span>
#include <vector>

#include "editor/classbrowser/methods/PanelLayout.h"
#include "platform/classlib/dialogs/Dialog.h"
#include "platform/database/hliptrs.h"
#include "platform/win/Handles.h"

enum class DispControlKind { Text = 1, EditField = 3, CheckBox = 6 };

// A row to be built.
struct LayoutEntry {
    DispControlKind kind;
    CString label;
    CString value{};  // "<NUL>" for none
    CString typeText{};
    SmartRef<ParameterInfo> parameter{};
};

struct CLayoutItem : LayoutEntry {
    HWND labelWindow = nullptr;
    HWND control = nullptr;  // null for a row that is only a text
};

// Made with new; it frees itself when its window has gone. A row without a value shows a placeholder with its type.
class CDispDlg : public CDialog {
public:
    // Fills the group box. Null when the window cannot be made.
    static CDispDlg* Open(CWnd& groupBox, std::span<const LayoutEntry> entries);

    const std::vector<CLayoutItem>& GetItems() const { return m_items; }
    // "1" or "0" for a check box.
    static CString GetItemText(const CLayoutItem& item);
    // Takes the place of the placeholder.
    void ShowItemText(const CLayoutItem& item, const char* text);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override { delete this; }

    DECLARE_MESSAGE_MAP()

private:
    void CreatePanelControls(std::span<const LayoutEntry> entries);
    HWND CreateLayoutControl(const char* windowClass, const char* text, DWORD style, int id);
    void LayOutPanel(const CRect& area);
    RowSize MeasureRow(const CLayoutItem& item) const;
    void ShowNullPlaceholder(const CLayoutItem& item);
    HWND GetPlaceholder(const CLayoutItem& item) const;
    void UpdatePanelScrollRange();
    void ScrollTo(int position);

    void OnSize(UINT type, int width, int height);
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    void OnDestroy();

    win::UniqueFont m_font;
    CRect m_contentRect;
    std::vector<CLayoutItem> m_items;
};
