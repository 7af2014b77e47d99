// Offers data to a drag or to the clipboard.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <vector>

#include "platform/classlib/core/Object.h"
#include "platform/classlib/ole/OleDataObject.h"
#include "platform/classlib/ole/OleDropSource.h"

// It may be a member or a local: OLE holds a separate object, which offers nothing once this one has gone.
class COleDataSource : public CObject {
public:
    COleDataSource();
    ~COleDataSource() override;
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // These take the medium over, in place of any earlier one of that format.
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL data, const FORMATETC* details = nullptr);
    void CacheData(CLIPFORMAT format, const STGMEDIUM* medium, const FORMATETC* details = nullptr);
    // Offers a format that OnRenderData makes at every request.
    void DelayRenderData(CLIPFORMAT format, const FORMATETC* details = nullptr);
    // Frees all the data. The source can be filled again.
    void Empty();

    // The source must have been made with new: the clipboard deletes it when it lets go, also if this fails.
    BOOL SetClipboard();
    // Returns the effect of the drop. The drag starts when the pointer leaves the rectangle (in screen coordinates;
    // by default a few pixels round it) or has rested for a moment.
    DROPEFFECT DoDragDrop(DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          const RECT* startRect = nullptr, COleDropSource* dropSource = nullptr);
    // The face that OLE sees. No reference is added.
    IDataObject* GetDataObject();

    // Fills the medium with data that the receiver will free.
    virtual BOOL OnRenderData(FORMATETC* /*format*/, STGMEDIUM* /*medium*/) { return FALSE; }

private:
    class DataObject;

    struct Offer {
        FORMATETC format;
        STGMEDIUM medium;  // TYMED_NULL when it is rendered on request.
    };

    void AddOffer(const FORMATETC& format, const STGMEDIUM& medium);

    std::vector<Offer> m_offers;
    DataObject* m_dataObject;
};
