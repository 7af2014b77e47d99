/*
 * Packs plain arguments into the LVITEM and LVCOLUMN structures that the list control's messages
 * take, and unpacks the answers. Item requests start from ItemRequest, whose mask tells the
 * control which fields count. Text is read through ReadItemText, which repeats the request with a
 * larger buffer until the text fits.
 */
#include "platform/classlib/controls/ListCtrl.h"

#include "platform/classlib/controls/ItemText.h"

namespace {

LVITEM ItemRequest(int index, UINT mask) {
    LVITEM request{};
    request.iItem = index;
    request.mask = mask;
    return request;
}

}  // namespace

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

int CListCtrl::InsertItem(int index, const char* text, int image) {
    // The mask names text and image alone, so the control ignores the zeros passed for state and
    // data.
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, const char* text, UINT state, UINT stateMask, int image, LPARAM data) {
    LVITEM request = ItemRequest(index, mask);
    // The field is not const because reading uses the same structure; an insertion only reads the
    // text.
    request.pszText = const_cast<char*>(text);
    request.state = state;
    request.stateMask = stateMask;
    request.iImage = image;
    request.lParam = data;
    return InsertItem(&request);
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info{};
    info.pt = point;
    const int index = HitTest(&info);
    if (flags) *flags = info.flags;
    return index;
}

CString CListCtrl::GetItemText(int index, int column) const {
    return classlib::ReadItemText([&](char* buffer, int size) {
        LVITEM request = ItemRequest(index, LVIF_TEXT);
        request.iSubItem = column;
        request.pszText = buffer;
        request.cchTextMax = size;
        // The control may point pszText at its own text instead of filling the buffer, so the
        // pointer is taken from the request.
        return GetItem(&request) ? request.pszText : nullptr;
    });
}

BOOL CListCtrl::SetItemText(int index, int column, const char* text) {
    LVITEM request = ItemRequest(index, LVIF_TEXT);
    request.iSubItem = column;
    request.pszText = const_cast<char*>(text);
    return SetItem(&request);
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEM request = ItemRequest(index, LVIF_PARAM);
    // Zero can mean a missing item or a stored zero.
    return GetItem(&request) ? request.lParam : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    LVITEM request = ItemRequest(index, LVIF_PARAM);
    request.lParam = data;
    return SetItem(&request);
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEM request = ItemRequest(index, LVIF_STATE);
    request.state = state;
    request.stateMask = mask;
    // This message takes the index apart from the structure, which is what lets -1 reach all
    // items. Only bits in the mask change: state 0 with mask LVIS_SELECTED deselects.
    return Send(LVM_SETITEMSTATE, index, &request);
}

BOOL CListCtrl::GetItemRect(int index, RECT* rect, UINT part) const {
    *rect = {static_cast<LONG>(part), 0, 0, 0};
    // On the way in, `left` carries the part code; a failed call must not leave that code behind
    // as a coordinate.
    if (Send(LVM_GETITEMRECT, index, rect)) return TRUE;
    *rect = {};
    return FALSE;
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width) {
    LVCOLUMN request{};
    // A negative width leaves LVCF_WIDTH out, so the control ignores cx and picks its default.
    request.mask = LVCF_TEXT | LVCF_FMT | (width < 0 ? 0 : LVCF_WIDTH);
    request.pszText = const_cast<char*>(heading);
    request.fmt = format;
    request.cx = width;
    return Send(LVM_INSERTCOLUMN, column, &request);
}

void CListCtrl::SetImageList(CImageList* images, int kind) {
    // Without this style the control destroys its image lists along with itself, and ~CImageList
    // would then destroy the same list again.
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    Send(LVM_SETIMAGELIST, kind, images ? images->m_hImageList : nullptr);
}
