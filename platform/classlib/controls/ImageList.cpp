/*
 * Creates, fills and destroys the list behind m_hImageList, of which there is at most one at a
 * time.
 */
#include "platform/classlib/controls/ImageList.h"

#include "platform/classlib/gdi/GdiObjects.h"

BOOL CImageList::Create(int width, int height, UINT flags, int initialCount, int grow) {
    DeleteImageList();
    m_hImageList = ImageList_Create(width, height, flags, initialCount, grow);
    return m_hImageList != nullptr;
}

// A 160 by 16 strip with cellWidth 16 gives ten images. If loading fails, the old list stays.
BOOL CImageList::Create(UINT bitmapId, int cellWidth, int grow, COLORREF mask) {
    // Loading the list straight from the resource could reduce it to 16 colours.
    CBitmap strip;
    BITMAP info{};
    if (!strip.LoadBitmap(bitmapId) || !strip.GetBitmap(&info)) return FALSE;
    return Create(cellWidth, info.bmHeight, ILC_COLOR24 | ILC_MASK, 0, grow) && Add(strip, mask) >= 0;
}

// The handle is cleared as it is destroyed, so a second call or the destructor does nothing.
void CImageList::DeleteImageList() {
    if (m_hImageList) ImageList_Destroy(std::exchange(m_hImageList, nullptr));
}
