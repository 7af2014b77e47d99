/*
 * Drives the behavior palette as a user would, with clicks, keys and commands, and compares the
 * rows it shows with the behaviors the page's objects really hold. Pairs are usually put on the
 * objects first, then the palette is opened on a selection, edited through its grid, pickers and
 * parameter field, and left by one of several commands. Edits wait in the palette until something
 * commits them, so many tests look at both sides: the rows on screen and the stored pairs.
 */
#include "platform/win/Text.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/page/RunMode.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/TimerPlugin.h"
#include "tests/shell/TreeGestures.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

using namespace plugin;
using test::Texts;

class BehaviorPalette : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        timer_plugin::Register();
        m_button = Add("Go", {10, 10, 80, 30}, kButton);
        m_text = Add("Note");
    }

    // Puts a pair on the object directly, past the palette. Called before OpenFor, it sets up what
    // the palette has to load. The parameter is stored as its bare characters, with no terminating
    // null.
    static void Give(KFObject* object, uint16_t message, uint16_t action, std::string_view parameter = {},
                     uint16_t actionType = kStandardBehaviors) {
        KFBehavior behavior;
        behavior.messageType = kStandardBehaviors;
        behavior.messageId = message;
        behavior.actionType = actionType;
        behavior.actionId = action;
        behavior.parameters.assign(parameter.begin(), parameter.end());
        object->AddBehavior(behavior);
    }

    // Each as "message id>action id:parameter".
    static Texts Stored(const KFObject* object) {
        Texts pairs;
        // Click with Hide Object and "old" reads "2>2:old". The action type is left out, so a
        // plugin's action 1 looks the same as a standard action 1.
        for (const KFBehavior* behavior : object->Behaviors()) {
            pairs.push_back(win::Format("%d>%d:", behavior->messageId, behavior->actionId) +
                            std::string(behavior->parameters.begin(), behavior->parameters.end()));
        }
        return pairs;
    }

    // Clears the dirty mark last, so that a test finding it set knows an edit after the opening
    // did it.
    static void OpenFor(const std::vector<KFObject*>& objects) {
        Select(objects);
        Command(ID_PALETTE_BEHAVIOR);
        App().m_bDirty = false;
    }

    static CBehaviorPalette& Palette() { return *App().m_pBehavior; }
    static KFTree& Grid() { return TreeOf(Palette()); }
    static std::string Caption() { return win::WindowText(Palette().m_hWnd); }
    // SendMessageA returns after the command has been handled, so a test can check the outcome on
    // the next line.
    static void Push(int id) { SendMessageA(Palette().m_hWnd, WM_COMMAND, id, 0); }
    // The 1 in the high word marks the command as coming from an accelerator, and it goes to the
    // grid's window, not the palette's.
    static void Accelerator(int id) { SendMessageA(Grid().Window(), WM_COMMAND, MAKEWPARAM(id, 1), 0); }
    static void ClickCell(int row, int column) { ClickTree(Grid(), PointOn(Grid(), row, column)); }
    static HWND ParameterField() { return test::Descendants(Palette().m_hWnd, "Edit").at(0); }

    // Up to the last one that is not blank.
    static Texts Rows() {
        // A blank row between filled ones stays in the list as "||", so an index here is still the
        // grid's row number.
        Texts rows;
        for (int i = 0; i < Grid().GetCount(); ++i) {
            rows.push_back(Grid().GetText(i, 0) + "|" + Grid().GetText(i, 1) + "|" + Grid().GetText(i, 2));
        }
        while (!rows.empty() && rows.back() == "||") rows.pop_back();
        return rows;
    }

    // Clicking the cell brings the selector to it, and F4 there opens the picker, which is then
    // recognised by having the focus. Focus on no tree, or still on the grid, means nothing
    // opened; aborting keeps the caller from clicking in the wrong tree.
    static KFTree& DropDown(int row, int column) {
        ClickCell(row, column);
        SendKey(Palette().GetSelectorWindow(), VK_F4);
        KFTree* tree = KFTree::FromWindow(GetFocus());
        if (!tree || tree == &Grid()) test::Abort("the picker did not drop down");
        return *tree;
    }

    static Texts Offered(int row, int column) {
        KFTree& tree = DropDown(row, column);
        // The outline is read while the picker is still open, since Escape dismisses it.
        const Texts outline = OutlineOf(tree);
        SendKey(tree.Window(), VK_ESCAPE);
        return outline;
    }

    static void Pick(int row, int column, const std::string& text) {
        KFTree& tree = DropDown(row, column);
        ClickTree(tree, PointOn(tree, IndexOf(tree, text)));
    }

    // Both point into the page that was open at SetUp. A test that opens the page again finds its
    // objects by name instead.
    KFObject* m_button = nullptr;
    KFObject* m_text = nullptr;
};

