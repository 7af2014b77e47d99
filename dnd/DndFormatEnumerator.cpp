#include "dnd/DndFormatEnumerator.h"

#include <algorithm>

HRESULT DndFormatEnumerator::Create(const std::vector<FORMATETC>& formats, size_t position, IEnumFORMATETC** result) {
    if (!result) return E_INVALIDARG;
    try {
        *result = new DndFormatEnumerator(formats, position);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT DndFormatEnumerator::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
    if (!formats) return E_INVALIDARG;
    const auto first = m_formats.begin() + m_position;
    const ULONG passed = Advance(count);
    std::copy_n(first, passed, formats);
    if (fetched) *fetched = passed;
    return passed == count ? S_OK : S_FALSE;
}

HRESULT DndFormatEnumerator::Skip(ULONG count) {
    return Advance(count) == count ? S_OK : S_FALSE;
}

HRESULT DndFormatEnumerator::Reset() {
    m_position = 0;
    return S_OK;
}

ULONG DndFormatEnumerator::Advance(ULONG count) {
    const ULONG passed = std::min(count, static_cast<ULONG>(m_formats.size() - m_position));
    m_position += passed;
    return passed;
}
