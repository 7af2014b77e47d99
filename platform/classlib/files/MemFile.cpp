/*
 * Carries out the CFile operations on a byte vector and a position, without a Windows handle.
 * Reads stop at the end of the vector, while writes replace bytes at the position and lengthen the
 * vector when they run past its end.
 */
#include "platform/classlib/files/MemFile.h"

#include <algorithm>
#include <utility>

CMemFile::CMemFile(const void* data, size_t size)
    : m_bytes(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size) {}

std::vector<BYTE> CMemFile::Detach() {
    m_position = 0;
    return std::exchange(m_bytes, {});
}

UINT CMemFile::Read(void* buffer, UINT count) {
    if (m_position >= m_bytes.size()) return 0;
    const size_t available = std::min<size_t>(count, m_bytes.size() - m_position);
    std::copy_n(m_bytes.data() + m_position, available, static_cast<BYTE*>(buffer));
    m_position += available;
    return static_cast<UINT>(available);
}

void CMemFile::Write(const void* data, UINT count) {
    // Subtracting avoids an overflow in position plus count; Seek keeps the position within
    // max_size.
    if (count > m_bytes.max_size() - m_position) throw CFileException(ERROR_NOT_ENOUGH_MEMORY);
    // A write after a Seek past the end fills the gap with zeros: with 4 bytes, position 10 and
    // count 2, the size becomes 12.
    m_bytes.resize(std::max(m_bytes.size(), m_position + count));
    std::copy_n(static_cast<const BYTE*>(data), count, m_bytes.data() + m_position);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, SeekPosition from) {
    const ULONGLONG origin = from == begin ? 0 : from == current ? m_position : m_bytes.size();
    // A position before the start wraps round to a huge one.
    const ULONGLONG position = origin + offset;
    if (position > m_bytes.max_size()) throw CFileException(ERROR_SEEK);
    m_position = static_cast<size_t>(position);
    return position;
}
