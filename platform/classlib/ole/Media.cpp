/*
 * Completes format descriptions and duplicates storage media for the OLE classes. CopyMedium
 * copies GDI objects and global memory; another kind of medium, such as a stream, gives false.
 */
#include "platform/classlib/ole/Media.h"

#include "platform/classlib/ole/OleDataObject.h"
#include "platform/win/Handles.h"

namespace {

HGDIOBJ CopyGdiObject(HGDIOBJ object) {
    // CopyImage does not handle palettes, so OLE duplicates them.
    if (::GetObjectType(object) == OBJ_PAL) return ::OleDuplicateData(object, CF_PALETTE, 0);
    return ::CopyImage(object, IMAGE_BITMAP, 0, 0, 0);
}

}  // namespace

namespace classlib {

FORMATETC DescribeFormat(CLIPFORMAT format, const FORMATETC* details) {
    if (!details) return MakeFormatEtc(format, format == CF_BITMAP || format == CF_PALETTE ? TYMED_GDI : TYMED_HGLOBAL);
    FORMATETC described = *details;
    // A format of 0 keeps the one given in the details.
    if (format) described.cfFormat = format;
    return described;
}

bool CopyMedium(const STGMEDIUM& source, STGMEDIUM& copy) {
    // Clearing also leaves pUnkForRelease null, so ReleaseStgMedium frees the copied handle
    // itself.
    copy = {};
    if (source.tymed == TYMED_GDI) {
        copy.hBitmap = static_cast<HBITMAP>(CopyGdiObject(source.hBitmap));
    } else if (source.tymed == TYMED_HGLOBAL) {
        const win::LockedGlobal block(source.hGlobal);
        if (block) copy.hGlobal = win::CopyToGlobal(block.As<void>(), block.Size()).Release();
    }
    // The two handles share their place.
    if (copy.hGlobal) copy.tymed = source.tymed;
    return copy.hGlobal != nullptr;
}

}  // namespace classlib
