#include "dnd/DndDropTarget.h"

#include <string>

#include "platform/win/Text.h"

namespace {

bool Offers(IDataObject& data, UINT format, DWORD medium) {
    FORMATETC request = win::ContentFormat(format, medium);
    return data.QueryGetData(&request) == S_OK;
}

// One format of a drop. Its handle is null when the source did not give it.
class Fetched : win::Pinned {
public:
    Fetched(IDataObject& data, UINT format, DWORD medium) {
        FORMATETC request = win::ContentFormat(format, medium);
        if (data.GetData(&request, &m_medium) != S_OK) m_medium = {};
        if (m_medium.tymed == medium) m_handle = m_medium.hGlobal;
    }
    ~Fetched() { ::ReleaseStgMedium(&m_medium); }

    HANDLE Handle() const { return m_handle; }

private:
    STGMEDIUM m_medium{};
    HANDLE m_handle = nullptr;
};

}  // namespace

HRESULT DndDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    m_offersTextOrBitmap = Offers(*data, CF_TEXT, TYMED_HGLOBAL) || Offers(*data, CF_BITMAP, TYMED_GDI);
    return DragOver(keys, point, effect);
}

HRESULT DndDropTarget::DragOver(DWORD keys, POINTL, DWORD* effect) {
    *effect = ChooseDropEffect(keys, *effect);
    return S_OK;
}

HRESULT DndDropTarget::DragLeave() {
    m_offersTextOrBitmap = false;
    return S_OK;
}

HRESULT DndDropTarget::Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    *effect = ChooseDropEffect(keys, *effect);
    try {
        if (*effect == DROPEFFECT_NONE || Deliver(*data, point)) return S_OK;
        *effect = DROPEFFECT_NONE;
        return S_OK;
    } catch (...) {
        *effect = DROPEFFECT_NONE;
        return E_UNEXPECTED;
    }
}

DWORD DndDropTarget::ChooseDropEffect(DWORD keys, DWORD allowed) const {
    if (!m_offersTextOrBitmap) return DROPEFFECT_NONE;
    switch (keys & (MK_CONTROL | MK_SHIFT)) {
        case MK_CONTROL | MK_SHIFT:
            return DROPEFFECT_NONE;  // That asks for a link.
        case MK_CONTROL:
            return allowed & DROPEFFECT_COPY;
        case MK_SHIFT:
            return allowed & DROPEFFECT_MOVE;
        default:
            return allowed & DROPEFFECT_MOVE ? DROPEFFECT_MOVE : allowed & DROPEFFECT_COPY;
    }
}

bool DndDropTarget::Deliver(IDataObject& data, POINTL point) const {
    static const UINT objectFormat = ::RegisterClipboardFormatA(kQuillonObjectFormat);
    const Fetched text(data, CF_TEXT, TYMED_HGLOBAL);
    const Fetched bitmap(data, CF_BITMAP, TYMED_GDI);
    const Fetched object(data, objectFormat, TYMED_HGLOBAL);
    if (!m_callback || (!text.Handle() && !bitmap.Handle() && !object.Handle())) return false;
    const Fetched dib(data, CF_DIB, TYMED_HGLOBAL);
    const Fetched palette(data, CF_PALETTE, TYMED_GDI);

    // Another program's text need not be terminated.
    std::string terminatedText(win::BoundedText(win::LockedGlobal(text.Handle()).Bytes()));
    const win::LockedGlobal objectBlock(object.Handle());
    const win::LockedGlobal dibBlock(dib.Handle());
    HANDLE bitmapHandle = bitmap.Handle();
    HANDLE paletteHandle = palette.Handle();
    void* items[kDndItemCount] = {text.Handle() ? terminatedText.data() : nullptr, &bitmapHandle,
                                  objectBlock.As<void>(), dibBlock.As<void>(),
                                  paletteHandle ? &paletteHandle : nullptr};
    int count = kDndItemCount;
    while (!items[count - 1]) --count;  // The bitmap's item is always set.
    m_callback(m_window, count, items, objectBlock ? kDndQuillonKind : 0, objectBlock ? kDndQuillonType : 0, point.x,
               point.y);
    return true;
}
