/*
 * Reads data from an IDataObject, either one passed in or the clipboard's, and holds one reference
 * to it until Release. GetData gives the caller a medium of its own, and GetGlobalData builds on
 * it for callers that want only a memory block.
 */
#include "platform/classlib/ole/OleDataObject.h"

#include <utility>

#include "platform/classlib/ole/Media.h"

FORMATETC MakeFormatEtc(CLIPFORMAT format, DWORD media) {
    // The index -1 asks for the whole of the data.
    return {format, nullptr, DVASPECT_CONTENT, -1, media};
}

COleDataObject::COleDataObject(IDataObject* data) : m_data(data) {
    if (m_data) m_data->AddRef();
}

BOOL COleDataObject::AttachClipboard() {
    Release();
    // OleGetClipboard hands over a reference, which Release gives back.
    return SUCCEEDED(::OleGetClipboard(&m_data));
}

void COleDataObject::Release() {
    if (m_data) std::exchange(m_data, nullptr)->Release();
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format, const FORMATETC* details) const {
    FORMATETC request = classlib::DescribeFormat(format, details);
    // Success codes other than S_OK also count as not available.
    return m_data && m_data->QueryGetData(&request) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT format, STGMEDIUM* medium, const FORMATETC* details) const {
    FORMATETC request = classlib::DescribeFormat(format, details);
    STGMEDIUM received{};
    *medium = {};
    if (!m_data || FAILED(m_data->GetData(&request, &received))) return FALSE;
    // Without pUnkForRelease the handle already belongs to the receiver, so it needs no copy.
    if (!received.pUnkForRelease) {
        *medium = received;
        return TRUE;
    }
    // The source has only lent its own handle.
    const bool copied = classlib::CopyMedium(received, *medium);
    ::ReleaseStgMedium(&received);
    return copied;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format, const FORMATETC* details) const {
    STGMEDIUM medium;
    if (!GetData(format, &medium, details)) return nullptr;
    // The block is now the caller's to free.
    if (medium.tymed == TYMED_HGLOBAL) return medium.hGlobal;
    ::ReleaseStgMedium(&medium);
    return nullptr;
}
