/*
 * Checks where palettes are placed, how they roll up, close and return, and what the main and
 * debug palettes do when used. Placement is tested as a pure calculation, while the other palette
 * tests open real windows through menu commands and read back positions, owners and control texts.
 * Tests with real clicks depend on what is in front on the screen, so they ask which window lies
 * at a point and do not rely on the shell's own state alone. The debug palette is followed through
 * a run, from the Run button by way of waiting for a step to the saved output.
 */
#include "platform/win/Text.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/page/RunMode.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/MainPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PaletteWnd.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/TreeGestures.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

// The size is settled before the position: a width or height of zero or less takes the default,
// and one larger than the screen is cut to it. Then the position is moved until the whole palette
// fits. A saved height of -1 means no placement at all and centres the palette on its owner.
TEST(PlaceOnScreen, CentresOnTheOwnerAtFirstAndKeepsThePaletteWhollyOnTheScreen) {
    const RECT screen{0, 0, 1024, 768};
    const RECT leftScreen{-1280, 0, 0, 1024};
    // Centred: (100 + 740) / 2 - 200 / 2 = 320 and (100 + 580) / 2 - 100 / 2 = 290. Pushed back:
    // 900 becomes 1024 - 300 = 724 and 700 becomes 768 - 400 = 368. On the left screen, whose
    // right edge is 0, -100 becomes 0 - 300 = -300. The values near 2147483647 are there because
    // adding a size to them would not fit in 32 bits.
    const struct {
        PalettePlacement saved;
        RECT screen;
        PalettePlacement placed;
    } cases[] = {
        {{}, screen, {320, 290, 200, 100}},
        {{10, 20, 300, -1}, screen, {320, 290, 200, 100}},
        {{10, 20, 300, 400}, screen, {10, 20, 300, 400}},
        {{900, 700, 300, 400}, screen, {724, 368, 300, 400}},
        {{-50, -20, 300, 400}, screen, {0, 0, 300, 400}},
        {{-100000, 2147483647, 300, 400}, screen, {0, 368, 300, 400}},
        {{10, 20, 100000, 2147483647}, screen, {0, 0, 1024, 768}},
        {{10, 20, 0, -5}, screen, {10, 20, 200, 100}},
        {{-2147483647, -2147483647, 300, 400}, screen, {0, 0, 300, 400}},
        {{-900, 100, 300, 400}, leftScreen, {-900, 100, 300, 400}},
        {{-100, 100, 300, 400}, leftScreen, {-300, 100, 300, 400}},
        {{-900, 100, 2000, 400}, leftScreen, {-1280, 100, 1280, 400}},
    };
    for (const auto& c : cases) {
        const PalettePlacement placed = PlaceOnScreen(c.saved, {200, 100}, {100, 100, 740, 580}, c.screen);
        EXPECT_EQ(placed, c.placed) << c.saved.x << ", " << c.saved.y << ", " << c.saved.width << ", " << c.saved.height
                                    << " gives " << placed.x << ", " << placed.y << ", " << placed.width << ", "
                                    << placed.height;
    }
}

using Palettes = ShellTest;

