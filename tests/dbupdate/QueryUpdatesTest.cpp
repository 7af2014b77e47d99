/*
 * Runs the moves, copies, replacements and renames of queries against a project with the classes
 * Book and Film, and checks what the query manager holds afterwards. Each test starts from a
 * single query, Cheap, on Book. The views are checked as well: the tree records its tab refreshes,
 * and a small window counts the refill messages sent to the query list.
 */
#include "editor/dbupdate/definitions/QueryUpdates.h"
#include "editor/foundation/FoundationIds.h"
#include "platform/playercore/QuillonDoc.h"
#include "tests/dbupdate/UpdateFixture.h"

using test::Property;
using test::Texts;

namespace {

class RefillCounter : public CWnd {
public:
    int refills = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The comparison adds 1 for a refill and 0 for other messages, which still reach the base
        // class.
        refills += message == QueryListRefillMessage;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class QueryUpdates : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        OpenProject();
        m_book = AddClass("Book", {Property("Price", "Integer")});
        m_film = AddClass("Film", {Property("Price", "Integer")});
        m_cheap = AddQuery("Cheap", "Book", "Price < 5");
        // The counter needs a real window handle to receive messages, so it is created as an
        // invisible child of the frame.
        ASSERT_TRUE(m_list.Create("Static", "", WS_CHILD, CRect(), m_frame, 1));
    }

    static CQueryManager& Queries() { return *GetQuildoc()->GetActiveProject()->GetQueryManager(); }
    static unsigned AddQuery(const char* name, const char* cls, const char* condition) {
        return Queries().AddQuery({name, schema::kUserFamily, cls, condition});
    }
    // Lists the condition of each query on a class, duplicates included, so that a test sees both
    // how many there are and what they say.
    static Texts ConditionsOf(const char* cls) {
        std::vector<unsigned> ids;
        Queries().FindQueries(schema::kUserFamily, cls, ids);
        Texts conditions;
        for (const unsigned id : ids) conditions.push_back(Queries().GetQueryBrevix(id));
        return conditions;
    }

    SmartRef<ClassData> m_book, m_film;
    unsigned m_cheap = 0;
    RefillCounter m_list;
};

TEST_F(QueryUpdates, AMoveInADragRefreshesBothViewsAndKeepsTheBlock) {
    const DbUpdateScope drag;
    // The list gets one refill and the tree one refresh of its queries tab, while the block of the
    // enclosing scope stays.
    EXPECT_TRUE(MoveQuery(m_tree, &m_list, m_cheap, m_film, /*callerHoldsBlock=*/true));
    EXPECT_EQ(ConditionsOf("Book"), Texts{});
    EXPECT_EQ(ConditionsOf("Film"), Texts{"Price < 5"});
    EXPECT_EQ(m_list.refills, 1);
    EXPECT_EQ(m_tree->tabRefreshes, (std::vector<std::pair<UINT, bool>>{{IDS_TAB_QUERIES, false}}));
    EXPECT_TRUE(CurrentDbThread->IsThreadBlocked());
}

TEST_F(QueryUpdates, ACopyThatDoesNotFitIsNotLeftBehind) {
    const test::ExpectedBox doesNotFit;
    // Person has no property Price, so 'Price < 5' cannot hold there. The copy is refused with a
    // box and the count stays at 1.
    EXPECT_FALSE(CopyQueryToClass(nullptr, m_tree, m_cheap, AddClass("Person")));
    EXPECT_EQ(Queries().GetQueryCount(), 1);
    EXPECT_TRUE(CopyQueryToClass(nullptr, m_tree, m_cheap, m_film));
    EXPECT_TRUE(DuplicateQuery(m_tree, m_cheap, m_book));
    // Cheap itself and its duplicate, as the earlier copy went to Film.
    EXPECT_EQ(ConditionsOf("Book").size(), 2u);
    EXPECT_EQ(m_tree->tabRefreshes.size(), 2u);
}

TEST_F(QueryUpdates, AQueryDroppedOnAnotherTakesItsPlace) {
    const Question replace, conditions;
    // Dear is the target and gives way to Cheap, so Film ends up with one query, not two.
    EXPECT_TRUE(ReplaceQuery(&m_list, m_cheap, AddQuery("Dear", "Film", "Price > 50"), m_film));
    EXPECT_EQ(replace.Text(), "Are you sure you want to replace the selected query 'Dear' with query 'Cheap'?");
    EXPECT_EQ(ConditionsOf("Film"), Texts{"Price < 5"});

    EXPECT_TRUE(CopyQueryConditions(&m_list, m_cheap, AddQuery("Free", "Book", "Price == 0")));
    // Free keeps its place on Book but now carries the condition of Cheap, which is why the same
    // text appears twice.
    EXPECT_EQ(ConditionsOf("Book"), (Texts{"Price < 5", "Price < 5"}));
    EXPECT_EQ(m_list.refills, 2);
}

TEST_F(QueryUpdates, ARenameNeedsAProjectAndANameWithoutBlanks) {
    const test::ExpectedBox blank;
    EXPECT_FALSE(RenameQuery(m_tree, "On sale", m_cheap));
    m_tree->SelectItemByCode(m_tree->Add("Book", m_book));
    EXPECT_TRUE(RenameQuery(m_tree, "OnSale", m_cheap));
    EXPECT_EQ(Queries().GetQueryName(m_cheap), "OnSale");
    EXPECT_EQ(m_tree->tabRefreshes.size(), 1u);

    // Once the project is closed, a rename returns false even though the id was valid a moment
    // ago.
    GetQuildoc()->CleanUp();
    EXPECT_FALSE(RenameQuery(m_tree, "Gone", m_cheap));
}

}  // namespace
