/*
 * Drives a stage through window messages and checks what it paints, which object it reports and
 * which behaviours it queues. Hooks and the page listener append lines to one shared log, and most
 * tests compare that log with the expected texts in order. The fixture empties the log and adds a
 * background before each test, so the stage starts in edit mode until a test calls Run.
 */
#include <gtest/gtest.h>

#include "platform/engine/stage/BehaviorQueue.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"
#include "tests/support/Input.h"

using namespace plugin;
using namespace test;

namespace {

// The two areas overlap from x 150 to 200. Of the points, 170 lies in both, 120 in the left alone
// and 230 in the right alone; 400,400 hits nothing but the background.
constexpr RECT kLeft{100, 100, 200, 200};
constexpr RECT kRight{150, 100, 250, 200};
constexpr POINT kInLeft{120, 150};
constexpr POINT kInBoth{170, 150};
constexpr POINT kInRight{230, 150};
constexpr POINT kOutside{400, 400};

// Global because the hooks are plain functions without captures. It outlives a test, so the
// fixture clears it.
Texts heard;

// Logs the event code, object, point and keys, as in "17 Left -5,400 4".
int HearMouse(void*, KFObject* object, const KFMouseEvent* event) {
    heard.push_back(win::Format("%d %s %d,%d %d", static_cast<int>(event->code), object->Name().c_str(), event->x,
                                event->y, event->keys));
    return kHookHandled;
}

struct Stages : testing::Test {
    Stages() {
        heard.clear();
        stage.AddBackground();
        // The text of a Stop is left out, so a stop reads "2 " with a trailing space and a change
        // of scene "1 Next".
        stage.Screen().SetListener({.onPageChange = [](const std::string& text, PageChange change) {
            heard.push_back(
                win::Format("%d %s", static_cast<int>(change), change == PageChange::Stop ? "" : text.c_str()));
        }});
    }
    Stage stage;
};

}  // namespace

TEST_F(Stages, PaintTheBackgroundFirstAndTheRestByZOrderThroughGroups) {
    // The group ends at x 220 while its picture reaches 250. kInRight, at 230, is therefore the
    // point that clipping takes away.
    KFObject& group = stage.Add(kGroup, "Group", {0, 0, 220, 300});
    KFGraphical& left = stage.AddPicture("Left", kRed, kLeft);
    stage.AddPicture("Right", kBlue, kRight, &group);
    // The highest z-order on the page; were the background sorted by it, it would cover
    // everything.
    stage.Find("Background")->SetInteger(prop::kZOrder, 99);
    stage.Page().Draw();
    EXPECT_EQ(stage.Pixel(kInBoth), kBlue);
    EXPECT_EQ(stage.Pixel(kInRight), kBlue);

    left.SetInteger(prop::kZOrder, 50);
    group.SetInteger(prop::kGroupClips, true);
    EXPECT_EQ(stage.Pixel(kInBoth), kBlue) << "setting a property paints nothing";
    InvalidateRect(stage.Window(), nullptr, TRUE);
    // Sends WM_PAINT at once, without a message loop, because the call before it has marked the
    // window as needing paint.
    UpdateWindow(stage.Window());
    EXPECT_EQ(stage.Pixel(kInBoth), kRed);
    EXPECT_EQ(stage.Pixel(kInRight), kWhite);
}

TEST_F(Stages, RepaintAHiddenObjectsPlaceAndThenCallThePaintHook) {
    // The paint hook cannot capture, so it reaches the stage through this pointer.
    static Stage* painted;
    painted = &stage;
    KFGraphical& left = stage.AddPicture("Left", kRed, kLeft);
    stage.Page().Draw();
    stage.Page().SetPaintHook([](const RECT* area) {
        heard.push_back(win::Format("%ld-%ld %06lx", area->left, area->right, painted->Pixel(kInLeft)));
    });
    left.SetVisible(false);
    left.Draw(&kRight);
    // A single paint covers both the hidden object's place, 100 to 200, and the given area, 150 to
    // 250. The hook already reads white there, so it ran after the painting.
    EXPECT_EQ(heard, Texts{"100-250 ffffff"});
}