TEST_F(BehaviorPalette, APairPickedAndTypedReachesTheObjectAtOk) {
    OpenFor({m_button});
    Pick(0, kMessageColumn, "Click");
    Pick(0, kActionColumn, "Hide Object");
    SetWindowTextA(ParameterField(), "Note");
    EXPECT_EQ(App().m_hChildDialog, GetParent(ParameterField()));
    EXPECT_EQ(Rows(), Texts{"Go|Click|Hide Object"});
    EXPECT_TRUE(App().m_bDirty);
    // The edit has marked the palette dirty, but the object stays untouched until OK.
    EXPECT_EQ(Stored(m_button), Texts{});
    test::Screenshot("behavior", Palette().m_hWnd);
    // This picker is still down when OK is pushed, and the pair has to be committed all the same.
    DropDown(0, kActionColumn);
    test::Screenshot("behavior-picker");

    Push(IDOK);
    EXPECT_EQ(Stored(m_button), Texts{"2>2:Note"});
    EXPECT_EQ(Palette().m_hWnd, nullptr);
    EXPECT_EQ(App().m_hChildDialog, nullptr);
}

TEST_F(BehaviorPalette, EditsAreKeptOrDiscardedAsThePaletteIsLeft) {
    const struct {
        const char* how;
        std::function<void()> leave;
        const char* stored;
    } cases[] = {
        {"Apply", [] { Push(IDC_BEHAVIOR_APPLY); }, "2>2:new"},
        {"another selection", [&] { Select({m_text}); }, "2>2:new"},
        {"opening it again", [] { Command(ID_PALETTE_BEHAVIOR); }, "2>2:new"},
        {"Restore", [] { Push(IDC_BEHAVIOR_RESTORE), Push(IDOK); }, "2>2:old"},
        {"closing", [] { SendMessageA(Palette().m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); }, "2>2:old"},
    };
    // Each round starts from a single "old" pair, and the Close at its end matters for the ways of
    // leaving that keep the palette open, such as Apply.
    for (const auto& c : cases) {
        m_button->RemoveAllBehavior();
        Give(m_button, kMessageClick, kActionHideObject, "old");
        OpenFor({m_button});
        // The first row is current as soon as the palette opens, so its parameter shows without a
        // click.
        EXPECT_EQ(win::WindowText(ParameterField()), "old");
        SetWindowTextA(ParameterField(), "new");
        c.leave();
        EXPECT_EQ(Stored(m_button), Texts{c.stored}) << c.how;
        Palette().Close();
    }
}

TEST_F(BehaviorPalette, WhatIsTypedInThePaletteIsInThePageThatIsSaved) {
    OpenFor({m_button});
    Pick(0, kMessageColumn, "Click");
    Pick(0, kActionColumn, "Hide Object");
    SetWindowTextA(ParameterField(), "Note");
    // Saving has to commit the palette before it writes the page. Were the order the other way
    // round, the pair would be missing from the file or the page would be dirty again.
    Command(ID_PAGE_SAVE);
    EXPECT_FALSE(DTGetDirtyFlag());
    EXPECT_EQ(Rows(), Texts{"Go|Click|Hide Object"});

    ASSERT_TRUE(DTOpenScene(PagePath().c_str()));
    EXPECT_EQ(Stored(Find("Go")), Texts{"2>2:Note"});
}

