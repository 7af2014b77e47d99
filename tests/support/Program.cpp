/*
 * Starts a program inside a job object of its own, so that whatever it starts can be ended
 * together with it. The constructor creates the process suspended, puts it in the job and only
 * then lets it run. The destructor judges the exit code first and kills the job afterwards.
 */
#include "tests/support/Program.h"

#include <gtest/gtest.h>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

constexpr DWORD kKilledCode = 99;

// Code 3 is what abort() ends with. Unhandled exceptions end with a status whose top bit is set,
// such as 0xC0000005 for an access violation. The 99 that Kill gives is neither.
bool IsCrash(DWORD exitCode) {
    constexpr DWORD kAbortCode = 3;
    return exitCode == kAbortCode || (exitCode & 0x80000000) != 0;
}

// A process that still runs yields STILL_ACTIVE (259), which IsCrash does not take for a crash.
DWORD ExitCodeOf(HANDLE process) {
    DWORD code = 0;
    ::GetExitCodeProcess(process, &code);
    return code;
}

}  // namespace

Program::Program(const std::string& file, const std::string& arguments)
    : Program(win::ToWide(win::FolderOf(file).empty() ? ProductFolder() + file : file), win::ToWide(arguments)) {}

Program::Program(const std::wstring& file, const std::wstring& arguments)
    : m_job(::CreateJobObjectA(nullptr, nullptr)), m_file(win::DisplayedText(file)) {
    // The quotes keep a path with spaces together as the first argument. The line is a string of
    // its own because CreateProcessW may write into it.
    std::wstring commandLine = L"\"";
    commandLine.append(file).append(L"\"");
    if (!arguments.empty()) commandLine.append(L" ").append(arguments);
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // Wine answers ERROR_INTERNAL_ERROR when the new process ended in Wine's own start-up, before the suspended process
    // was handed back, so nothing of the program ran. A busy machine does that now and then.
    constexpr int kStarts = 3;
    for (int start = 1; !::CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                                          nullptr, nullptr, &startup, &started);
         ++start) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_INTERNAL_ERROR || start == kStarts) {
            Abort("Cannot start " + m_file + ": " + win::SystemErrorText(error));
        }
    }
    m_process.Reset(started.hProcess);
    const win::UniqueHandle thread(started.hThread);
    ::AssignProcessToJobObject(m_job.Get(), m_process.Get());
    ::ResumeThread(thread.Get());
}

Program::~Program() {
    // Read before Kill, which would give a running program its own code.
    const DWORD code = ExitCodeOf(m_process.Get());
    EXPECT_FALSE(IsCrash(code)) << m_file << " crashed with code " << std::hex << code;
    Kill();
}

bool Program::IsRunning() const {
    return ::WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT;
}

DWORD Program::WaitForExit() {
    if (!WaitUntil([&] { return !IsRunning(); })) Abort(m_file + " does not end");
    return ExitCodeOf(m_process.Get());
}

void Program::Kill() {
    ::TerminateJobObject(m_job.Get(), kKilledCode);
    // Termination is not finished when the call returns, so this waits for the job to be empty and
    // for the program's own handle to be signalled.
    const bool ended = WaitUntil([&] {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION job{};
        ::QueryInformationJobObject(m_job.Get(), JobObjectBasicAccountingInformation, &job, sizeof job, nullptr);
        return job.ActiveProcesses == 0 && !IsRunning();
    });
    EXPECT_TRUE(ended) << m_file;
}

}  // namespace test
