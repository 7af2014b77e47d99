// A file in memory.
#pragma once

#include <vector>

#include "platform/classlib/files/File.h"

class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024) { m_bytes.reserve(growBytes); }
    // Starts with a copy of the bytes, positioned at the first.
    CMemFile(const void* data, size_t size);

    // Hands the contents over and leaves the file empty.
    std::vector<BYTE> Detach();

    void Close() override { Detach(); }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* data, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, SeekPosition from) override;
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void Flush() override {}

private:
    std::vector<BYTE> m_bytes;
    size_t m_position = 0;
};
