#include "dnd/DndDataObject.h"

#include <algorithm>

#include "dnd/DndFormatEnumerator.h"
#include "dnd/ResourceIds.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

win::UniqueBitmap DndCopyBitmap(HBITMAP bitmap) {
    BITMAP shape;
    if (!::GetObjectA(bitmap, sizeof shape, &shape)) return {};
    const win::ClientDC screen;
    win::UniqueBitmap copy(::CreateBitmap(shape.bmWidth, shape.bmHeight, shape.bmPlanes, shape.bmBitsPixel, nullptr));
    const win::UniqueDC from(::CreateCompatibleDC(screen));
    const win::UniqueDC to(::CreateCompatibleDC(screen));
    // A bitmap of another depth than the screen's can be made, but not drawn into.
    if (!copy || !::SelectObject(to.Get(), copy.Get())) {
        const BITMAPINFOHEADER header{sizeof header, shape.bmWidth, shape.bmHeight, shape.bmPlanes, shape.bmBitsPixel};
        copy.Reset(::CreateDIBitmap(screen, &header, 0, nullptr, nullptr, DIB_RGB_COLORS));
        ::SelectObject(to.Get(), copy.Get());
    }
    const win::Selected source(from.Get(), bitmap);
    if (!copy || !::BitBlt(to.Get(), 0, 0, shape.bmWidth, shape.bmHeight, from.Get(), 0, 0, SRCCOPY)) return {};
    return copy;
}

void ReportNothingToDrag() {
    const std::string text = win::ResourceString(win::ThisModule(), IDS_NOTHING_TO_DRAG);
    if (text.empty()) {
        ::MessageBeep(MB_OK);
        return;
    }
    ::MessageBoxA(nullptr, text.c_str(), win::ResourceString(win::ThisModule(), IDS_ERROR_CAPTION).c_str(), MB_OK);
}

}  // namespace

DndDataObject::DndDataObject(const _DndSrcDataInfo& info) {
    if ((info.flags & _DndSrcDataInfo::kText) && info.text) {
        win::CopyText({m_text, kLongestText + 1}, info.text);
        m_offers.push_back(win::ContentFormat(CF_TEXT, TYMED_HGLOBAL));
    }
    if (info.flags & _DndSrcDataInfo::kBitmap) m_bitmap = DndCopyBitmap(info.bitmap);
    if (m_bitmap) m_offers.push_back(win::ContentFormat(CF_BITMAP, TYMED_GDI));
    if ((info.flags & _DndSrcDataInfo::kPrivateBlock) && info.privateBlock && info.privateFormat) {
        if (const UINT format = ::RegisterClipboardFormatA(info.privateFormat)) {
            m_privateBlock = {static_cast<const BYTE*>(info.privateBlock), info.privateLength};
            m_offers.push_back(win::ContentFormat(format, TYMED_HGLOBAL));
        }
    }
    if (m_offers.empty()) ReportNothingToDrag();
}

HRESULT DndDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    *medium = {};
    const FORMATETC* offer = Offer(*format);
    if (!offer || offer->tymed != format->tymed) return DV_E_FORMATETC;
    medium->hGlobal = Render(offer->cfFormat);
    if (!medium->hGlobal) return E_OUTOFMEMORY;
    medium->tymed = offer->tymed;
    return S_OK;
}

HRESULT DndDataObject::QueryGetData(FORMATETC* format) {
    return Offer(*format) ? S_OK : S_FALSE;
}

HRESULT DndDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) {
    *enumerator = nullptr;
    if (m_offers.empty()) return E_INVALIDARG;
    if (direction == DATADIR_GET) return DndFormatEnumerator::Create(m_offers, 0, enumerator);
    return direction == DATADIR_SET ? E_NOTIMPL : E_INVALIDARG;
}

const FORMATETC* DndDataObject::Offer(const FORMATETC& wanted) const {
    const auto offer = std::ranges::find(m_offers, wanted.cfFormat, &FORMATETC::cfFormat);
    const bool fits = offer != m_offers.end() && wanted.dwAspect == DVASPECT_CONTENT && (wanted.tymed & offer->tymed);
    return fits ? &*offer : nullptr;
}

HANDLE DndDataObject::Render(CLIPFORMAT format) const {
    if (format == CF_TEXT) return win::CopyToGlobal(m_text, sizeof m_text).Release();
    if (format == CF_BITMAP) return DndCopyBitmap(m_bitmap.Get()).Release();
    return win::CopyToGlobal(m_privateBlock.data(), m_privateBlock.size()).Release();
}
