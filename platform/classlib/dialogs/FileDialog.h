// The system's Open and Save As dialogs.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

#include "platform/classlib/dialogs/Dialog.h"

// Adjust m_ofn before DoModal. With a template of its own (OFN_ENABLETEMPLATE; clear OFN_EXPLORER for the old style) or
// with OFN_ENABLEHOOK, the object gets OnInitDialog and then the dialog's messages.
class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)

    // The extension may be written "act", ".act" or "*.act". The filter is "Name|*.a|Name|*.b||".
    explicit CFileDialog(BOOL open, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                         CWnd* parent = nullptr);

    // IDOK or IDCANCEL.
    INT_PTR DoModal() override;

    CString GetPathName() const { return m_ofn.lpstrFile; }
    // The name without its folder and extension.
    CString GetFileTitle() const;
    // The full path of every file chosen, for OFN_ALLOWMULTISELECT. Each is the narrow path that reaches the file the
    // user chose: a file that has none is refused with a box that names it, and the dialog gives IDCANCEL when none is
    // left. The first is GetPathName.
    std::vector<CString> GetPathNames() const;

    OPENFILENAME m_ofn{};

protected:
    // These leave the buttons to the system's dialog.
    void OnOK() override { Default(); }
    void OnCancel() override { Default(); }

private:
    static UINT_PTR CALLBACK HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool TakeChosen(const std::vector<std::wstring>& chosen);

    bool m_open;
    std::string m_extension;
    std::string m_filter;
    std::vector<char> m_fileBuffer;
    std::vector<CString> m_paths;
};

// Browse beside a field of `dialog` that holds a path: the dialog starts from the file that the field names, and the
// chosen file goes into the field and into `path`. False when the user cancels.
bool BrowseForFieldPath(CWnd& dialog, int field, BOOL open, const char* defaultExtension, const char* filter,
                        CString& path);
