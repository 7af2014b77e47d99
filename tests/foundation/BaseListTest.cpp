/*
 * Shows database classes and queries in a list pane and compares its rows while instances are
 * added, renamed, erased or fetched. Show hands the list an object the way a view update would,
 * and Rows lets the pending work settle before it reads the texts. Tests that look at the control
 * directly call Settle themselves, and those that leave it out do so to catch a fetch under way.
 */
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/playercore/QuillonDoc.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Controls.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

using test::Texts;

namespace {

class Lists : public test::EditorTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the frame and the class below are made on top of it.
        EditorTest::SetUp();
        m_frame = &TestFrame::Open(RUNTIME_CLASS(CBaseList));
        m_list = m_frame->GetPane<CBaseList>(Pane::Left);
        m_list->SetListMode(TreeMode::ObjectList);
        m_books = AddClass("Book");
    }

    void Show(const ODBBaseClassPtr& object) {
        // A null object is allowed and leaves the list showing nothing.
        m_list->OnUpdate(nullptr, static_cast<LPARAM>(TreeMode::ObjectList), AsUpdateObject(object));
    }

    Texts Rows() {
        Settle();
        return test::ListTexts(m_list->m_hWnd);
    }

    TestFrame* m_frame = nullptr;
    CBaseList* m_list = nullptr;
    SmartRef<ClassData> m_books;
};

}  // namespace

TEST_F(Lists, PagesArriveAsMoreScrollsIntoView) {
    test::AddInstances(m_books, "b", 100);
    Show(m_books);
    const int pageSize = m_list->GetListCtrl().GetCountPerPage() + 2;
    // One row more than a page: the last is "More...".
    EXPECT_EQ(std::ssize(Rows()), pageSize + 1);

    int pages = 1;
    // The limit of 100 ends the loop should "More..." never go away.
    for (; Rows().back() == "More..." && pages < 100; ++pages) {
        m_list->GetListCtrl().EnsureVisible(m_list->GetListCtrl().GetItemCount() - 1, FALSE);
        m_list->RedrawWindow();
        // Painting the last row asks for the next page. A second paint while that page is on its
        // way must not ask again, or rows and page count would come out wrong.
        m_list->RedrawWindow();
    }
    Texts expected;
    for (int number = 1; number <= 100; ++number) expected.push_back("b" + std::to_string(number));
    EXPECT_EQ(Rows(), expected);
    // Rounded up: with 22 rows to a page, 100 instances take 121 / 22 = 5 pages.
    EXPECT_EQ(pages, (100 + pageSize - 1) / pageSize);
    EXPECT_BECOMES(m_frame->GetStatusBar().IsRunning(), false);
    test::Screenshot("object-list", m_frame->m_hWnd);
}

TEST_F(Lists, SaysWhyItHasNoRows) {
    Show(m_books);
    EXPECT_EQ(Rows(), Texts{"<No object instances>"});

    // The rows of the class before are still on their way.
    test::AddInstances(m_books, "b", 2);
    m_list->Refill();
    m_list->Fill(AddUnbuiltClass("Draft"), FetchMode::AllInstances);
    EXPECT_EQ(Rows(), Texts{"<Class is not built>"});
}

// Rows count from 0. Erasing row 1 takes b2 and leaves b1, b3, b4, b5; row 2 is then b4, and after
// it b5, which gets the new name. Nothing settles in between, so each change must reach the rows
// at once.
TEST_F(Lists, ChangesHitTheRightRowAfterADeletion) {
    test::AddInstances(m_books, "b", 5);
    Show(m_books);
    Settle();
    // A bare address that holds no reference to b4, so it cannot keep the erased object alive.
    const void* address = m_list->GetItemObject(3).Get();
    m_list->GetItemObject(1).As<DataInstance>()->Erase();
    m_list->GetItemObject(2).As<DataInstance>()->Erase();
    m_list->GetItemObject(2).As<DataInstance>()->GetPropertyInfo("Name")->SetValueAsString("last");

    EXPECT_EQ(Rows(), (Texts{"b1", "b3", "last"}));
    EXPECT_FALSE(IsLiveDbObject(address));
}

