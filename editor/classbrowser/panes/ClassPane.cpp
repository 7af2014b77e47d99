#include "editor/classbrowser/panes/ClassPane.h"

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/panes/FamilySelector.h"

IMPLEMENT_DYNCREATE(CClsPaneV, CView)

BEGIN_MESSAGE_MAP(CClsPaneV, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CClsPaneV::OnCreate(CREATESTRUCT* cs) {
    if (CView::OnCreate(cs) == -1) return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE;
    if (!(new CCFComboV)->Create(nullptr, nullptr, kStyle, GetClientRect(), this, IDC_FAMILY_SELECTOR, context)) {
        return -1;
    }

    auto* tree = new CClsTree;
    tree->SetTreeMode(TreeMode::Classes);
    tree->SetFetchMode(static_cast<VAROClsD*>(GetDocument())->GetClassPaneMode());
    return tree->Create(nullptr, nullptr, kStyle, GetClientRect(), this, IDC_CLASS_TREE, context) ? 0 : -1;
}

CCFComboV* CClsPaneV::GetSelector() const {
    return dynamic_cast<CCFComboV*>(GetDlgItem(IDC_FAMILY_SELECTOR));
}

CClsTree* CClsPaneV::GetTree() const {
    return dynamic_cast<CClsTree*>(GetDlgItem(IDC_CLASS_TREE));
}

void CClsPaneV::OnUpdate(CView*, LPARAM, CObject* object) {
    if (CCFComboV* selector = object ? nullptr : GetSelector()) selector->FillFamilies();
}

void CClsPaneV::OnSize(UINT type, int width, int height) {
    CView::OnSize(type, width, height);
    if (!GetSelector() || !GetTree()) return;
    const int band = GetSelector()->GetBandHeight();
    GetSelector()->MoveWindow(0, 0, width, band);
    GetTree()->MoveWindow(0, band, width, std::max(height - band, 0));
}

void CClsPaneV::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (!TranslateFrameAccelerator()) CView::OnKeyDown(key, repeats, flags);
}