TEST_F(Palettes, OneClosedWhileRolledUpReopensUnrolledWhereItWasLeft) {
    CObjectListPalette& palette = *App().m_pObjectList;
    Command(ID_PALETTE_SCENE_ITEMS);
    MoveWindow(palette.m_hWnd, 30, 40, 250, 330, TRUE);
    // The tree's place is noted while the palette is unrolled, since rolling up and reopening must
    // bring it back exactly.
    const Box tree = BoxOf(test::ScreenRect(TreeOf(palette).Window()));
    palette.Roll(CPaletteWnd::RollMode::Up);
    EXPECT_LT(BoxOf(test::ScreenRect(palette.m_hWnd))[3], 40);

    SendMessageA(palette.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(palette.m_hWnd, nullptr);
    // The placement keeps the full height of 330, not the rolled-up one, which is why the palette
    // can reopen at its old size. The rolled-up mark is still set here, yet reopening does not
    // follow it.
    EXPECT_EQ(palette.GetPlacement(), (PalettePlacement{30, 40, 250, 330, true}));

    Command(ID_PALETTE_SCENE_ITEMS);
    EXPECT_EQ(BoxOf(test::ScreenRect(palette.m_hWnd)), (Box{30, 40, 250, 330}));
    EXPECT_EQ(BoxOf(test::ScreenRect(TreeOf(palette).Window())), tree);
}

TEST_F(Palettes, StayInFrontOfTheStageWithTheirRollUpButtonsWhereverTheFocusGoes) {
    Command(ID_PALETTE_SCENE_ITEMS);
    const HWND palette = App().m_pObjectList->m_hWnd;
    const RECT frame = test::ScreenRect(palette);
    // One and three quarter button widths in from the right edge, which is past the close button
    // and within the place next to it.
    const POINT onButton{frame.right - GetSystemMetrics(SM_CXSMSIZE) * 7 / 4,
                         frame.top + GetSystemMetrics(SM_CYSMSIZE) / 2 + 2};
    // The roll-up button is a window of its own, owned by the palette, while the palette is owned
    // by the stage. The owner of the topmost window at a point therefore tells which of them is
    // visible there.
    const auto ownerOfWindowAt = [](POINT point) {
        return GetWindow(GetAncestor(WindowFromPoint(point), GA_ROOT), GW_OWNER);
    };
    EXPECT_BECOMES(ownerOfWindowAt(onButton), palette);
    // One click gives the focus to the stage and the other to the palette. Neither may bring the
    // stage over the palette, or the palette over its button.
    for (const POINT click : {test::ToScreen(Stage(), {20, 20}), test::Centre(frame)}) {
        test::Click(click);
        test::Screenshot("palette-in-front");
        EXPECT_BECOMES(ownerOfWindowAt(test::Centre(frame)), Stage());
        EXPECT_BECOMES(ownerOfWindowAt(onButton), palette);
    }
    test::Click(onButton);
    EXPECT_BECOMES(App().m_pObjectList->GetPlacement().rolledUp, true);
    test::Screenshot("palette-rolled-up");
}

TEST_F(Palettes, ThoseOpenAtExitReturnAtTheNextStartExceptTheMainPalette) {
    App().m_pMainPalette->Show(App().m_hInstance, Stage(), Stage());
    for (const int id : {ID_PALETTE_PRIORITIES, ID_PALETTE_BEHAVIOR, ID_PALETTE_PLUGINS}) Command(id);
    Restart();
    const CDTApp& app = App();
    // Four palettes were open and four bits are stored, but only three windows return: the main
    // palette is recorded and still stays closed.
    EXPECT_EQ(app.m_restorePalettes, 0x1 | 0x8 | 0x10 | 0x40);
    EXPECT_TRUE(app.m_pPriorities->m_hWnd && app.m_pBehavior->m_hWnd && app.m_pPlugList->m_hWnd);
    EXPECT_FALSE(app.m_pMainPalette->m_hWnd || app.m_pObjectList->m_hWnd || app.m_pDebug->m_hWnd);
}

TEST_F(Palettes, TheMainPalettesMenusSendTheirCommandsToTheCommandWindow) {
    const HWND palette = App().m_pMainPalette->Show(App().m_hInstance, Stage(), Stage());
    test::Screenshot("main-palette", palette);
    SendMessageA(palette, WM_COMMAND, IDC_MAIN_OBJECT, 0);  // It has no menu, so this returns at once.
    // A popup menu keeps its caller inside its own message loop until something is picked, so the
    // press and the pick have to run beside the thread that serves the window.
    test::RunBeside([&] {
        test::Press(palette, IDC_MAIN_GLOBAL);
        test::PickPopup({"Hide Edges"});
    });
    EXPECT_BECOMES(App().m_bHideEdges, true);
}

class DebugPalette : public ShellTest {
protected:
    // The shell must be up before the command can open the palette, so the base comes first.
    void SetUp() override {
        ShellTest::SetUp();
        Command(ID_PALETTE_DEBUG);
    }
    static CDebugPalette& Palette() { return *App().m_pDebug; }
    // SendMessage returns only when the click has been handled, so whatever dialogs the button
    // raises must be expected before this call.
    static void Push(int id) { SendMessageA(test::Control(Palette().m_hWnd, id), BM_CLICK, 0, 0); }
    static test::Texts Lines() { return test::Choices(test::Control(Palette().m_hWnd, IDC_DEBUG_MESSAGES)); }
};

TEST(FormatRunStamp, LeavesTheTimeUnpadded) {
    const SYSTEMTIME time{.wHour = 9, .wMinute = 5, .wSecond = 7};
    EXPECT_EQ(FormatRunStamp(/*stopped=*/false, time), "*** RUN STARTED AT 9:5:7");
    EXPECT_EQ(FormatRunStamp(/*stopped=*/true, time), "*** RUN STOPPED AT 9:5:7");
}

TEST_F(DebugPalette, RunStartsARunAndThenAsksTheEngineToEndIt) {
    // Declared outside the listener, which keeps a reference to it and must not outlive it while
    // the page can still report changes.
    std::string stoppedPage;
    Screen()->SetListener({.onPageChange = [&](const std::string& page, PageChange change) {
        if (change == PageChange::Stop) stoppedPage = page;
    }});
    Push(IDC_DEBUG_RUN);
    EXPECT_TRUE(App().m_bRunning);
    EXPECT_EQ(win::ItemText(Palette().m_hWnd, IDC_DEBUG_RUN), "&Stop");
    // While running, the same button only asks for the end: the listener hears of it with the
    // page's name, and StopRun below then carries it out.
    Push(IDC_DEBUG_RUN);
    EXPECT_EQ(stoppedPage, PagePath());

    StopRun();
    EXPECT_EQ(win::ItemText(Palette().m_hWnd, IDC_DEBUG_RUN), "&Run");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(Lines()[0].starts_with("*** RUN STARTED") && Lines()[1].starts_with("*** RUN STOPPED"));
    test::Screenshot("debug-palette", Palette().m_hWnd);
}

TEST_F(DebugPalette, EveryWayOutEndsTheStepWait) {
    // Closing comes last because it destroys the window whose buttons the other ways need.
    const std::function<void()> waysOut[] = {
        [] { Push(IDC_DEBUG_STEP); },
        [] { Push(IDC_DEBUG_STEP_MODE); },
        [] { StopRun(); },
        [] { SendMessageA(Palette().m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); },
    };
    StartRun();
    for (const auto& leave : waysOut) {
        // The step button is enabled only during the wait, so each round also shows that the
        // previous one disabled it again.
        const HWND step = test::Control(Palette().m_hWnd, IDC_DEBUG_STEP);
        EXPECT_FALSE(IsWindowEnabled(step));
        Palette().SetStepWait(true);
        EXPECT_TRUE(IsWindowEnabled(step) && Palette().IsInStepWait());
        leave();
        EXPECT_FALSE(Palette().IsInStepWait());
    }
    // Step mode was pushed once in the loop, and the setting stays on after the run has ended and
    // the palette has closed.
    EXPECT_EQ(App().m_settings.stepDebug, 1);
}

TEST_F(DebugPalette, SavesOneKeyForEachLineAndAsksBeforeReplacingAFile) {
    const std::string path = test::WriteTempFile("Run.DBG", "old");
    // This line must not turn up in the file, and the numbering has to begin at 0000 after
    // clearing.
    Palette().AddMessage("cleared");
    Push(IDC_DEBUG_CLEAR);
    for (const char* line : {"first", "two\n[lines]", "third"}) Palette().AddMessage(line);
    // No comes first, while the file still holds its old text. The line break inside the second
    // message becomes a space, since a break would split the entry and let [lines] begin a line
    // like a section heading.
    const std::pair<int, std::string> cases[] = {
        {IDNO, "old"},
        {IDYES, "[DEBUG Output]\r\n0000=first\r\n0001=two [lines]\r\n0002=third\r\n"},
    };
    for (const auto& [answer, content] : cases) {
        const test::ExpectedDialog dialog("Save Debug Output:", test::ChooseFile(path));
        const test::ExpectedBox box(answer);
        Push(IDC_DEBUG_SAVE);
        EXPECT_EQ(box.Text(), path + "\rThis file already exists.\rReplace existing file.");
        EXPECT_EQ(test::FileContent(path), content);
    }
}

}  // namespace
}  // namespace shell
