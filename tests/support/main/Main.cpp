// The entry of every test program. Besides GoogleTest's options it takes --file=NAME, for the tests of one source file.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/win/Paths.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Watchdog.h"

namespace {

// Restarts the time limit before the reset, so that a reset that hangs is ended too and a test
// does not live on what the one before it left.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        test::AllowTime();
        test::ResetSandbox();
    }
};

// Gives "Suite.Test:" for each test registered from that source file, compared by file name
// without its folders. A file without tests leaves the filter empty.
std::string FilterForFile(std::string_view file) {
    std::string filter;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            if (win::FileNameOf(info.file()) == file) filter += std::string(suite.name()) + "." + info.name() + ":";
        }
    }
    return filter;
}

}  // namespace

int main(int argc, char** argv) {
    if (test::Environment("VARO_SANDBOX").empty()) {
        std::puts("The tests delete Varo's settings and data. Run them through scripts/test.");
        return EXIT_FAILURE;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kFileOption = "--file=";
    // InitGoogleTest has taken its own options out of argv by now, so --file is found as the first
    // that remains.
    if (argc > 1 && std::string_view(argv[1]).starts_with(kFileOption)) {
        GTEST_FLAG_SET(filter, FilterForFile(argv[1] + kFileOption.size()));
    }
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    test::StartWatchdog();

    const int result = RUN_ALL_TESTS();
    // Otherwise the end of the program would have only what the last test left of its time.
    test::AllowTime();
    // A run that selects no test has no failure to report, so a mistyped file name would pass as
    // success.
    return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? result : EXIT_FAILURE;
}
