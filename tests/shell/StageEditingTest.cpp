/*
 * Exercises editing on the stage with three objects that do not overlap: selecting, dragging,
 * resizing, undo, aligning, stacking, deleting, painting and context menus. Input mostly goes in
 * as messages through the ShellTest helpers, and results are read back from the objects, the
 * selection, the undo stack or the pixels. Those sends are synchronous, so the checks follow
 * without waiting; only the context menu test uses the real mouse and waits for its results. Many
 * expected numbers depend on the boxes set in SetUp.
 */
#include "platform/win/Handles.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/MainWindow.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

using test::Texts;

constexpr char kNothingSelected[] = "You must first select an object.";
// Each point lies well inside its object, away from the edges where the handles are; A, for
// instance, covers 20 to 80 across and 20 to 60 down. The background point also misses the default
// box of AddGroup.
constexpr POINT kOnA{40, 40};
constexpr POINT kOnB{140, 60};
constexpr POINT kOnC{240, 80};
constexpr POINT kOnBackground{500, 300};

class StageEditing : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        a = Add("A", {20, 20, 60, 40});
        b = Add("B", {120, 40, 60, 40});
        c = Add("C", {220, 60, 60, 40});
        // Cleared after the objects are added, so that a test of the flag sees only what its own
        // actions did.
        DTSetDirtyFlag(FALSE);
    }

    // Right and bottom are exclusive: {20, 20, 24, 21} is one row of four pixels.
    static int CountPixels(COLORREF color, const RECT& area) {
        const win::ClientDC dc(Stage());
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) count += GetPixel(dc, x, y) == color;
        }
        return count;
    }

    KFGraphical* a = nullptr;
    KFGraphical* b = nullptr;
    KFGraphical* c = nullptr;
};

TEST_F(StageEditing, ClicksSelectToggleAndDeselect) {
    // Each row starts from the selection that the row before left. A plain click on the only
    // selected object deselects it, while Shift keeps it. With several selected, a plain click on
    // one of them changes nothing, Shift takes it out, and a plain click on an unselected object
    // replaces them all.
    const struct {
        POINT point;
        WPARAM keys;
        Texts selected;
    } clicks[] = {
        {kOnA, 0, {"A"}},           {kOnA, MK_SHIFT, {"A"}},      {kOnA, 0, {}},
        {kOnB, 0, {"B"}},           {kOnA, MK_SHIFT, {"B", "A"}}, {kOnC, MK_CONTROL, {"B", "A", "C"}},
        {kOnA, 0, {"B", "A", "C"}}, {kOnC, MK_SHIFT, {"B", "A"}}, {kOnC, 0, {"C"}},
        {kOnBackground, 0, {}},
    };
    for (const auto& click : clicks) {
        Click(click.point, click.keys);
        // The loop variable is a reference into the array, so the difference of addresses is the
        // row number.
        EXPECT_EQ(Selected(), click.selected) << "click " << &click - clicks;
    }
    EXPECT_FALSE(DTGetDirtyFlag());
}

TEST_F(StageEditing, ADragMovesTheUnlockedSelectionAndIsUndoneAsOne) {
    // Both drawing modes must give the same result; each round undoes its drag, so the second
    // starts from the same boxes.
    for (const int outlines : {0, 1}) {
        App().m_settings.outlineDrawing = outlines;
        RecordOf(c)->SetLocked(true);
        Select({a, b, c});
        // The pointer moves by 30 and 100, which takes A from {20, 20} to {50, 120}; C is selected
        // too but locked, so it stays.
        Drag(kOnA, {70, 140});
        EXPECT_EQ(BoxOf(a), (Box{50, 120, 60, 40}));
        EXPECT_EQ(BoxOf(b), (Box{150, 140, 60, 40}));
        EXPECT_EQ(BoxOf(c), (Box{220, 60, 60, 40}));
        EXPECT_EQ(Title(), "Page - VARO Scene*   (Editing)");
        EXPECT_EQ(App().m_uStack->UndoLabel(), "Drag 'Multiple Objects'");

        Command(ID_SHELL_UNDO);
        EXPECT_EQ(BoxOf(a), (Box{20, 20, 60, 40}));
        Command(ID_SHELL_REDO);
        EXPECT_EQ(BoxOf(b), (Box{150, 140, 60, 40}));
        Command(ID_SHELL_UNDO);
        EXPECT_EQ(BoxOf(b), (Box{120, 40, 60, 40}));
        // The one undo before this brought back both objects, so nothing may be left on the stack.
        EXPECT_FALSE(App().m_uStack->Undo());
    }
}