TEST_F(BehaviorPalette, CommittingRowsThatDidNotChangeLeavesASavedPageClean) {
    Give(m_button, kMessageClick, kActionHideObject, "Note");
    Give(m_button, kMessageSceneStart, kActionQuit);
    Give(m_text, kMessageClick, kActionQuit);
    const struct {
        const char* how;
        std::vector<KFObject*> selection;
        std::function<void()> commit;
    } cases[] = {
        {"Apply", {m_button}, [] { Push(IDC_BEHAVIOR_APPLY); }},
        {"OK", {m_button, m_text}, [] { Push(IDOK); }},
        {"a run", {m_button}, [] { Command(ID_PAGE_RUN), Command(ID_PAGE_RUN); }},
    };
    for (const auto& c : cases) {
        OpenFor(c.selection);
        // The save comes after the opening, so a dirty flag found later can only stem from the
        // commit.
        ASSERT_TRUE(DTSaveScene(nullptr));
        c.commit();
        EXPECT_FALSE(DTGetDirtyFlag()) << c.how;
        EXPECT_EQ(Title(), "Page - VARO Scene   (Editing)") << c.how;
        // Order counts as well as content: a commit that rewrote the same pairs in another order
        // would fail here.
        EXPECT_EQ(Stored(Find("Go")), (Texts{"2>2:Note", "1>4:"})) << c.how;
        EXPECT_EQ(Stored(Find("Note")), Texts{"2>4:"}) << c.how;
        Palette().Close();
    }
}

TEST_F(BehaviorPalette, AnotherActionStartsWithoutParametersAndOtherRowsKeepTheirs) {
    Give(m_button, kMessageClick, kActionHideObject, "first");
    Give(m_button, kMessageSceneStart, kActionHideObject, "second");
    OpenFor({m_button});
    SetWindowTextA(ParameterField(), "typed");
    // Picking in row 1 moves the current row away from row 0, so "typed" must be taken from the
    // field before the field shows row 1. The new action then drops "second", which was meant for
    // the old one.
    Pick(1, kActionColumn, "Go To Scene");
    Push(IDC_BEHAVIOR_APPLY);
    EXPECT_EQ(Stored(m_button), (Texts{"2>2:typed", "1>3:"}));
}

TEST_F(BehaviorPalette, APairThatAllSelectedObjectsHaveShowsOnceAndNothingIsLost) {
    Give(m_button, kMessageClick, kActionQuit);
    Give(m_button, kMessageClick, kActionHideObject, "a");
    Give(m_text, kMessageClick, kActionHideObject, "b");
    Give(m_text, kMessageClick, kActionQuit);
    Give(m_text, kMessageClick, kActionQuit);
    OpenFor({m_button, m_text});
    // One Quit of each object pairs up into the shared row. The second Quit of Note has no partner
    // in Go and keeps a row of its own, and the two Hide Object pairs stay apart because "a" and
    // "b" differ. OK must unfold this to two pairs for Go and three for Note, in their old order.
    EXPECT_EQ(Rows(), (Texts{"<<Selected Items>>|Click|Quit", "Go|Click|Hide Object", "Note|Click|Hide Object",
                             "Note|Click|Quit"}));
    Push(IDOK);
    EXPECT_EQ(Stored(m_button), (Texts{"2>4:", "2>2:a"}));
    EXPECT_EQ(Stored(m_text), (Texts{"2>4:", "2>2:b", "2>4:"}));
}

TEST_F(BehaviorPalette, AHalfDonePairIsIgnoredWithOneMessageHoweverOftenACommandCommits) {
    OpenFor({m_button});
    ClickCell(0, kMessageColumn);
    Pick(1, kMessageColumn, "Click");
    // Commands is a heading in the picker, not an action, so the row is left with a message and no
    // action.
    Pick(1, kActionColumn, "Commands");
    const test::ExpectedBox box;
    StartRun();
    EXPECT_EQ(box.Text(), "Ignoring incomplete message/action pair(s).");
    EXPECT_EQ(Stored(m_button), Texts{});
}

TEST_F(BehaviorPalette, TheCaptionAndTheGridFollowTheSelection) {
    Give(m_button, kMessageClick, kActionQuit);
    OpenFor({m_button});
    // The name changes on the object while the palette is open, and the caption has to follow
    // without a new selection.
    m_button->SetText(prop::kName, "Start");
    EXPECT_EQ(Caption(), "Behavior - Start");
    Select({m_button, m_text});
    EXPECT_EQ(Caption(), "Behavior - (Multiple Selection)");
    SelectNone(/*notify=*/true);
    EXPECT_EQ(Caption(), "Behavior - (No Object Selected)");
    EXPECT_FALSE(IsWindowEnabled(Grid().Window()));
    EXPECT_EQ(Rows(), Texts{});

    // Without the notification the palette still shows its empty grid for no object, while the
    // selection already holds the button. OK now meets a selection that its rows were not loaded
    // from.
    ToggleSelection(m_button, /*notify=*/false);
    Push(IDOK);
    EXPECT_EQ(Stored(m_button), Texts{"2>4:"}) << "rows that never held an object's pairs must not replace them";
}

