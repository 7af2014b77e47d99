// The size of a class must not slow browsing it down.
#include "bench/Figure.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kLargeClass = 100'000;
constexpr int kSmallClass = 100;
constexpr int kRuns = 15;

class ObjectsTabSpeed : public test::BrowserTest {
protected:
    // From the selection of the class to the painted page, without the wait for the next timer tick.
    double FirstPageTime(const std::string& className) {
        const HTREEITEM item = test::TreeItem(ClassTree().m_hWnd, {className});
        const HTREEITEM other = test::TreeItem(ClassTree().m_hWnd, {"Empty"});
        double shortest = std::numeric_limits<double>::max();
        for (int run = 0; run < kRuns; ++run) {
            ClassTree().SelectItemByCode(other);
            // As when the class is selected for the first time.
            ClassTree().GetItemObject(item).As<ClassData>()->Invalidate(ODBBaseClass::GetRequestID(),
                                                                        InvalidateScope::Instances);
            Settle();
            shortest = std::min(shortest, bench::Milliseconds([&] {
                                    ClassTree().SelectItemByCode(item);
                                    WaitForDbThread();
                                    DrainClassTreeRefreshQueue();
                                }));
            EXPECT_EQ(test::ListTexts(ObjectList()).back(), "More...");
        }
        return shortest;
    }
};

TEST_F(ObjectsTabSpeed, FirstPage) {
    test::AllowTime(std::chrono::minutes(10));
    AddClass("Empty");
    test::AddInstances(AddClass("Small"), "item", kSmallClass);
    test::AddInstances(AddClass("Large"), "item", kLargeClass);
    OpenBrowser();
    const double small = FirstPageTime("Small");
    bench::Report("First page of 100,000 objects, against 100", FirstPageTime("Large"), small, 1.5);
}

}  // namespace
