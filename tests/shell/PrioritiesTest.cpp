#include "platform/win/Paths.h"
#include "shell/objects/Deletion.h"
#include "shell/palettes/PriorityPalette.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/TreeGestures.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

// Objects and their content files are named by one letter, so a list reads as a word.
class Priorities : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Screen()->Background()->SetInteger(prop::kContentId, 0);
        for (const auto& [name, priority] : {std::pair{"a", 3}, {"b", 2}, {"c", 1}, {"d", 0}, {"e", 0}}) {
            KFObject* picture = Add(name, {10, 10, 20, 20}, plugin::kPicture);
            picture->SetContentFile(prop::kContentId,
                                    test::WriteTempFile(std::string(name) + " picture with a long name.bmp", ""));
            GOTManager(TablePath()).setContentPriority(picture->GetInteger(prop::kContentId), priority);
        }
        Command(ID_PALETTE_PRIORITIES);
        test::PumpMessages();
    }

    static std::string TablePath() { return App().m_gotFile.str(); }
    static KFTree& Required() { return TreeOf(*App().m_pPriorities, IDC_PRIORITY_REQUIRED); }
    static KFTree& NotRequired() { return TreeOf(*App().m_pPriorities, IDC_PRIORITY_NOT_REQUIRED); }
    static POINT BelowLast(const KFTree& list) { return test::ToScreen(list.Window(), {40, 150}); }

    // Marked items are in capitals.
    static std::string Word(const KFTree& list) {
        std::string word;
        for (int i = 0; i < list.GetCount(); ++i) {
            const char letter = std::string(win::FileNameOf(list.GetText(i))).front();
            word += list.GetItemBitmap(i) ? static_cast<char>(std::toupper(letter)) : letter;
        }
        return word;
    }
    static std::string Lists() { return Word(Required()) + "|" + Word(NotRequired()); }

    // Of a to e.
    static std::string StoredPriorities() {
        GOTManager table(TablePath());
        std::string digits;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            digits += std::to_string(table.getContentPriority(Find(name)->GetInteger(prop::kContentId))->priority);
        }
        return digits;
    }
};

TEST_F(Priorities, SortsByPriorityMarksTheCurrentObjectAndDropsADeletedOne) {
    EXPECT_EQ(Lists(), "ed|cba");
    Select({Find("b")});
    EXPECT_EQ(Lists(), "ed|cBa");
    ClickTree(Required(), PointOn(Required(), 1));
    test::Screenshot("priorities", App().m_pPriorities->m_hWnd);
    shell::DeleteObject(Find("b"), /*allowBackground=*/false);
    EXPECT_EQ(Lists(), "ed|ca");
}

TEST_F(Priorities, EachDropMovesTheItemsAndStoresTheNewOrder) {
    Select({Find("d")});
    DragFromTree(Required(), PointOn(Required(), 1), PointOn(NotRequired(), 0));
    EXPECT_EQ(Lists(), "e|Dcba");
    EXPECT_EQ(StoredPriorities(), "43210");

    ClickTree(NotRequired(), PointOn(NotRequired(), 0));
    ClickTree(NotRequired(), PointOn(NotRequired(), 1), MK_SHIFT);
    DragFromTree(NotRequired(), PointOn(NotRequired(), 0), PointOn(NotRequired(), 3));
    EXPECT_EQ(Lists(), "e|bDca");

    DragFromTree(Required(), PointOn(Required(), 0), BelowLast(NotRequired()));
    EXPECT_EQ(Lists(), "|bDcae");
    DragFromTree(NotRequired(), PointOn(NotRequired(), 0), BelowLast(Required()));
    EXPECT_EQ(Lists(), "b|Dcae");
    EXPECT_EQ(StoredPriorities(), "30214");

    DragFromTree(Required(), PointOn(Required(), 0), {0, 0});
    EXPECT_EQ(Lists(), "b|Dcae") << "a drop outside the lists";
}

TEST_F(Priorities, ADropThatCannotBeStoredIsReportedAndUndone) {
    const win::UniqueHandle lock = win::OwnFile(
        CreateFileA(TablePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    const test::ExpectedBox box;
    DragFromTree(Required(), PointOn(Required(), 0), PointOn(NotRequired(), 0));
    EXPECT_EQ(box.Text(), TablePath() + "\rError creating file.");
    EXPECT_EQ(Lists(), "ed|cba");
}

TEST_F(Priorities, ListsNothingForContentThatTheTableLacksOrADamagedTable) {
    Find("a")->SetInteger(prop::kContentId, plugin::MakeContentId(plugin::kFileContent, 99));
    App().m_pPriorities->Fill();
    EXPECT_EQ(Lists(), "ed|cb");
    test::WriteTempFile(win::FileNameOf(TablePath()), "damaged");
    App().m_pPriorities->Fill();
    EXPECT_EQ(Lists(), "|");
}

}  // namespace
}  // namespace shell