TEST_F(StageEditing, AHandleResizesASingleObjectButMovesSeveral) {
    // Just inside the lower right corner of A, whose edges are at 80 and 60, and so on its handle.
    constexpr POINT kCorner{78, 58};
    a->SetText(prop::kName, "Headline_of_the_page");
    a->SetInteger(prop::kKeepAspectRatio, 1);
    Drag(kCorner, {92, 192});
    EXPECT_EQ(BoxOf(a), (Box{20, 20, 80, 180}));
    EXPECT_EQ(a->GetInteger(prop::kKeepAspectRatio), 1);
    // The label keeps the first ten characters of a longer name.
    EXPECT_EQ(App().m_uStack->UndoLabel(), "Resize 'Headline_o...'");
    Command(ID_SHELL_UNDO);
    EXPECT_EQ(BoxOf(a), (Box{20, 20, 60, 40}));

    Select({a, b});
    DTSetGridSettings(0, /*snap=*/1, 16, 16, kGuideBlack);
    // Moving by 17 and 50 would put A at {37, 70}; snapping to the 16 by 16 grid makes that {32,
    // 64}. B moves by the same 12 and 44, to {132, 84}, which is off the grid: the distance
    // between the two is kept.
    Drag(kCorner, {95, 108});
    EXPECT_EQ(BoxOf(a), (Box{32, 64, 60, 40}));
    EXPECT_EQ(BoxOf(b), (Box{132, 84, 60, 40}));
}

// Two drags are recorded, C alone and then A with B, before A is deleted. Undo must restore B, the
// rest of the second drag, and must not go on to C's drag to make up for the missing object. Redo
// is bound in the same way.
TEST_F(StageEditing, UndoStaysWithinItsGroupAfterADeletion) {
    Drag(kOnC, {250, 80});
    Select({a, b});
    Drag(kOnA, {40, 240});
    DTDeleteObject(a->Id());

    Command(ID_SHELL_UNDO);
    EXPECT_EQ(b->Y(), 40);
    EXPECT_EQ(c->X(), 230);
    Command(ID_SHELL_REDO);
    EXPECT_EQ(b->Y(), 240);
    EXPECT_FALSE(App().m_uStack->Redo());
}

// A could be moved twice, once for itself and once as a member of the sticky group. One key press
// must give 21, not 22, and a drag by 50 must give 70, not 120.
TEST_F(StageEditing, AMemberSelectedWithItsStickyGroupMovesOnce) {
    KFGraphical* group = AddGroup("G", {a});
    group->SetInteger(prop::kGroupSticky, 1);
    Select({a, group});
    Key(VK_RIGHT);
    EXPECT_EQ(a->X(), 21);
    Drag(kOnA, {40, 90});
    EXPECT_EQ(a->Y(), 70);
    Command(ID_SHELL_UNDO);
    EXPECT_EQ(a->Y(), 20);
}

TEST_F(StageEditing, TheRubberBandTakesWhatLiesStrictlyInside) {
    AddGroup("G", {b});
    RecordOf(a)->SetLocked(true);
    // Drawn from the lower right to the upper left, the band spans 5 to 280 across. C's right edge
    // is at 280 too, so it touches the band and is left out. Being locked, or a member of a group,
    // does not keep an object out.
    Drag({280, 150}, {5, 5});
    EXPECT_EQ(Selected(), (Texts{"A", "B"}));

    // A locked object behaves like the background.
    Drag(kOnA, {300, 200});
    // The band from {40, 40} touches B's top edge at 40 and begins inside A, so only C lies
    // strictly within it.
    EXPECT_EQ(Selected(), (Texts{"C"}));
    Click(kOnA);
    EXPECT_EQ(Selected(), Texts{});
    EXPECT_EQ(a->X(), 20);
}

TEST_F(StageEditing, ArrowKeysNudgeOncePerPressAndRecordNothing) {
    Select({a, AddNonGraphical("Clock")});
    // Two steps right and one left leave x at 21, one down and two up leave y at 19; the repeated
    // press after them adds nothing. The non-graphical object in the selection has no box to move.
    for (const WPARAM key : {VK_RIGHT, VK_RIGHT, VK_LEFT, VK_DOWN, VK_UP, VK_UP}) Key(key);
    Key(VK_RIGHT, /*repeated=*/true);
    EXPECT_EQ(BoxOf(a), (Box{21, 19, 60, 40}));
    EXPECT_EQ(App().m_uStack->UndoLabel(), std::nullopt);
}

TEST_F(StageEditing, CommandsThatNeedASelectionSaySo) {
    for (const int id : {ID_OBJECT_DELETE, ID_OBJECT_LOCK, ID_OBJECT_UNLOCK, ID_OBJECT_TO_FRONT, ID_OBJECT_TO_BACK}) {
        // The command does not return while its message box is open, so whatever answers the box
        // must be in place first.
        const test::ExpectedBox box;
        Command(id);
        EXPECT_EQ(box.Text(), kNothingSelected) << id;
    }
    EXPECT_FALSE(DTGetDirtyFlag());
}

