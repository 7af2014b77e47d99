// Lists the formats that a drag offers. None of them names a target device, so plain copies are whole copies.
#pragma once

#include <vector>

#include "platform/win/ComObject.h"

class DndFormatEnumerator : public win::ComObject<IEnumFORMATETC> {
public:
    static HRESULT Create(const std::vector<FORMATETC>& formats, size_t position, IEnumFORMATETC** result);

    HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** copy) override { return Create(m_formats, m_position, copy); }

private:
    DndFormatEnumerator(std::vector<FORMATETC> formats, size_t position)
        : m_formats(std::move(formats)), m_position(position) {}

    ULONG Advance(ULONG count);

    std::vector<FORMATETC> m_formats;
    size_t m_position;
};
