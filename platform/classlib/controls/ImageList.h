// An image list, which the object owns.
#pragma once

#include <windows.h>

#include <commctrl.h>

class CImageList {
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Each replaces the list that the object holds.
    BOOL Create(int width, int height, UINT flags, int initialCount, int grow);
    BOOL Create(UINT bitmapId, int cellWidth, int grow, COLORREF mask);
    void DeleteImageList();

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    // These copy the pictures and return the index of the first, or -1.
    int Add(HBITMAP bitmap, COLORREF mask) { return ImageList_AddMasked(m_hImageList, bitmap, mask); }
    int Add(HBITMAP bitmap, HBITMAP mask) { return ImageList_Add(m_hImageList, bitmap, mask); }

    HIMAGELIST m_hImageList = nullptr;
};