TEST_F(StageEditing, EveryAlignCommandReachesItsMode) {
    // The boxes are where B ends up. A is the context object, and centring takes B to A's 20. On
    // the scene, 290 and 220 put B's middle at 320 and 240. Spacing puts B halfway between A and
    // C: 120 lies between 20 and 220. The last row leaves B where it was, because that command is
    // not for the whole selection.
    const std::pair<int, Box> cases[] = {
        {ID_ALIGN_LEFTMOST, {20, 40, 60, 40}},
        {ID_ALIGN_RIGHTMOST, {220, 40, 60, 40}},
        {ID_ALIGN_TOPMOST, {100, 20, 60, 40}},
        {ID_ALIGN_BOTTOMMOST, {100, 100, 60, 40}},
        {ID_CENTER_HORIZONTAL, {20, 40, 60, 40}},
        {ID_CENTER_VERTICAL, {100, 20, 60, 40}},
        {ID_CENTER_HORIZONTALLY_ON_SCENE, {290, 40, 60, 40}},
        {ID_CENTER_VERTICALLY_ON_SCENE, {100, 220, 60, 40}},
        {ID_SPACE_HORIZONTAL, {120, 40, 60, 40}},
        {ID_SPACE_VERTICAL, {100, 60, 60, 40}},
        {ID_OBJECT_CENTER_HORIZONTALLY, {100, 40, 60, 40}},
    };
    AddNonGraphical("Clock");
    Command(ID_SELECT_ALL);
    EXPECT_EQ(Selected(), (Texts{"A", "B", "C", "Clock"}));
    SetContextObject(a);
    for (const auto& [id, box] : cases) {
        // The positions are set anew for each command, so no row depends on the one before.
        MoveObjectTo(*a, 20, 20);
        MoveObjectTo(*b, 100, 40);
        MoveObjectTo(*c, 220, 100);
        Command(id);
        EXPECT_EQ(BoxOf(b), box) << id;
    }
    Select({b});
    Command(ID_OBJECT_CENTER_VERTICALLY);
    EXPECT_EQ(b->Y(), 220);
}

TEST_F(StageEditing, ZOrderCommandsKeepTheOrderOfSelecting) {
    // Adding 0 promotes a smaller integer type to int, so the array compares with the literals
    // below.
    const auto order = [&] { return std::array{a->ZOrder() + 0, b->ZOrder() + 0, c->ZOrder() + 0}; };
    Select({c, b});
    Command(ID_OBJECT_TO_BACK);
    EXPECT_EQ(order(), (std::array{3, 2, 1}));
    // With the new group at 0, A's 3 is the highest order, so C and B, selected in that order, get
    // 4 and 5.
    AddGroup("G", {a})->SetInteger(prop::kZOrder, 0);
    Command(ID_OBJECT_TO_FRONT);
    EXPECT_EQ(order(), (std::array{3, 5, 4}));
    EXPECT_EQ(Screen()->Background()->ZOrder(), 0);
}

TEST_F(StageEditing, HidingAndLockingSpareWhatTheyShould) {
    KFGraphical* background = Screen()->Background();
    // The background is selected as well, to show that hiding passes over it; the hidden object
    // also leaves the selection.
    Select({background, a});
    Command(ID_OBJECT_HIDE);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_TRUE(background->IsVisible());
    EXPECT_EQ(Selected(), Texts{});
    Command(ID_OBJECT_UNHIDE_ALL);
    EXPECT_TRUE(a->IsVisible());

    Select({a, b});
    Command(ID_OBJECT_LOCK);
    Select({a});
    Command(ID_OBJECT_UNLOCK);
    EXPECT_FALSE(IsLocked(*a));
    EXPECT_TRUE(IsLocked(*b));
    Command(ID_OBJECT_UNLOCK_ALL);
    EXPECT_FALSE(IsLocked(*b));
}

TEST_F(StageEditing, DeletingSparesTheBackgroundAndSaysSoOnce) {
    Select({a, Screen()->Background(), b});
    const test::ExpectedBox box;
    Key(VK_DELETE);
    EXPECT_TRUE(box.Text().starts_with("Background objects can not be deleted."));
    EXPECT_EQ(NamesOf(AllObjects()), (Texts{"Default_Background", "C"}));
}

TEST_F(StageEditing, TheDeleteHookCanRefuse) {
    // The hook's 7 must come back as the result of DTDelete, with the object still selected.
    DTSetDeleteCallbackHook([] { return 7; });
    Select({a});
    EXPECT_EQ(DTDelete(), 7);
    EXPECT_EQ(Selected(), Texts{"A"});
}