TEST_F(Stages, SendADragToThePressedObjectStartingFromThePress) {
    stage.Add(kButton, "Left", kLeft);
    GetInstanceManager().mouseHook = HearMouse;
    stage.Mouse(WM_MOUSEMOVE, kInLeft);
    stage.Mouse(WM_LBUTTONDOWN, kInLeft, MK_LBUTTON);
    // One pixel is too little for a drag, and 121,150 appears nowhere in the log.
    stage.Mouse(WM_MOUSEMOVE, {121, 150}, MK_LBUTTON);
    stage.Mouse(WM_MOUSEMOVE, {-5, 400}, MK_LBUTTON | MK_SHIFT);
    stage.Mouse(WM_LBUTTONUP, kOutside, MK_CONTROL);
    stage.Mouse(WM_MOUSEMOVE, kOutside);
    stage.Mouse(WM_RBUTTONUP, kOutside);
    // Both 17 events carry the shift key (4) of the long move, yet the first has the point of the
    // press. The button bit is removed from the keys: MK_LBUTTON | MK_SHIFT is 5 and 4 is heard.
    // The object that was pressed gets the drag and its end although the pointer has left it.
    EXPECT_EQ(heard, (Texts{"18 Left 120,150 0", "17 Left 120,150 4", "17 Left -5,400 4", "1 Left 400,400 8",
                            "5 Left 400,400 0", "18 Background 400,400 0", "3 Background 400,400 0"}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), stage.Window());
}

TEST_F(Stages, EndADragThatLosesTheMouse) {
    GetInstanceManager().mouseHook = HearMouse;
    stage.Mouse(WM_LBUTTONDOWN, kInLeft, MK_LBUTTON);
    stage.Mouse(WM_MOUSEMOVE, kOutside, MK_LBUTTON);
    // Windows tells the window of the loss during this call, so the log is complete when it
    // returns. The drag ends like a release at the last point known.
    ReleaseCapture();
    EXPECT_EQ(heard.back(), "1 Background 400,400 0");
}

// The group was added last and lies on top, yet over both areas the text gets the click. Where
// nothing but background lies below, the group does. The hidden text, also above "Left", gets
// none.
TEST_F(Stages, HitTheTopmostVisibleObjectAndAGroupOnlyOverTheBackground) {
    stage.Add(kText, "Left", kLeft);
    stage.Add(kText, "Hidden", kLeft).SetVisible(false);
    stage.Add(kGroup, "Group", kRight);
    GetInstanceManager().mouseHook = HearMouse;
    for (const POINT point : {kInBoth, kInRight}) stage.Click(point);
    EXPECT_EQ(heard, (Texts{"1 Left 170,150 0", "1 Group 230,150 0"}));
}