TEST_F(Lists, ARenamedRowKeepsTheGapBeforeItsName) {
    test::AddInstances(m_books, "b", 3);
    Show(m_books);
    Settle();
    m_list->GetItemObject(1).As<DataInstance>()->GetPropertyInfo("Name")->SetValueAsString("Golden b2");
    Settle();

    Texts shown;
    // Reads the control itself, because Rows gives the names without the gap. The renamed row also
    // keeps its place and is not sorted anew.
    for (int row = 0; row < m_list->GetListCtrl().GetItemCount(); ++row) {
        shown.emplace_back(m_list->GetListCtrl().GetItemText(row, 0));
    }
    EXPECT_EQ(shown, (Texts{"  b1", "  Golden b2", "  b3"}));
}

TEST_F(Lists, ANewInstanceIsListedOnceAlsoWhenTheListIsRefilledToo) {
    test::AddInstance(m_books, "old");
    Show(m_books);
    Settle();
    test::AddInstance(m_books, "new");
    EXPECT_EQ(Rows(), (Texts{"old", "new"}));

    // As when the class tree hears of the instance first.
    const auto refill = [](ODBBaseClass*, DbEvent, void* list, void*, void*) __stdcall {
        static_cast<CBaseList*>(list)->Fill(nullptr, FetchMode::Again);
        // Waits until the refill has read the new instance, so the list then hears of an instance
        // it has already fetched.
        WaitForDbThread();
        return 0;
    };
    // Makes the list let go of the class, so that the callback below is registered before the list
    // registers again.
    Show(nullptr);
    m_books->SetNotify(true, refill, m_list, nullptr);
    Show(m_books);
    Settle();
    test::AddInstance(m_books, "newer");
    m_books->SetNotify(false, refill, m_list, nullptr);
    EXPECT_EQ(Rows(), (Texts{"old", "new", "newer"}));
}

TEST_F(Lists, AnInvalidatedClassIsListedFromItsFirstInstance) {
    test::AddInstances(m_books, "b", 2);
    Show(m_books);
    Settle();
    m_books->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances);
    // Neither row is missing or doubled, so the new fetch began at the start and not after the
    // last row read.
    EXPECT_EQ(Rows(), (Texts{"b1", "b2"}));
}

TEST_F(Lists, FollowsOnlyTheClassThatItShows) {
    // Novel is derived from Book, so its instances count among those of Book unless just the
    // class's own are asked for.
    const auto novels = AddClass("Novel", {}, "Book");
    const auto films = AddClass("Film");
    test::AddInstance(films, "Rope");
    Show(m_books);
    Show(films);
    // Neither Atlas nor Emma may turn up, although the list showed their class a moment ago.
    test::AddInstance(m_books, "Atlas");
    test::AddInstance(novels, "Emma");
    test::AddInstance(films, "Vertigo");
    EXPECT_EQ(Rows(), (Texts{"Rope", "Vertigo"}));

    Show(m_books);
    EXPECT_EQ(Rows(), (Texts{"Atlas", "Emma"}));
    m_list->SetFetchMode(FetchMode::OwnInstances);
    m_list->Refill();
    EXPECT_EQ(Rows(), Texts{"Atlas"});

    GetQuildoc()->GetConnectionManager()->Disconnect(m_connectionId);
    EXPECT_EQ(Rows(), Texts{});
}

TEST_F(Lists, ClosingDuringAFetchLeavesNothingHeld) {
    auto query = m_books->NewQuery("");
    auto instance = test::AddInstance(m_books, "Emma");
    const void* addresses[] = {query.Get(), instance.Get()};
    Show(query);
    EXPECT_EQ(Rows(), Texts{"Emma"});
    // With the test's own references gone, whatever still keeps the two objects alive is held by
    // the list or its fetch.
    query = nullptr;
    instance = nullptr;

    // No Settle follows, so the window can close while the rows are still being fetched.
    m_list->Fill(nullptr, FetchMode::Again);
    m_frame->DestroyWindow();
    for (const void* address : addresses) EXPECT_FALSE(IsLiveDbObject(address));
}