TEST_F(StageEditing, ADeletedGroupTakesItsMembersOnlyWhenItIsSetTo) {
    KFGraphical* keeping = AddGroup("Keeping", {a});
    KFGraphical* taking = AddGroup("Taking", {b, c});
    taking->SetInteger(prop::kGroupDeletesMembers, 1);
    // B is deleted both for itself and as a member of its group, which must not go wrong. A
    // outlives its group and must be back among the members of the page's group.
    Select({keeping, taking, b});
    DTDelete();
    EXPECT_EQ(NamesOf(AllObjects()), (Texts{"Default_Background", "A"}));
    EXPECT_EQ(NamesOf(CurrentGroup()->Members()), (Texts{"Default_Background", "A"}));
}

TEST_F(StageEditing, NothingPointsAtAnObjectThatLeftThePage) {
    // Three ways for an object to leave: deletion, removal from the list, and closing the page,
    // which comes last because it ends the page for all.
    const std::function<void()> departures[] = {[&] { DTDeleteObject(a->Id()); },
                                                [&] { Screen()->RemoveObjectFromList(b); }, DTCloseScene};
    const POINT points[] = {kOnA, kOnB, kOnC};
    for (size_t i = 0; i < std::size(points); ++i) {
        // The drag makes the object selected and current and records an undo step, so that there
        // is something to clear in each place checked below.
        Drag(points[i], {points[i].x, 300});
        ASSERT_NE(GetCurrentObject(), nullptr);
        SetContextObject(GetCurrentObject());
        departures[i]();
        EXPECT_EQ(GetCurrentObject(), nullptr) << i;
        EXPECT_EQ(GetContextObject(), nullptr) << i;
        EXPECT_EQ(GetSelectionCount(), 0) << i;
        EXPECT_FALSE(App().m_uStack->Undo()) << i;
    }
}

TEST_F(StageEditing, MarksAndGridArePaintedOverThePage) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    constexpr RECT kTopEdgeOfA{20, 20, 80, 21};
    // Waiting paint messages are served first, so that the pixels counted are those of a painted
    // stage.
    PumpShell();
    Select({a});
    EXPECT_GT(CountPixels(kRed, kTopEdgeOfA), 0);
    EXPECT_EQ(CountPixels(RGB(0, 0, 0), {20, 20, 24, 21}), 4) << "the corner handle";
    Click(kOnB, MK_SHIFT);
    EXPECT_EQ(CountPixels(kRed, kTopEdgeOfA), 0);
    EXPECT_GT(CountPixels(kBlue, kTopEdgeOfA), 0);
    Command(ID_HIDE_EDGES);
    EXPECT_EQ(CountPixels(kBlue, kTopEdgeOfA), 0);

    DTSetGridSettings(/*shown=*/1, 0, 10, 20, kGuideGreen);
    PumpShell();
    // The area holds four columns, 10 apart, and two rows, 20 apart: eight grid points.
    EXPECT_EQ(CountPixels(RGB(0, 255, 0), {300, 200, 340, 240}), 8);
}

TEST_F(StageEditing, HoveringOverAHandleShowsItsCursor) {
    const auto cursorAt = [](POINT point) {
        SendMessageA(Stage(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        return GetCursor();
    };
    Select({a});
    const std::pair<POINT, const char*> cases[] = {{{21, 21}, IDC_SIZENWSE},
                                                   {{78, 21}, IDC_SIZENESW},
                                                   {{50, 58}, IDC_SIZENS},
                                                   {{21, 40}, IDC_SIZEWE},
                                                   {kOnA, IDC_ARROW}};
    // LoadCursor returns the same shared handle for a system cursor every time, so handles can be
    // compared.
    for (const auto& [point, cursor] : cases) EXPECT_EQ(cursorAt(point), LoadCursorA(nullptr, cursor)) << point.x;
    Select({a, b});
    // With several objects selected a handle moves them instead of resizing, so the arrow stays.
    EXPECT_EQ(cursorAt({21, 21}), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(StageEditing, TheRightButtonOpensTheMenuThatFitsTheSelection) {
    const auto pick = [](POINT point, const Texts& path, const char* screenshot) {
        // An open menu holds up the thread that shows it, so the click and the choice run beside
        // it.
        test::RunBeside([&] {
            test::Click(test::ToScreen(Stage(), point), test::MouseButton::Right);
            test::PopupItems();
            test::Screenshot(screenshot);
            test::PickPopup(path);
        });
    };
    pick(kOnB, {"Center", "Vertically On Scene"}, "shell-object-menu");
    EXPECT_BECOMES(b->Y(), 220);
    Select({a, c});
    pick(kOnA, {"Center", "Horizontal"}, "shell-group-menu");
    EXPECT_BECOMES(c->X(), 20);
}

}  // namespace
}  // namespace shell
