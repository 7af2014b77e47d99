// A large family must open without a wait.
#include "bench/Figure.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kClasses = 1000;
constexpr double kBudgetMs = 1000;

using ClassTreeSpeed = test::BrowserTest;

TEST_F(ClassTreeSpeed, OpeningALargeFamily) {
    test::AllowTime(std::chrono::minutes(10));
    {
        const LogicalTransaction transaction(*m_database);
        // One write for each, since every change of a definition reads the whole schema again.
        const auto first = m_family->GetClassData(m_family->NewClass());
        for (int i = 1; i < kClasses; ++i) m_family->CloneClass(first, win::Format("Class%04d", i).c_str());
    }
    OpenBrowser("");
    const double opening = bench::Milliseconds([&] { ChooseFamily(schema::kUserFamily); });
    EXPECT_EQ(TopClasses().size(), size_t{kClasses});
    bench::Report("Open a family of 1,000 classes", opening, kBudgetMs, 1);

    const double listing = bench::Milliseconds([&] { Command(ID_VIEW_CLASS_LIST); });
    EXPECT_EQ(TopClasses().size(), size_t{kClasses});
    bench::Report("List a family of 1,000 classes", listing, kBudgetMs, 1);
}

}  // namespace
