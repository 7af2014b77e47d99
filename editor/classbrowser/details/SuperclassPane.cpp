#include "editor/classbrowser/details/SuperclassPane.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/foundation/FoundationIds.h"

namespace {

constexpr int kTextIndent = 5;
constexpr int kTextBottomMargin = 2;

int BandHeight() {
    return ::GetSystemMetrics(SM_CYCAPTION);
}

}  // namespace

IMPLEMENT_DYNCREATE(CSuprClsV, CView)

BEGIN_MESSAGE_MAP(CSuprClsV, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int CSuprClsV::OnCreate(CREATESTRUCT* cs) {
    if (CView::OnCreate(cs) == -1) return -1;
    auto* tree = new CClsTree;
    tree->SetTreeMode(TreeMode::Superclasses);
    tree->SetFetchMode(FetchMode::Superclasses);
    auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    return tree->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, IDC_CLASS_TREE, context) ? 0 : -1;
}

CClsTree* CSuprClsV::GetTree() const {
    return dynamic_cast<CClsTree*>(GetDlgItem(IDC_CLASS_TREE));
}

void CSuprClsV::OnSize(UINT type, int width, int height) {
    CView::OnSize(type, width, height);
    if (CClsTree* tree = GetTree()) tree->MoveWindow(0, BandHeight(), width, std::max(height - BandHeight(), 0));
}

void CSuprClsV::OnDraw(CDC* dc) {
    const win::SavedDC saved(*dc);
    const CRect band(0, 0, GetClientRect().right, BandHeight());
    if (m_captionFont) dc->SelectObject(m_captionFont);
    TEXTMETRIC font{};
    dc->GetTextMetrics(&font);
    const int lowest = band.bottom - kTextBottomMargin;
    const int highest = font.tmAscent - font.tmInternalLeading;

    const CString heading = LoadText(IDS_SUPERCLASSES_HEADING);
    dc->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_BTNFACE));
    dc->SetTextAlign(TA_BASELINE);
    ::ExtTextOut(*dc, kTextIndent, std::min(lowest, (lowest + highest) / 2), ETO_OPAQUE | ETO_CLIPPED, &band, heading,
                 heading.GetLength(), nullptr);
    const CRect lastRow(0, band.bottom - 1, band.right, band.bottom);
    dc->FillSolidRect(&lastRow, ::GetSysColor(COLOR_BTNSHADOW));
}
