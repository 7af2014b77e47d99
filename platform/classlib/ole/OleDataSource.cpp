#include "platform/classlib/ole/OleDataSource.h"

#include <shlobj.h>

#include <algorithm>
#include <utility>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/ole/ComObject.h"
#include "platform/classlib/ole/Media.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/win/Handles.h"

namespace {

class DropSourceObject : public classlib::ComObject<IDropSource> {
public:
    explicit DropSourceObject(COleDropSource& source) : m_source(source) {}

    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keyState) override {
        return Guarded([&] { return m_source.QueryContinueDrag(escapePressed, keyState); });
    }
    STDMETHODIMP GiveFeedback(DWORD effect) override {
        return Guarded([&] { return m_source.GiveFeedback(effect); });
    }

private:
    COleDropSource& m_source;
};

CRect StartRectAroundPointer() {
    CPoint pointer;
    ::GetCursorPos(&pointer);
    CRect rect(pointer, CSize(1, 1));
    rect.InflateRect(DD_DEFDRAGMINDIST, DD_DEFDRAGMINDIST);
    return rect;
}

}  // namespace

class COleDataSource::DataObject : public classlib::ComObject<IDataObject> {
public:
    explicit DataObject(COleDataSource& source) : m_source(&source) {}

    void ForgetSource() { m_source = nullptr; }
    void AdoptSource() { m_ownsSource = true; }

    STDMETHODIMP QueryGetData(FORMATETC* format) override { return Find(*format) ? S_OK : DV_E_FORMATETC; }
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        *medium = {};
        const Offer* offer = Find(*format);
        if (!offer) return DV_E_FORMATETC;
        if (offer->medium.tymed != TYMED_NULL)
            return classlib::CopyMedium(offer->medium, *medium) ? S_OK : E_OUTOFMEMORY;
        FORMATETC request = offer->format;
        request.tymed &= format->tymed;
        return Guarded([&] { return m_source->OnRenderData(&request, medium) ? S_OK : DV_E_FORMATETC; });
    }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        *formats = nullptr;
        if (direction != DATADIR_GET || !m_source) return E_NOTIMPL;
        return Guarded([&] {
            std::vector<FORMATETC> offered;
            for (const Offer& offer : m_source->m_offers) offered.push_back(offer.format);
            return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(offered.size()), offered.data(), formats);
        });
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
        canonical->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }

    // The data can be read, and only into a medium of this object's making.
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_TYMED; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    ~DataObject() override {
        if (!m_ownsSource || !m_source) return;
        m_source->m_dataObject = nullptr;
        delete m_source;
    }

    const Offer* Find(const FORMATETC& wanted) const {
        if (!m_source) return nullptr;
        const auto found = std::ranges::find_if(m_source->m_offers, [&](const Offer& offer) {
            return offer.format.cfFormat == wanted.cfFormat && offer.format.tymed & wanted.tymed &&
                   offer.format.dwAspect == wanted.dwAspect;
        });
        return found == m_source->m_offers.end() ? nullptr : &*found;
    }

    COleDataSource* m_source;
    bool m_ownsSource = false;
};

COleDataSource::COleDataSource() : m_dataObject(new DataObject(*this)) {}

COleDataSource::~COleDataSource() {
    Empty();
    if (!m_dataObject) return;
    m_dataObject->ForgetSource();
    m_dataObject->Release();
}

IDataObject* COleDataSource::GetDataObject() {
    return m_dataObject;
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL data, const FORMATETC* details) {
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = data;
    CacheData(format, &medium, details);
}

void COleDataSource::CacheData(CLIPFORMAT format, const STGMEDIUM* medium, const FORMATETC* details) {
    FORMATETC described = classlib::DescribeFormat(format, details);
    described.tymed = medium->tymed;
    AddOffer(described, *medium);
}

void COleDataSource::DelayRenderData(CLIPFORMAT format, const FORMATETC* details) {
    AddOffer(classlib::DescribeFormat(format, details), STGMEDIUM{});
}

void COleDataSource::AddOffer(const FORMATETC& format, const STGMEDIUM& medium) {
    for (Offer& offer : m_offers) {
        if (offer.format.cfFormat != format.cfFormat) continue;
        ::ReleaseStgMedium(&offer.medium);
        offer = {format, medium};
        return;
    }
    m_offers.push_back({format, medium});
}

void COleDataSource::Empty() {
    for (Offer& offer : std::exchange(m_offers, {})) ::ReleaseStgMedium(&offer.medium);
}

BOOL COleDataSource::SetClipboard() {
    // From here on the clipboard's references are the only ones.
    const win::ComPtr<DataObject> dataObject(m_dataObject);
    dataObject->AdoptSource();
    return SUCCEEDED(::OleSetClipboard(m_offers.empty() ? nullptr : dataObject.Get()));
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD effects, const RECT* startRect, COleDropSource* dropSource) {
    COleDropSource standardSource;
    COleDropSource& source = dropSource ? *dropSource : standardSource;
    source.m_rectStartDrag = startRect ? CRect(*startRect) : StartRectAroundPointer();
    source.m_bDragStarted = FALSE;
    CWnd* active = CWnd::GetActiveWindow();
    if (!source.OnBeginDrag(active ? active : AfxGetMainWnd())) return DROPEFFECT_NONE;

    const win::ComPtr<IDropSource> sourceObject(new DropSourceObject(source));
    DROPEFFECT effect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(m_dataObject, sourceObject.Get(), effects, &effect);
    return result == DRAGDROP_S_DROP ? effect & ~DROPEFFECT_SCROLL : DROPEFFECT_NONE;
}
