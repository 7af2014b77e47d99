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
//   failed-clean one test fails, and it ends as usual;
//   unrun        its results list one test that never ran, then the loader fails;
//   rerun        its results list one disabled test that was asked to run and passed, then the loader fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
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

// The results as GoogleTest writes them for a run whose filter selected only a disabled test: it counts the test among
// its tests though it never ran. Asked to run disabled tests too, it runs it and still counts it as disabled.
void ReplaceResultsWithOneDisabledTest(bool ran) {
    std::string output(MAX_PATH, '\0');
    output.resize(::GetEnvironmentVariableA("GTEST_OUTPUT", output.data(), static_cast<DWORD>(output.size())));
    constexpr std::string_view kXml = "xml:";
    if (!output.starts_with(kXml)) return;
    std::ofstream(output.substr(kXml.size()), std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<testsuites tests=\"1\" failures=\"0\" disabled=\"1\" errors=\"0\" name=\"AllTests\">\n"
           "  <testsuite name=\"HostExit\" tests=\"1\" failures=\"0\" disabled=\"1\" skipped=\"0\" errors=\"0\">\n"
           "    <testcase name=\"Later\" status=\""
        << (ran ? "run\" result=\"completed" : "notrun\" result=\"suppressed")
        << "\" classname=\"HostExit\" />\n"
           "  </testsuite>\n"
           "</testsuites>\n";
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
    if (g_ending == "unrun" || g_ending == "rerun") ReplaceResultsWithOneDisabledTest(g_ending == "rerun");
    if (g_ending == "reported") WriteError("terminate called after throwing an instance of 'std::runtime_error'\n");
    FailAsTheLoader();
}
