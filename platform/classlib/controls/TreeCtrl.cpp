/*
 * Turns plain arguments into the structures that the tree control's messages take. The InsertItem
 * overloads funnel into the longest one, which fills a TVINSERTSTRUCT; the getters and setters
 * start from ItemRequest and go through GetItem or SetItem, where a null item is turned away. Text
 * is read through ReadItemText, which tries larger buffers until the text fits.
 */
#include "platform/classlib/controls/TreeCtrl.h"

#include "platform/classlib/controls/ItemText.h"

namespace {

// Fields not set afterwards stay zero, and the getters rely on that when a request fails.
TVITEM ItemRequest(HTREEITEM item, UINT mask) {
    TVITEM request{};
    request.hItem = item;
    request.mask = mask;
    return request;
}

}  // namespace

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after) {
    // Only the text is marked as valid, so the zeros for images, state and data are ignored.
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, const char* text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    // The values follow the order of TVITEM's fields. The null is hItem, which the control assigns
    // itself; the zeros are cchTextMax, unused when setting text, and cChildren, which the mask
    // has to leave out.
    insert.item = {mask, nullptr, state, stateMask, const_cast<char*>(text), 0, image, selectedImage, 0, data};
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info{point, 0, nullptr};
    const HTREEITEM item = HitTest(&info);
    // The flags tell where the point fell, even when no item was hit and the result is null.
    if (flags) *flags = info.flags;
    return item;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    return classlib::ReadItemText([&](char* buffer, int size) {
        TVITEM request = ItemRequest(item, TVIF_TEXT);
        request.pszText = buffer;
        request.cchTextMax = size;
        // The control may point pszText at its own text, so that pointer is returned rather than
        // `buffer`.
        return GetItem(&request) ? request.pszText : nullptr;
    });
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    TVITEM request = ItemRequest(item, TVIF_TEXT);
    request.pszText = const_cast<char*>(text);
    return SetItem(&request);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEM request = ItemRequest(item, TVIF_PARAM);
    // Zero can mean a failed request or a stored zero.
    return GetItem(&request) ? request.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEM request = ItemRequest(item, TVIF_PARAM);
    request.lParam = data;
    return SetItem(&request);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TVITEM request = ItemRequest(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    // After a failure both images are 0, which is also a valid index, so callers need the result
    // to tell the two apart.
    const BOOL found = GetItem(&request);
    image = request.iImage;
    selectedImage = request.iSelectedImage;
    return found;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TVITEM request = ItemRequest(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    request.iImage = image;
    request.iSelectedImage = selectedImage;
    return SetItem(&request);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TVITEM request = ItemRequest(item, TVIF_STATE);
    request.stateMask = mask;
    // The control can report bits that were not asked for. With state 0x22 (expanded and selected)
    // and mask TVIS_EXPANDED, 0x20, the result is 0x20.
    return GetItem(&request) ? request.state & mask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEM request = ItemRequest(item, TVIF_STATE);
    request.state = state;
    // Bits outside the mask keep their value.
    request.stateMask = mask;
    return SetItem(&request);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const {
    // The message takes the item in the memory that it returns the rectangle in.
    std::memcpy(rect, &item, sizeof item);
    // An item under a collapsed parent has no rectangle, so the message fails for it too. The
    // rectangle is then cleared, since it still holds the bytes of the handle.
    if (item && Send(TVM_GETITEMRECT, textOnly, rect)) return TRUE;
    *rect = {};
    return FALSE;
}
