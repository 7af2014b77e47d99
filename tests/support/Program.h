// A program started by a test.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win/Handles.h"

namespace test {

// Ends with the object at the latest, and so do the programs that it started. One that has crashed by then fails the
// test.
class Program : win::Pinned {
public:
    // A bare file name is one of the product's programs.
    explicit Program(const std::string& file, const std::string& arguments = {});
    // For a program or arguments that the code page cannot name.
    Program(const std::wstring& file, const std::wstring& arguments);
    ~Program();

    bool IsRunning() const;
    // Aborts the test when the program does not end.
    DWORD WaitForExit();
    void Kill();

    HANDLE Handle() const { return m_process.Get(); }

private:
    win::UniqueHandle m_job;
    win::UniqueHandle m_process;
    std::string m_file;
};

}  // namespace test