TEST_F(Stages, SurviveAHookThatEmptiesThePageOrDeletesTheManager) {
    // Deleting the manager has to come last, since each round adds an object through it.
    const MouseHook hooks[] = {
        [](void*, KFObject* object, const KFMouseEvent*) {
            object->Screen().CurrentGroup()->Empty(/*destroy=*/true);
            return kHookContinue;
        },
        [](void*, KFObject* object, const KFMouseEvent*) {
            DeleteScreenManager(object->Screen().Window());
            return kHookContinue;
        },
    };
    for (const MouseHook hook : hooks) {
        stage.Add(kButton, "Left", kLeft).AddBehavior(Behavior(kMessageClick, kActionQuit));
        stage.Run();
        GetInstanceManager().mouseHook = hook;
        stage.Mouse(WM_LBUTTONDOWN, kInLeft, MK_LBUTTON);
        stage.Mouse(WM_MOUSEMOVE, kInBoth, MK_LBUTTON);
        stage.Mouse(WM_LBUTTONUP, kInBoth);
        // The press took the mouse; it must be given back although its object or the whole manager
        // is gone.
        EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_EQ(GetScreenManager(stage.Window()), nullptr);
}

TEST_F(Stages, RunTheBehavioursOfARealClick) {
    stage.AddPicture("Right", kBlue, kRight).SetInteger(prop::kVisible, false);
    KFObject& button = stage.Add(kButton, "Left", kLeft);
    // Written in lower case on purpose: the object is called "Right" and must still be found.
    button.AddBehavior(Behavior(kMessageClick, kActionShowObject, "right"));
    button.AddBehavior(Behavior(kMessageClick, kActionGoToScene, "Next"));
    stage.Page().Draw();
    EXPECT_EQ(stage.Pixel(kInRight), kBlue) << "the author sees it";
    stage.Run();
    EXPECT_EQ(stage.Pixel(kInRight), kWhite);

    Click(ToScreen(stage.Window(), kInLeft));
    // The behaviours run later, so this waits. Showing the picture comes before the change of
    // scene, which is why the pixel below needs no wait.
    EXPECT_BECOMES(heard, Texts{"1 Next"});
    EXPECT_EQ(stage.Pixel(kInRight), kBlue);
    // Takes the pointer off the stage, whose window starts at 20,20.
    MoveTo({0, 0});
}

TEST_F(Stages, QueueNothingWhileEditingOrForAClickThatIsTakenBack) {
    KFObject& button = stage.Add(kButton, "Left", kLeft);
    button.AddBehavior(Behavior(kMessageClick, kActionQuit));
    stage.Click(kInLeft);
    stage.Run();
    stage.Mouse(WM_LBUTTONDOWN, kInLeft, MK_LBUTTON);
    stage.Mouse(WM_LBUTTONUP, kOutside);
    button.SetInteger(prop::kButtonReadOnly, true);
    stage.Click(kInLeft);
    // Checked once for all three clicks. No message loop runs in this test, so no timer tick could
    // have emptied the queue in between.
    EXPECT_TRUE(stage.Screen().Behaviors().IsEmpty());
}

TEST_F(Stages, DropQueuedBehavioursWhenTheRunOrTheObjectEnds) {
    KFObject& text = stage.Add(kText, "Left", kLeft);
    text.AddBehavior(Behavior(kMessageSceneStart, kActionQuit));
    // Removing the text comes last because the other rounds need its behaviour to fill the queue.
    const std::function<void()> endings[] = {
        [&] { stage.Screen().SetRunMode(false); },
        [&] { ResetPlugins(stage.Window(), /*leavingPage=*/false); },
        [&] { stage.Screen().RemoveObjectFromList(&text); },
    };
    for (const auto& end : endings) {
        stage.Run();
        EXPECT_FALSE(stage.Screen().Behaviors().IsEmpty());
        end();
        EXPECT_TRUE(stage.Screen().Behaviors().IsEmpty());
    }
}

TEST_F(Stages, RunOneTracedBehaviourForEachTick) {
    KFObject& text = stage.Add(kText, "Left", kLeft);
    text.AddBehavior(Behavior(kMessageSceneStart, kActionGoToScene, "Next"));
    text.AddBehavior(Behavior(kMessageSceneStart, kActionQuit));
    GetInstanceManager().traceHook = [](void*, KFObject*, FiringRecord*, TracePhase phase) {
        heard.push_back(phase == TracePhase::BeforeAction ? "before" : "after");
        return kHookContinue;
    };
    stage.Run();
    MSG tick;
    GetMessageA(&tick, stage.Window(), WM_TIMER, WM_TIMER);  // swallowed, as by a host that waits for a step
    // The timer must fire again after a tick that nobody dispatched, or this call would wait
    // forever.
    GetMessageA(&tick, stage.Window(), WM_TIMER, WM_TIMER);
    DispatchMessageA(&tick);
    EXPECT_EQ(heard, (Texts{"before", "1 Next", "after"}));
    // The second behaviour adds its own three lines on a later tick, 3 + 3 = 6.
    EXPECT_BECOMES(heard.size(), 6u);
}

TEST_F(Stages, AskToStopAtEscapeOnlyWhileRunningInTheShell) {
    SendMessageA(stage.Window(), WM_KEYDOWN, VK_ESCAPE, 0);
    stage.Run();
    SendMessageA(stage.Window(), WM_KEYDOWN, VK_ESCAPE, 0);
    // A single entry: the Escape sent before Run left no trace.
    EXPECT_EQ(heard, Texts{"2 "});
}
