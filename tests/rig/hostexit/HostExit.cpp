// A test program that ends as the host's loader now and then ends one under Wine: after its tests, with the loader's
// message on its error output and the status 127. Its first argument says how the run goes:
//   passed       its tests pass, then the loader fails;
//   failed       one test fails, then the loader fails;
//   unfinished   the loader fails during a test;
//   reported     its tests pass, something else is reported on the error output, then the loader fails;
//   silent       its tests pass, and it ends with 127 without the message;
//   crashed      its tests pass, and it crashes at its exit;
//   watched      its tests pass, and it crashes at its exit, where the test programs' watchdog reports the crash;
//   clean        its tests pass, and it ends as usual;
//   failed-clean one test fails, and it ends as usual.
// Its one disabled test passes where it is run.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/Watchdog.h"

namespace {

constexpr UINT kHostFailureStatus = 127;
constexpr std::string_view kLoaderMessage =
    "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion `ns != LM_ID_BASE || i == nloaded' "
    "failed!\n";

std::string g_ending;

// As the host writes it: the bytes themselves, with no carriage return put in.
void WriteError(std::string_view text) {
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

[[noreturn]] void FailAsTheLoader() {
    WriteError(kLoaderMessage);
    ::ExitProcess(kHostFailureStatus);
}

TEST(HostExit, Passes) {
    SUCCEED();
}

TEST(HostExit, FailsWhenAsked) {
    EXPECT_TRUE(g_ending != "failed" && g_ending != "failed-clean");
}

TEST(HostExit, EndsHalfWayWhenAsked) {
    if (g_ending == "unfinished") FailAsTheLoader();
}

TEST(HostExit, DISABLED_PassesWhenRun) {
    SUCCEED();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    g_ending = argc > 1 ? argv[1] : "";
    if (g_ending == "watched") test::StartWatchdog();
    const int result = RUN_ALL_TESTS();
    if (g_ending == "clean" || g_ending == "failed-clean") return result;
    if (g_ending == "silent") ::ExitProcess(kHostFailureStatus);
    if (g_ending == "crashed" || g_ending == "watched")
        ::RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    if (g_ending == "reported") WriteError("terminate called after throwing an instance of 'std::runtime_error'\n");
    FailAsTheLoader();
}
