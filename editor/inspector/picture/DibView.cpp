#include "editor/inspector/picture/DibView.h"

#include <shellapi.h>

#include <algorithm>

#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/Graphics.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/picture/Dib.h"
#include "editor/inspector/picture/DibDropTarget.h"
#include "editor/inspector/picture/OctreePalette.h"
#include "editor/inspector/picture/PictureData.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/gdi/DC.h"

namespace {

// What a 256-colour screen has left beside the system's own colours.
constexpr size_t kPaletteColours = 236;
constexpr int kPaletteColourBits = 5;

}  // namespace

IMPLEMENT_DYNCREATE(DibView, CScrollView)

BEGIN_MESSAGE_MAP(DibView, CScrollView)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DROPFILES()
END_MESSAGE_MAP()

DibView::DibView()
    : m_dragHelper(std::make_unique<CTreeDragHelper>()),
      m_dropTarget(std::make_unique<CDibDropTarget>(DropTargetMode::PictureView)) {
    ::OutputDebugString("DibView::DibView()\r\n");
}

DibView::~DibView() {
    ::OutputDebugString("DibView::~DibView()\r\n");
}

BOOL DibView::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                     CCreateContext* context) {
    if (!CScrollView::Create(className, title, style, rect, parent, id, context)) return FALSE;
    RegisterQuillonObjectFormat();
    if (!m_dropTarget->Register(this)) AppMessageBox(IDS_REGISTER_DROP_TARGET_FAILED);
    DragAcceptFiles();
    return TRUE;
}

void DibView::OnDestroy() {
    DropPicture();
    CScrollView::OnDestroy();
}

void DibView::OnInitialUpdate() {
    ::OutputDebugString("DibView::OnInitialUpdate()\r\n");
    SetDib(nullptr, nullptr);
}

void DibView::OnUpdate(CView*, LPARAM, CObject*) {
    ::OutputDebugString("DibView::OnUpdate\r\n");
}

void DibView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    ::OutputDebugString("DibView::OnActivateView\r\n");
    CScrollView::OnActivateView(activate, activated, deactivated);
}

BaseTree* DibView::GetOwnerTree() const {
    return IsLive(m_owner) ? m_owner : nullptr;
}

void DibView::SetDib(HGLOBAL picture, BaseTree* owner) {
    DropPicture();
    if (const win::LockedGlobal data{picture}) {
        m_owner = owner;
        m_dib = DibFromPictureData(data.Bytes());
    }
    if (const win::LockedGlobal block{m_dib.Get()}) {
        const BITMAPINFO& dib = *block.As<BITMAPINFO>();
        m_size = CSize(DibWidth(dib), DibHeight(dib));
        const bool hasPalette = DibBitCount(dib) > kMostTableBits
                                    ? BuildOctreePalette(dib, kPaletteColours, kPaletteColourBits, m_palette)
                                    : CreateDIBPalette(dib, m_palette);
        if (hasPalette) SetFramePalette(&m_palette);
    }
    SetScrollSizes(MM_TEXT, m_size);
    RedrawWindow();
}

void DibView::DropPicture() {
    SetFramePalette(nullptr);
    m_palette.DeleteObject();
    m_dib.Reset();
    m_size = CSize(1, 1);
}

void DibView::SetFramePalette(CPalette* palette) {
    if (VAROObjW* frame = InspectorOf(*this)) frame->SetPalette(palette);
}

// Before scrolling. A picture that is larger than the view starts at its corner.
CRect DibView::GetPictureRect() const {
    const CRect client = GetClientRect();
    const CSize spare(client.Width() - m_size.cx, client.Height() - m_size.cy);
    return CRect(CPoint(std::max(spare.cx / 2, 0L), std::max(spare.cy / 2, 0L)), m_size);
}

void DibView::OnDraw(CDC* dc) {
    ::OutputDebugString("DibView::OnDraw()\r\n");
    if (const win::LockedGlobal block{m_dib.Get()}) {
        PaintDIB(*dc, GetPictureRect(), *block.As<BITMAPINFO>(), CRect(CPoint(), m_size), m_palette);
    }
}

void DibView::OnLButtonDown(UINT flags, CPoint point) {
    Default();
    if (flags == MK_LBUTTON) DragPictureAt(point);
}

void DibView::OnRButtonDown(UINT flags, CPoint point) {
    Default();
    if (flags == MK_RBUTTON) DragPictureAt(point);
}

void DibView::DragPictureAt(CPoint point) {
    BaseTree* tree = GetOwnerTree();
    if (!tree || !m_dib || !GetPictureRect().PtInRect(point + (GetScrollPosition() - CPoint()))) return;

    // Copies, because the view may get another picture while the drag lasts.
    const win::UniqueGlobal dib = CopyGlobalMemory(m_dib.Get());
    const win::UniquePalette palette = CopyPalette(m_palette);
    const win::UniqueBitmap bitmap = DibToDdb(*win::LockedGlobal(m_dib.Get()).As<BITMAPINFO>(), m_palette);
    m_dragHelper->SetImageSource(AfxGetResourceHandle(), IDB_ITEM_IMAGES);
    m_dragHelper->BeginDrag(*tree, QuillonObjectFormat, bitmap.Get(), dib.Get(), palette.Get());
}

void DibView::OnLButtonDblClk(UINT, CPoint) {
    BaseTree* tree = GetOwnerTree();
    if (const ODBBaseClassPtr object = tree ? tree->GetSelectedObject() : nullptr) tree->FetchObjectItems(object);
}

void DibView::OnDropFiles(HDROP drop) {
    if (BaseTree* tree = GetOwnerTree()) tree->OnDropFiles(drop);
    ::DragFinish(drop);
}
