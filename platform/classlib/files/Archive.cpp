/*
 * Gathers stored bytes in m_unwritten and hands them to the CFile in blocks, while loading goes
 * straight to the file. Both directions pass through FileFor, which throws once the archive is
 * closed or when its mode is the other one. The string operators are built on the number operators
 * and follow the same length encoding in both directions.
 */
#include "platform/classlib/files/Archive.h"

#include <algorithm>
#include <utility>

namespace {

constexpr BYTE kLongerThanByte = 0xFF;
constexpr WORD kLongerThanWord = 0xFFFF;
// No length is stored as this word, so 65533 is the longest that takes the 16-bit form.
constexpr WORD kReservedLength = 0xFFFE;

}  // namespace

CArchive::CArchive(CFile* file, Mode mode, int bufferSize)
    : m_file(file), m_mode(mode), m_bufferSize(std::max(bufferSize, 0)) {}

CArchive::~CArchive() {
    try {
        Flush();
    } catch (const CFileException&) {
        // An archive is left unclosed when an earlier failure is already on its way to the caller.
    }
}

void CArchive::Flush() {
    if (m_unwritten.empty()) return;
    // The buffer is emptied before the write, so a block that fails is not written again by a
    // later Flush or by the destructor.
    const std::vector<BYTE> bytes = std::exchange(m_unwritten, {});
    FileFor(store).Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void CArchive::Close() {
    Flush();
    m_file = nullptr;
}

CFile& CArchive::FileFor(Mode mode) const {
    if (!m_file || mode != m_mode) throw CFileException(ERROR_ACCESS_DENIED);
    return *m_file;
}

// Loading is not buffered, so the file's position is always the archive's.
UINT CArchive::Read(void* buffer, UINT count) {
    return FileFor(load).Read(buffer, count);
}

void CArchive::ReadExactly(void* buffer, UINT count) {
    if (Read(buffer, count) != count) throw CFileException(ERROR_HANDLE_EOF, m_file->GetFilePath());
}

void CArchive::Require(ULONGLONG byteCount) {
    CFile& file = FileFor(load);
    const ULONGLONG length = file.GetLength();
    // A position past the end leaves 0 bytes: with length 100 and position 120, a plain
    // subtraction would wrap round.
    const ULONGLONG left = length - std::min(length, file.GetPosition());
    if (byteCount > left) throw CFileException(ERROR_HANDLE_EOF, file.GetFilePath());
}

void CArchive::Write(const void* data, UINT count) {
    // Called only for its check, so a closed or loading archive throws before anything is
    // buffered.
    FileFor(store);
    const auto* bytes = static_cast<const BYTE*>(data);
    m_unwritten.insert(m_unwritten.end(), bytes, bytes + count);
    // A buffer size of 0 makes each Write go to the file at once.
    if (m_unwritten.size() >= m_bufferSize) Flush();
}

CArchive& CArchive::operator<<(const CString& text) {
    const auto length = static_cast<DWORD>(text.GetLength());
    if (length < kLongerThanByte) {
        *this << static_cast<BYTE>(length);
    } else if (length < kReservedLength) {
        *this << kLongerThanByte << static_cast<WORD>(length);
    } else {
        *this << kLongerThanByte << kLongerThanWord << length;
    }
    Write(text.GetString(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& text) {
    BYTE byteLength = 0;
    *this >> byteLength;
    DWORD length = byteLength;
    if (byteLength == kLongerThanByte) {
        WORD wordLength = 0;
        *this >> wordLength;
        length = wordLength;
        if (wordLength == kLongerThanWord) *this >> length;
    }
    Require(length);
    std::string characters(length, '\0');
    ReadExactly(characters.data(), length);
    text = std::move(characters);
    return *this;
}
