// Stores numbers and strings in a file, or loads them from it. A file that ends too soon throws CFileException.
#pragma once

#include <type_traits>
#include <vector>

#include "platform/classlib/files/File.h"

// Numbers are stored little-endian in their own width, so use types whose width is the same in every build.
// A string is its length and its characters. The length is a byte; from 255 on, 0xFF and a 16-bit word; from 65534 on,
// 0xFF, 0xFFFF and a 32-bit word.
class CArchive {
public:
    enum Mode { store, load };

    CArchive(CFile* file, Mode mode, int bufferSize = 4096);
    // Flushes too, but only Close can report a failure.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }
    void Flush();
    // Flushes; the file stays open.
    void Close();

    // Returns the number of bytes read, which is smaller only at the end of the file.
    UINT Read(void* buffer, UINT count);
    void ReadExactly(void* buffer, UINT count);
    void Write(const void* data, UINT count);
    // Throws unless that many bytes are left. Call it before allocating for a count that came from the file.
    void Require(ULONGLONG byteCount);

    template <class Number>
    requires std::is_arithmetic_v<Number> CArchive& operator<<(Number value) {
        Write(&value, sizeof value);
        return *this;
    }
    template <class Number>
    requires std::is_arithmetic_v<Number> CArchive& operator>>(Number& value) {
        ReadExactly(&value, sizeof value);
        return *this;
    }
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);

private:
    CFile& FileFor(Mode mode) const;

    CFile* m_file;
    Mode m_mode;
    size_t m_bufferSize;
    std::vector<BYTE> m_unwritten;
};
