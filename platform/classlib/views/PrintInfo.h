// The state of one print job.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "platform/classlib/core/Geometry.h"

struct CPrintInfo {
    // The last page of a job whose length is not known.
    static constexpr UINT kUnknownPage = 0xFFFF;

    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    UINT GetMinPage() const { return m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pd.nFromPage; }
    UINT GetToPage() const { return m_pd.nToPage; }
    void SetMaxPage(UINT page) { m_pd.nMaxPage = static_cast<WORD>(page); }
    void SetFromPage(UINT page) { m_pd.nFromPage = static_cast<WORD>(page); }
    void SetToPage(UINT page) { m_pd.nToPage = static_cast<WORD>(page); }

    // The print dialog's settings and results. The job owns its hDC.
    PRINTDLG m_pd{};
    // Takes the current printer without a dialog.
    BOOL m_bDirect = FALSE;
    // Clear it to end the job.
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // The printable area of the page, in logical units.
    CRect m_rectDraw;
};
