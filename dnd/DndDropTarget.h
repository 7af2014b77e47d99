// Takes drops for a window, and hands what they carry to the host's callback.
#pragma once

#include "dnd/DndApi.h"
#include "platform/win/ComObject.h"

class DndDropTarget : public win::ComObject<IDropTarget> {
public:
    DndDropTarget(HWND window, DndDropCallback callback) : m_window(window), m_callback(callback) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

private:
    DWORD ChooseDropEffect(DWORD keys, DWORD allowed) const;
    bool Deliver(IDataObject& data, POINTL point) const;

    HWND m_window;
    DndDropCallback m_callback;
    bool m_offersTextOrBitmap = false;
};
