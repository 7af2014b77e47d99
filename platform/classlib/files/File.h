// A file on disk. Apart from Open and GetStatus, what fails throws CFileException.
#pragma once

#include <windows.h>

#include "platform/classlib/core/Exception.h"
#include "platform/classlib/core/Object.h"
#include "platform/classlib/core/String.h"
#include "platform/classlib/core/Time.h"

class CFileException : public CException {
public:
    // The error is a Windows error code: ERROR_HANDLE_EOF for a file that ends too soon.
    explicit CFileException(DWORD error = ERROR_SUCCESS, const CString& fileName = {});

    DWORD m_lOsError;
};

struct CFileStatus {
    CTime m_mtime;
    // The same moment in the file system's 100-nanosecond steps, so that writes within one second tell apart.
    ULONGLONG m_writeTicks = 0;
    CString m_szFullName;
};

class CFile : public CObject {
public:
    static constexpr UINT modeRead = 0x0000;
    static constexpr UINT modeWrite = 0x0001;
    static constexpr UINT modeReadWrite = 0x0002;
    // Without a share mode the file is exclusive.
    static constexpr UINT shareExclusive = 0x0010;
    static constexpr UINT shareDenyWrite = 0x0020;
    static constexpr UINT shareDenyRead = 0x0030;
    static constexpr UINT shareDenyNone = 0x0040;
    static constexpr UINT modeCreate = 0x1000;
    static constexpr UINT modeNoTruncate = 0x2000;
    // A lone line feed is written as CR LF, and CR LF is read as a line feed.
    static constexpr UINT typeText = 0x4000;
    static constexpr UINT typeBinary = 0x8000;

    enum SeekPosition { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile() = default;
    CFile(const char* path, UINT flags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    static BOOL GetStatus(const char* path, CFileStatus& status);

    BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
    virtual void Close();
    const CString& GetFilePath() const { return m_path; }

    // Returns the number of bytes read, which is smaller only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* data, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, SeekPosition from);
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    ULONGLONG GetPosition() { return Seek(0, current); }
    void SeekToBegin() { Seek(0, begin); }

private:
    [[noreturn]] void ThrowLastError() const;
    bool SkipLineFeed();
    UINT ReadBytes(void* buffer, UINT count);
    void WriteBytes(const void* data, UINT count);

    HANDLE m_file = INVALID_HANDLE_VALUE;
    CString m_path;
    bool m_text = false;
    bool m_wroteReturn = false;
};
