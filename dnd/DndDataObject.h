// What a drag offers: a text, a bitmap and one block in a private format.
#pragma once

#include <vector>

#include "dnd/DndApi.h"
#include "platform/win/Bytes.h"
#include "platform/win/ComObject.h"

class DndDataObject : public win::ComObject<IDataObject> {
public:
    explicit DndDataObject(const _DndSrcDataInfo& info);

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    // S_FALSE, not an error, for what is not offered.
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return DATA_S_SAMEFORMATETC; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    static constexpr size_t kLongestText = 255;

    const FORMATETC* Offer(const FORMATETC& wanted) const;
    HANDLE Render(CLIPFORMAT format) const;

    std::vector<FORMATETC> m_offers;
    char m_text[kLongestText + 2] = {};  // Receivers get all of it.
    win::UniqueBitmap m_bitmap;
    win::ByteView m_privateBlock;
};
