// Reads the data of a drag or of the clipboard.
#pragma once

#include <windows.h>

#include <ole2.h>

// The format in global memory, as most data is asked for.
FORMATETC MakeFormatEtc(CLIPFORMAT format, DWORD media = TYMED_HGLOBAL);

class COleDataObject {
public:
    COleDataObject() = default;
    // Holds a reference of its own.
    explicit COleDataObject(IDataObject* data);
    ~COleDataObject() { Release(); }
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    BOOL AttachClipboard();
    void Release();

    // Without a FORMATETC, data in global memory or in a GDI object will do.
    BOOL IsDataAvailable(CLIPFORMAT format, const FORMATETC* details = nullptr) const;
    // These give a fresh copy, which the caller frees with ReleaseStgMedium or GlobalFree.
    BOOL GetData(CLIPFORMAT format, STGMEDIUM* medium, const FORMATETC* details = nullptr) const;
    HGLOBAL GetGlobalData(CLIPFORMAT format, const FORMATETC* details = nullptr) const;

private:
    IDataObject* m_data = nullptr;
};
