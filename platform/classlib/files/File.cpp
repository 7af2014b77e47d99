/*
 * Wraps a Windows file handle and turns the library's open flags into the arguments of CreateFile.
 * Read and Write are the public layer: in binary mode they pass straight to ReadBytes and
 * WriteBytes, and in text mode they translate line ends on the way. Failures become a
 * CFileException that carries the Windows error and m_path, which Open sets. Opening again closes
 * the previous file first.
 */
#include "platform/classlib/files/File.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/classlib/ResourceIds.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr UINT kAccessMask = 0x0003;
constexpr UINT kShareMask = 0x0070;

// An early end of file gets the library's own resource text, and other errors get the system's.
// When there is a name, it stands on a line above the reason.
CString Describe(DWORD error, const CString& fileName) {
    const CString reason =
        error == ERROR_HANDLE_EOF ? CString::FromResource(AFX_IDP_DAMAGED_FILE) : CString(win::SystemErrorText(error));
    return fileName.IsEmpty() ? reason : fileName + "\n" + reason;
}

DWORD AccessOf(UINT flags) {
    switch (flags & kAccessMask) {
        case CFile::modeRead:
            return GENERIC_READ;
        case CFile::modeWrite:
            return GENERIC_WRITE;
        default:
            return GENERIC_READ | GENERIC_WRITE;
    }
}

// The library's flags name what others are denied, but Windows wants what they are allowed.
// Denying writes therefore means sharing reads.
DWORD SharingOf(UINT flags) {
    switch (flags & kShareMask) {
        case CFile::shareDenyWrite:
            return FILE_SHARE_READ;
        case CFile::shareDenyRead:
            return FILE_SHARE_WRITE;
        case CFile::shareDenyNone:
            return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default:
            return 0;
    }
}

DWORD DispositionOf(UINT flags) {
    // Without modeCreate the file must exist already, and modeNoTruncate has no effect.
    if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
    return flags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

CFileException::CFileException(DWORD error, const CString& fileName)
    : CException(Describe(error, fileName)), m_lOsError(error) {}

CFile::CFile(const char* path, UINT flags) {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() {
    if (m_file != INVALID_HANDLE_VALUE) ::CloseHandle(m_file);
}

BOOL CFile::GetStatus(const char* path, CFileStatus& status) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesEx(path, GetFileExInfoStandard, &data)) return FALSE;
    const FILETIME& written = data.ftLastWriteTime;
    // The two 32-bit halves of the FILETIME are joined into one number, so later writes compare as
    // greater.
    status = {CTime(written), ULONGLONG{written.dwHighDateTime} << 32 | written.dwLowDateTime, win::FullPath(path)};
    return TRUE;
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
    // The qualified call closes this class's own handle and bypasses an override. It can throw,
    // even when the caller passes an error object.
    CFile::Close();
    // Set before the attempt, so that the error of a failed Open can name the file.
    m_path = win::FullPath(path);
    m_text = (flags & typeText) != 0;
    m_wroteReturn = false;
    m_file = ::CreateFile(path, AccessOf(flags), SharingOf(flags), nullptr, DispositionOf(flags), FILE_ATTRIBUTE_NORMAL,
                          nullptr);
    if (m_file != INVALID_HANDLE_VALUE) return TRUE;
    if (error) *error = CFileException(::GetLastError(), m_path);
    return FALSE;
}

void CFile::Close() {
    // The handle is forgotten before the result is looked at, so the destructor does not close it
    // a second time after a failure.
    if (m_file != INVALID_HANDLE_VALUE && !::CloseHandle(std::exchange(m_file, INVALID_HANDLE_VALUE))) ThrowLastError();
}

// Text mode translates in place: `at` scans the raw bytes and `length` trails behind as the end of
// the result. Asked for 3 bytes of "a\r\nb", the first pass reads "a\r\n" and keeps "a\n"; the
// loop then reads 1 more byte and returns "a\nb". Without the loop, dropped returns would make the
// count fall short before the end of the file.
UINT CFile::Read(void* buffer, UINT count) {
    if (!m_text) return ReadBytes(buffer, count);
    char* const text = static_cast<char*>(buffer);
    UINT length = 0;
    while (length < count) {
        const UINT end = length + ReadBytes(text + length, count - length);
        if (end == length) break;
        for (UINT at = length; at < end; ++at) {
            const bool lastByte = at + 1 == end;
            if (text[at] == '\r' && !lastByte && text[at + 1] == '\n') continue;
            // A return in the last byte read may have its line feed still in the file, so
            // SkipLineFeed has to look there.
            text[length++] = text[at] == '\r' && lastByte && SkipLineFeed() ? '\n' : text[at];
        }
    }
    return length;
}

bool CFile::SkipLineFeed() {
    char next = 0;
    // A byte that is not a line feed belongs to the next read, so the position goes back by one.
    // At the end of the file `next` stays 0 and nothing is undone.
    if (ReadBytes(&next, 1) == 1 && next != '\n') Seek(-1, current);
    return next == '\n';
}

void CFile::Write(const void* data, UINT count) {
    if (!m_text) return WriteBytes(data, count);
    std::string translated;
    for (const char character : std::string_view(static_cast<const char*>(data), count)) {
        // A line feed that already follows a return gets no second one. m_wroteReturn outlives the
        // call, so "\r" and "\n" written separately still give one CR LF.
        if (character == '\n' && !m_wroteReturn) translated += '\r';
        translated += character;
        m_wroteReturn = character == '\r';
    }
    WriteBytes(translated.data(), static_cast<UINT>(translated.size()));
}

UINT CFile::ReadBytes(void* buffer, UINT count) {
    DWORD read = 0;
    if (!::ReadFile(m_file, buffer, count, &read, nullptr)) ThrowLastError();
    return read;
}

void CFile::WriteBytes(const void* data, UINT count) {
    DWORD written = 0;
    if (!::WriteFile(m_file, data, count, &written, nullptr)) ThrowLastError();
    // A write that succeeds but stores fewer bytes than asked is reported as a full disk.
    if (written != count) throw CFileException(ERROR_DISK_FULL, m_path);
}

ULONGLONG CFile::Seek(LONGLONG offset, SeekPosition from) {
    LARGE_INTEGER position{.QuadPart = offset};
    if (!::SetFilePointerEx(m_file, position, &position, from)) ThrowLastError();
    return position.QuadPart;
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(m_file, &size)) ThrowLastError();
    return size.QuadPart;
}

void CFile::Flush() {
    // A file that is open for reading only has nothing to flush, and refuses.
    if (!::FlushFileBuffers(m_file) && ::GetLastError() != ERROR_ACCESS_DENIED) ThrowLastError();
}

void CFile::ThrowLastError() const {
    // Fetched first, before another call can replace the thread's error code.
    const DWORD error = ::GetLastError();
    throw CFileException(error, m_path);
}
