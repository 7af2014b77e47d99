// The system's Font dialog.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "platform/classlib/dialogs/Dialog.h"

class CFontDialog : public CDialog {
public:
    // The dialog starts on a copy of the font, if one is given.
    explicit CFontDialog(const LOGFONT* font = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* parent = nullptr);

    // IDOK or IDCANCEL.
    INT_PTR DoModal() override;

    void GetCurrentFont(LOGFONT* font) const { *font = m_lf; }
    // In tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }

    CHOOSEFONT m_cf{};
    LOGFONT m_lf{};
};
