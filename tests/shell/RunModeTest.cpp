#include <algorithm>

#include "platform/win/Files.h"
#include "shell/palettes/DebugPalette.h"
#include "tests/shell/ShellFixture.h"

namespace shell {
namespace {

constexpr POINT kOnButton{40, 30};

// A page whose Button hides its Text when it is clicked.
class RunMode : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Add("Text", {200, 200, 80, 30});
        KFBehavior hide;
        hide.messageType = hide.actionType = plugin::kStandardBehaviors;
        hide.messageId = plugin::kMessageClick;
        hide.actionId = plugin::kActionHideObject;
        hide.parameters = {'T', 'e', 'x', 't'};
        Add("Button", {10, 10, 80, 40}, plugin::kButton)->AddBehavior(hide);
    }

    static std::string Backup() { return test::TempPath("Page.bup"); }

    // Changes what is stored, as only the reload can undo it.
    static void DisturbPage() { Find("Text")->SetInteger(prop::kX, 1); }
    static bool IsDisturbed() { return Find("Text")->X() == 1; }

    // Through the shell's own loop, which the step wait needs.
    static bool Serve(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) PumpShell();
        return done();
    }
};

TEST_F(RunMode, BehavioursRunAndStoppingPutsThePageBack) {
    HWND sceneItems = DTObjectList();
    HWND debug = DTDebug();
    Select({Find("Text")});
    Command(ID_PAGE_RUN);
    EXPECT_EQ(Title(), test::TempPath("Page") + " - VARO Scene*   (Running)");
    EXPECT_TRUE(win::IsFile(Backup()));
    EXPECT_FALSE(IsWindowVisible(sceneItems));
    EXPECT_TRUE(IsWindowVisible(debug));

    Click(kOnButton);
    EXPECT_BECOMES(Find("Text")->IsVisible(), false);
    EXPECT_EQ(Selected(), test::Texts{});
    DisturbPage();

    Command(ID_PAGE_RUN);
    EXPECT_TRUE(Find("Text")->IsVisible());
    EXPECT_FALSE(IsDisturbed());
    EXPECT_FALSE(win::IsFile(Backup()));
    EXPECT_TRUE(IsWindowVisible(sceneItems));
    EXPECT_EQ(Title(), "Page - VARO Scene*   (Editing)");
    EXPECT_FALSE(win::IsFile(PagePath()));
}

TEST_F(RunMode, AMenuCommandStopsTheRunButAnAcceleratorIsIgnored) {
    DTSaveScene(nullptr);
    DTRun();
    SendMessageA(Stage(), WM_COMMAND, MAKEWPARAM(ID_SELECT_ALL, 1), 0);
    Key(VK_DELETE);
    EXPECT_TRUE(App().m_bRunning);
    Command(ID_SELECT_ALL);
    EXPECT_EQ(Selected(), (test::Texts{"Text", "Button"}));
    EXPECT_EQ(Title(), "Page - VARO Scene   (Editing)");
}

TEST_F(RunMode, ACleanPageIsReloadedWhenItsReplacementIsCancelled) {
    DTSaveScene(nullptr);
    for (const auto& [id, caption] : {std::pair{ID_PAGE_OPEN, "Open Page"}, std::pair{ID_PAGE_NEW, "New Page"}}) {
        DTRun();
        DisturbPage();
        const test::ExpectedDialog dialog(caption, IDCANCEL);
        Command(id);
        EXPECT_FALSE(IsDisturbed()) << caption;
        EXPECT_FALSE(DTGetDirtyFlag());
    }
    DTRun();
    Command(ID_RECENT_PAGE_FIRST);
    EXPECT_TRUE(win::IsFile(Backup())) << "a page that was replaced needs no reload";
}

TEST_F(RunMode, AnOlderBackupIsNeverLoadedOverUnsavedEdits) {
    DTSaveScene(nullptr);
    win::CopyWholeFile(PagePath(), Backup());
    SetFileAttributesA(Backup().c_str(), FILE_ATTRIBUTE_READONLY);
    Add("Unsaved");
    DTRun();
    EXPECT_TRUE(App().m_bRunning);
    DTStop();
    EXPECT_NE(Find("Unsaved"), nullptr);
    SetFileAttributesA(Backup().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(RunMode, ABackupThatDoesNotLoadIsKept) {
    DTRun();
    win::WriteWholeFile(Backup(), "damaged");
    DTStop();
    EXPECT_TRUE(win::IsFile(Backup()));
    EXPECT_NE(Find("Text"), nullptr);
    EXPECT_TRUE(DTGetDirtyFlag());
}

TEST_F(RunMode, StoppingLeavesThePageChangedOnlyIfItWasBefore) {
    for (const bool saved : {true, false}) {
        if (saved) DTSaveScene(nullptr);
        DTRun();
        // As the engine adds objects to a running page.
        Add("Spawned");
        DTStop();
        EXPECT_EQ(Find("Spawned"), nullptr);
        EXPECT_EQ(DTGetDirtyFlag(), !saved) << (saved ? "saved" : "changed");
        App().m_bDirty = true;
    }
}

TEST_F(RunMode, StepModeTracesABehaviourAndThenSwallowsInput) {
    App().m_settings.stepDebug = 1;
    HWND list = test::Descendants(DTDebug(), "ListBox").at(0);
    DTRun();
    Click(kOnButton);
    ASSERT_TRUE(Serve([] { return App().m_pDebug->IsInStepWait(); }));
    const test::Texts lines = test::Choices(list);
    EXPECT_EQ(std::ranges::count(lines, "-----> Button"), 2);
    EXPECT_GT(lines.size(), 3u) << "the plug-in's own traces";

    PostMessageA(Stage(), WM_COMMAND, ID_PAGE_RUN, 0);
    PumpShell();
    EXPECT_TRUE(App().m_bRunning);
    App().m_pDebug->SetStepWait(false);
    PostMessageA(Stage(), WM_COMMAND, ID_PAGE_RUN, 0);
    PumpShell();
    EXPECT_FALSE(App().m_bRunning);
}

TEST_F(RunMode, ARunningPageGetsTheSizeThatItAsksForUntilItStops) {
    DTRun();
    Screen()->RequestSizeChange(800, 600);
    EXPECT_BECOMES(BoxOf(Screen()->Background()), Box{0, 0, 800, 600});
    DTStop();
    EXPECT_EQ(DTGetPageSize(nullptr, nullptr), 480);
}

}  // namespace
}  // namespace shell
