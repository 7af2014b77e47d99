// Fonts, pens, brushes, bitmaps and palettes. Each owns its handle and converts to it; creating again replaces it.
#pragma once

#include <windows.h>

#include "platform/classlib/core/ModuleState.h"

// Holds one GDI handle and deletes it on destruction. Creation in the derived classes goes through
// Attach, so the new object is made first and the old one is deleted afterwards. A failed creation
// therefore leaves the object empty, not with its former handle.
template <class Handle>
class CGdiObject {
public:
    CGdiObject() = default;
    ~CGdiObject() { DeleteObject(); }
    // A copy would hold the same handle, and both destructors would delete it.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    operator Handle() const { return m_hObject; }

    // Takes the handle over. False when it is null.
    BOOL Attach(Handle handle) {
        // Do not attach the handle that is already held, as it would be deleted and then kept.
        // Windows does not delete a pen or brush that is still selected into a device context, so
        // select another one first.
        if (m_hObject) ::DeleteObject(m_hObject);
        m_hObject = handle;
        return handle != nullptr;
    }
    void DeleteObject() { Attach(nullptr); }

    Handle m_hObject = nullptr;
};

class CFont : public CGdiObject<HFONT> {
public:
    BOOL CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirect(font)); }
    BOOL GetLogFont(LOGFONT* font) const { return ::GetObject(m_hObject, sizeof *font, font) != 0; }
};

class CPen : public CGdiObject<HPEN> {
public:
    CPen() = default;
    // The result is not passed on; after a failure m_hObject is null.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
};

class CBrush : public CGdiObject<HBRUSH> {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
};

class CBitmap : public CGdiObject<HBITMAP> {
public:
    // The bitmap comes from the module that AfxGetResourceHandle names at the time of the call.
    BOOL LoadBitmap(UINT id) { return Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(id))); }
    BOOL GetBitmap(BITMAP* bitmap) const { return ::GetObject(m_hObject, sizeof *bitmap, bitmap) != 0; }
};

class CPalette : public CGdiObject<HPALETTE> {
public:
    BOOL CreatePalette(const LOGPALETTE* palette) { return Attach(::CreatePalette(palette)); }
    // With no buffer to fill, Windows returns the number of entries in the palette.
    int GetEntryCount() const { return ::GetPaletteEntries(m_hObject, 0, 0, nullptr); }
    UINT GetPaletteEntries(UINT first, UINT count, PALETTEENTRY* entries) const {
        return ::GetPaletteEntries(m_hObject, first, count, entries);
    }
};