TEST_F(BehaviorPalette, PickersOfferTheObjectsByGroupAndWhatAllOwnersOfARowShare) {
    AddGroup("Panel", {m_text});
    AddNonGraphical("Helper")->SetState(object_state::kInternal, true);
    OpenFor({m_button});
    // The leading space is the depth in the outline: Note lies under its group Panel. Helper is
    // missing because it is marked internal.
    EXPECT_EQ(Offered(0, kObjectColumn), (Texts{"<<Selected Items>>", "Default_Background", "Go", "Panel", " Note"}));
    EXPECT_EQ(Offered(0, kMessageColumn).size(), 5u);
    Select({m_button, m_text});
    // With two owners the row offers what both understand, so the five lines for the button alone
    // shrink to three.
    EXPECT_EQ(Offered(0, kMessageColumn), (Texts{"Events", " Scene Start", " Click"}));
}

TEST_F(BehaviorPalette, PickingAnotherObjectHandsItThePairAndSelectsItToo) {
    Give(m_button, kMessageClick, kActionHideObject, "x");
    OpenFor({m_button});
    // With Go alone selected, both names stand for the same object, so switching between them must
    // leave the selection as it is.
    Pick(0, kObjectColumn, "<<Selected Items>>");
    Pick(0, kObjectColumn, "Go");
    EXPECT_EQ(Selected(), Texts{"Go"});

    Pick(0, kObjectColumn, "Note");
    EXPECT_EQ(Selected(), (Texts{"Go", "Note"}));
    EXPECT_EQ(Rows(), Texts{"Note|Click|Hide Object"});
    // The pair has already moved from one object to the other, parameter included, though neither
    // OK nor Apply was pushed.
    EXPECT_EQ(Stored(m_button), Texts{});
    EXPECT_EQ(Stored(m_text), Texts{"2>2:x"});
}

TEST_F(BehaviorPalette, PasteKeepsOnlyWhatTheSelectionIsOffered) {
    Give(m_button, kMessageClick, kActionHideObject, "old");
    OpenFor({m_button});
    Pick(0, kMessageColumn, "Tick");
    SetWindowTextA(ParameterField(), "typed");
    Accelerator(ID_SHELL_COPY);
    ClickCell(1, kObjectColumn);
    Accelerator(ID_SHELL_PASTE);
    EXPECT_EQ(Rows(), (Texts{"Go|Tick|Hide Object", "<<Selected Items>>|Tick|Hide Object"}));
    EXPECT_EQ(win::WindowText(ParameterField()), "typed");
    Accelerator(ID_SHELL_CUT);
    EXPECT_EQ(Rows(), Texts{"Go|Tick|Hide Object"});

    Select({m_text});
    Accelerator(ID_SHELL_PASTE);
    // The text is not offered Tick, so the pasted row comes without a message but keeps its
    // action, which the text does have.
    EXPECT_EQ(Rows(), Texts{"<<Selected Items>>||Hide Object"});
}

TEST_F(BehaviorPalette, DraggingARowMovesItOverTheTargetOrCopiesIt) {
    for (const char* parameter : {"a", "b", "c"}) Give(m_button, kMessageClick, kActionHideObject, parameter);
    OpenFor({m_button});
    // The rows are a, b, c. Control copies b to row 4, leaving row 3 blank. Moving a onto row 2
    // then replaces c and takes row 0 away, which gives b, a, blank, b. The target has thus slid
    // from row 2 to row 1, and the blank is skipped when the pairs are stored.
    DragFromTree(Grid(), PointOn(Grid(), 1), PointOn(Grid(), 4), MK_CONTROL);
    DragFromTree(Grid(), PointOn(Grid(), 0), PointOn(Grid(), 2));
    EXPECT_EQ(Grid().GetCurrent(), 1);
    EXPECT_EQ(Grid().GetCount(), BehaviorGrid::kMinRows);
    Push(IDOK);
    EXPECT_EQ(Stored(m_button), (Texts{"2>2:b", "2>2:a", "2>2:b"}));
}

