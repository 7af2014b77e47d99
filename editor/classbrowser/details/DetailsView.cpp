#include "editor/classbrowser/details/DetailsView.h"

#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/details/DescriptionEditor.h"
#include "editor/classbrowser/details/SuperclassPane.h"

namespace {

enum Row { kSuperclassRow, kDescriptionRow, kRowCount };

constexpr int kPaneInset = 2;

int SuperclassPaneHeight(int totalHeight) {
    const int height = totalHeight * 2 / 3 - 2 * kPaneInset;
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    return height > caption ? height - caption : height;
}

}  // namespace

IMPLEMENT_DYNCREATE(CDetailsV, CView)

BEGIN_MESSAGE_MAP(CDetailsV, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int CDetailsV::OnCreate(CREATESTRUCT* cs) {
    if (CView::OnCreate(cs) == -1) return -1;
    auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    const CRect client = GetClientRect();
    const CSize upper(client.Width(), SuperclassPaneHeight(client.Height()));
    const CSize lower(client.Width(), client.Height() - upper.cy);
    const bool created = m_splitter.CreateStatic(this, kRowCount, 1) &&
                         m_splitter.CreateView(kSuperclassRow, 0, RUNTIME_CLASS(CSuprClsV), upper, context) &&
                         m_splitter.CreateView(kDescriptionRow, 0, RUNTIME_CLASS(CDescEdit), lower, context);
    return created ? 0 : -1;
}

void CDetailsV::OnSize(UINT type, int width, int height) {
    CView::OnSize(type, width, height);
    if (m_splitter.GetSafeHwnd()) m_splitter.MoveWindow(0, 0, width, height);
}

CSuprClsV* CDetailsV::GetSuperclassPane() const {
    return dynamic_cast<CSuprClsV*>(m_splitter.GetPane(kSuperclassRow, 0));
}

CClsTree* CDetailsV::GetSuperclassTree() const {
    const CSuprClsV* pane = GetSuperclassPane();
    return pane ? pane->GetTree() : nullptr;
}

CDescEdit* CDetailsV::GetEditor() const {
    return dynamic_cast<CDescEdit*>(m_splitter.GetPane(kDescriptionRow, 0));
}

void CDetailsV::SetFont(HFONT font) {
    GetSuperclassPane()->SetCaptionFont(font);
    GetEditor()->SetFont(font);
}

void CDetailsV::SetClass(ODBBaseClassPtr cls) {
    if (CDescEdit* editor = GetEditor()) editor->SetClass(std::move(cls));
}

void CDetailsV::OnDescriptionChanged(const ODBBaseClassPtr& cls) {
    CDescEdit* editor = GetEditor();
    if (editor && editor->GetEditedClass() == cls) editor->MarkStale();
}

void CDetailsV::OnUpdate(CView* sender, LPARAM hint, CObject* object) {
    if (CClsTree* tree = GetSuperclassTree()) tree->OnUpdate(sender, hint, object);
    const ODBBaseClassPtr cls = ObjectOfUpdate(object);
    if (static_cast<TreeMode>(LOWORD(hint)) == TreeMode::Superclasses && cls.Kind() == ObjectKind::Class) SetClass(cls);
}
