// Gets between the database library and its files, by replacing WriteFile in the library's import table.
#pragma once

#include <functional>

#include "platform/win/Handles.h"

class WriteInterceptor : win::Pinned {
public:
    // `isDiskFull` is asked before each write, with the write's number from 1.
    explicit WriteInterceptor(std::function<bool(int)> isDiskFull);
    ~WriteInterceptor();

    int Writes() const { return m_writes; }

private:
    static BOOL WINAPI Write(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* position);

    std::function<bool(int)> m_isDiskFull;
    int m_writes = 0;
};
