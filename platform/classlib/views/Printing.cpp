// The print command of a view.
#include <algorithm>

#include "platform/classlib/app/WaitCursor.h"
#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/views/View.h"
#include "platform/win/Handles.h"

namespace {

bool IsPrinter(HDC dc) {
    return ::GetObjectType(dc) == OBJ_DC && ::GetDeviceCaps(dc, TECHNOLOGY) != DT_RASDISPLAY;
}

CRect PrintableArea(const CDC& dc) {
    CRect area(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&area);
    return area;
}

// A printer's job, which is abandoned unless it is finished.
class PrintJob : win::Pinned {
public:
    explicit PrintJob(HDC printer) : m_printer(printer) {
        const DOCINFO document{sizeof document, AfxGetAppName(), nullptr, nullptr, 0};
        m_open = ::StartDoc(printer, &document) > 0;
    }
    ~PrintJob() {
        if (m_open) ::AbortDoc(m_printer);
    }

    bool IsOpen() const { return m_open; }
    bool Finish() { return std::exchange(m_open, false) && ::EndDoc(m_printer) > 0; }

private:
    HDC m_printer;
    bool m_open;
};

}  // namespace

CPrintInfo::CPrintInfo() {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
    m_pd.nMinPage = m_pd.nFromPage = m_pd.nCopies = 1;
    m_pd.nMaxPage = m_pd.nToPage = kUnknownPage;
}

CPrintInfo::~CPrintInfo() {
    if (m_pd.hDC) ::DeleteDC(m_pd.hDC);
}

void CView::OnFilePrint() {
    const CallScope scope(*this, m_hWnd);
    const MSG& cause = *GetCurrentMessage();
    CPrintInfo info;
    info.m_bDirect = cause.message == WM_COMMAND && LOWORD(cause.wParam) == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info) || !m_hWnd) return;

    CDC dc(info.m_pd.hDC);
    const CWaitCursor waitCursor;
    if (!dc || !PrintPages(dc, info)) MessageBox(CString::FromResource(AFX_IDP_FAILED_TO_PRINT), nullptr, MB_ICONERROR);
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    PRINTDLG& dialog = info->m_pd;
    dialog.hwndOwner = AfxGetDialogOwner(m_hWnd);
    dialog.nFromPage = dialog.nMinPage;
    dialog.nToPage = dialog.nMaxPage == CPrintInfo::kUnknownPage ? dialog.nMinPage : dialog.nMaxPage;

    // Without a default printer, a direct job shows the dialog too.
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    if (info->m_bDirect) dialog.hDC = app->CreatePrinterDC();
    if (!dialog.hDC && !app->DoPrintDialog(dialog)) return FALSE;
    if (!(dialog.Flags & PD_PAGENUMS)) {
        dialog.nFromPage = dialog.nMinPage;
        dialog.nToPage = dialog.nMaxPage;
    }
    return TRUE;
}

bool CView::PrintPages(CDC& dc, CPrintInfo& info) {
    const CallScope scope(*this, m_hWnd);
    const win::ScopedValue printing(dc.m_bPrinting, TRUE);
    OnBeginPrinting(&dc, &info);
    const win::ScopeExit end([&] { OnEndPrinting(&dc, &info); });
    if (!IsPrinter(dc)) return PrintEachPage(dc, info, /*toPrinter=*/false);
    PrintJob job(dc);
    if (!job.IsOpen()) return ::GetLastError() == ERROR_CANCELLED;
    return PrintEachPage(dc, info, /*toPrinter=*/true) && job.Finish();
}

bool CView::PrintEachPage(CDC& dc, CPrintInfo& info, bool toPrinter) {
    info.m_nCurPage = std::max(info.GetFromPage(), info.GetMinPage());
    for (; info.m_nCurPage <= std::min(info.GetToPage(), info.GetMaxPage()); ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) break;
        if (toPrinter && ::StartPage(dc) <= 0) return false;
        info.m_rectDraw = PrintableArea(dc);
        OnPrint(&dc, &info);
        if (toPrinter && ::EndPage(dc) <= 0) return false;
        if (!info.m_bContinuePrinting) break;
    }
    return true;
}
