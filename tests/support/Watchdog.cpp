#include "tests/support/Watchdog.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/win/Paths.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::time_point> deadline = Clock::time_point::max();

// On the error output, where the sandbox looks for a fault after the last test; and flushed there, for the process is
// ended without the runtime's help.
void EndProgram(const char* reason) {
    try {
        Abort(reason);
    } catch (const std::exception& report) {
        std::fprintf(stderr, "%s\n", report.what());
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
}

// Prints each call on the stack as module and offset, for addr2line on a build with VARO_SYMBOLS. On the error output,
// as EndProgram does.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    std::fprintf(stderr, "Crash with code %08lx\n", crash->ExceptionRecord->ExceptionCode);
    void* calls[40];
    for (void* call : std::span(calls, ::CaptureStackBackTrace(0, std::size(calls), calls, nullptr))) {
        void* base = nullptr;
        ::RtlPcToFileHeader(call, &base);
        std::fprintf(stderr, "    %s+%llx\n", win::FileNameOf(win::ModulePath(static_cast<HMODULE>(base))).c_str(),
                     static_cast<char*>(call) - static_cast<char*>(base));
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

void Repeat(DWORD pauseMilliseconds, void (*action)()) {
    std::thread([=] {
        for (;; ::Sleep(pauseMilliseconds)) action();
    }).detach();
}

}  // namespace

void StartWatchdog() {
    ::SetUnhandledExceptionFilter(ReportCrash);
    // Wine sets up a process's windows at the first call that needs them, and takes the loader lock on the way. A
    // thread that came there while another loaded a library that registers window classes, such as a plug-in, would
    // wait for that one, and it for this. So this thread makes the watchdog's first calls before the others start.
    AnswerDialogs();
    Repeat(25, AnswerDialogs);
    Repeat(250, [] {
        if (Clock::now() > deadline.load()) EndProgram("The test hangs.");
    });
}

void AllowTime(std::chrono::seconds time) {
    deadline = Clock::now() + time;
}

}  // namespace test
