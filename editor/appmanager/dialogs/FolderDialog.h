// Asks for the folder of an import or export: an old-style file dialog of which only the folders and drives show.
#pragma once

#include "platform/classlib/dialogs/FileDialog.h"

class CFolderDialog : public CFileDialog {
public:
    // An export gives the application's name, which is shown after the folder: the files go into a subfolder.
    explicit CFolderDialog(UINT titleId, const char* applicationName = "");

    // Without a backslash at its end.
    CString GetFolder() const { return GetPathName().Left(m_ofn.nFileOffset - 1); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnPaint();
    void ShowFolder();

    CString m_title;
    CString m_applicationName;
    bool m_exporting;
    bool m_firstPaint = true;
    CString m_shownFolder;
};