TEST_F(BehaviorPalette, KeysWalkTheCellsAndDeleteRowsInAGridThatAlwaysHasABlankRow) {
    constexpr int kPairs = BehaviorGrid::kMinRows + 5;
    for (int i = 0; i < kPairs; ++i) Give(m_button, kMessageClick, kActionHideObject, std::to_string(i));
    OpenFor({m_button});
    EXPECT_EQ(Grid().GetCount(), kPairs + 1);

    ClickCell(0, kMessageColumn);
    // The key is posted and pumped, not sent, so it passes through the message loop as a typed one
    // would. The result is the selector's text and the current row, as in "Click@0".
    const auto press = [](BYTE key) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
        PumpShell();
        return win::WindowText(Palette().GetSelectorWindow()) + "@" + std::to_string(Grid().GetCurrent());
    };
    EXPECT_EQ(press(VK_UP), "Click@0");
    EXPECT_EQ(press(VK_TAB), "Hide Object@0");
    // Action is the last cell with a picker, so Tab goes on to the object cell of the next row.
    EXPECT_EQ(press(VK_TAB), "Go@1");
    EXPECT_EQ(press(VK_DOWN), "Go@2");
    EXPECT_FALSE(App().m_bDirty);
    // Row 2 held parameter "2". The rows below move up, so the current row stays 2 and now shows
    // "3".
    EXPECT_EQ(press(VK_DELETE), "@2");
    EXPECT_EQ(win::WindowText(ParameterField()), "3");
    Push(IDOK);
    EXPECT_EQ(Stored(m_button).size(), kPairs - 1u);
}

TEST_F(BehaviorPalette, APluginMayRenumberItsActionsAndAnUnknownOneSurvivesAClick) {
    for (const uint16_t action :
         {timer_plugin::kRenamedAction, timer_plugin::kReplacedAction, timer_plugin::kDeletedAction}) {
        Give(m_button, kMessageClick, action, "x", timer_plugin::kType);
    }
    OpenFor({m_button});
    // Visiting the row of the unknown action and leaving it again must not replace the action with
    // one the picker knows.
    ClickCell(2, kActionColumn);
    ClickCell(0, kActionColumn);
    EXPECT_EQ(Rows(), (Texts{"Go|Click|Restart", "Go|Click|Restart", "Go|Click|<<Deleted Method>>"}));
    Push(IDOK);
    // The renamed action keeps its parameter under the new number, the replaced one loses it, and
    // the deleted one is stored as it was.
    EXPECT_EQ(Stored(m_button), (Texts{"2>1:x", "2>1:", "2>4:x"}));
}

TEST_F(BehaviorPalette, ControlsKeepTheirDistanceFromTheEdgesThroughResizingAndRolling) {
    OpenFor({m_button});
    const auto margins = [](int id) {
        const RECT palette = test::ScreenRect(Palette().m_hWnd);
        const RECT control = test::ScreenRect(test::Control(Palette().m_hWnd, id));
        return std::pair(palette.right - control.right, palette.bottom - control.bottom);
    };
    const auto before = std::pair(margins(IDC_PALETTE_TREE), margins(IDC_BEHAVIOR_RESTORE));
    // The size asked for is smaller than the palette allows, so it comes out larger. Rolling up
    // and down again must bring back that size and both margins.
    MoveWindow(Palette().m_hWnd, 20, 20, 100, 100, TRUE);
    Palette().Roll(CPaletteWnd::RollMode::Up);
    Palette().Roll(CPaletteWnd::RollMode::Down);
    EXPECT_EQ(BoxOf(test::ScreenRect(Palette().m_hWnd)), (Box{20, 20, 300, 300}));
    EXPECT_EQ(std::pair(margins(IDC_PALETTE_TREE), margins(IDC_BEHAVIOR_RESTORE)), before);
    test::Screenshot("behavior-smallest", Palette().m_hWnd);
}

}  // namespace
}  // namespace shell
