// The life of the open scene: the save prompt on every road that closes it, its pane, and what is saved with it.
#include <gtest/gtest.h>

#include "editor/appmanager/AppManagerIds.h"
#include "platform/win/Files.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "shell/palettes/PaletteIds.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

constexpr char kSavePrompt[] = "The active application and scene have changed.\nDo you want to save your changes?";

// A missing value reads as empty text, so a path built on it would be a bare file name.
std::string GeneralValue(const char* name) {
    return win::ReadText(win::OpenProductKey(win::kGeneralKey).Get(), name).value_or("");
}

std::string CachePath(const char* fileName) {
    return GeneralValue("VaroCache") + fileName;
}

// Each file is one character repeated, so two files made with different characters differ in every
// byte and cannot be mistaken for each other after copying.
std::string PaletteFile(const char* name, char level) {
    constexpr size_t kPaletteSize = 768;
    return WriteTempFile(name, std::string(kPaletteSize, level));
}

// Each test starts with a new scene open in which nothing has been entered, so it can be closed
// without a save prompt.
class OpenScene : public testing::Test {
protected:
    void SetUp() override {
        m_varo.NewApplication("Museum");
        m_varo.NewScene("Museum", "Lobby");
    }

    VaroDriver m_varo;
};

}  // namespace

TEST_F(OpenScene, MakesWayForAnotherOnlyAfterTheSavePrompt) {
    m_varo.NewApplication("Shop");
    EXPECT_EQ(m_varo.OpenSceneName(), "");
    m_varo.NewScene("Shop", "Till");
    m_varo.TypeIntoField(IDC_SCENE_DESCRIPTION, "Pay here");
    m_varo.Select({"Museum", "Lobby"});
    {
        // Cancel is tried on two roads, opening another scene and disconnecting. Both have to
        // leave "Till" open with its unsaved description, which is checked after the second.
        const ExpectedBox prompt(IDCANCEL);
        m_varo.Pick({"File", "Open"});
        EXPECT_EQ(prompt.Text(), kSavePrompt);
    }
    {
        const ExpectedBox prompt(IDCANCEL);
        m_varo.Pick({"File", "Disconnect"});
    }
    EXPECT_EQ(m_varo.OpenSceneName(), "Till");
    EXPECT_EQ(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "Pay here");
    {
        // This time the answer saves "Till" before "Lobby" opens. The description must be empty
        // afterwards, as that of the closed scene may not linger in the pane.
        const ExpectedBox prompt(IDYES);
        m_varo.OpenScene("Museum", "Lobby");
    }
    EXPECT_EQ(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "");
    // The closed scene's files have left the cache, so the description read further down comes
    // from the database.
    EXPECT_FALSE(win::IsFile(CachePath("Till.sdt")));
    EXPECT_FALSE(win::IsFile(CachePath("Shop.qrs")));

    m_varo.OpenScene("Shop", "Till");
    EXPECT_BECOMES(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "Pay here");
    m_varo.NewScene("Shop", "Shelf");
    m_varo.Close();
    m_varo.OpenScene("Shop", "Shelf");
    EXPECT_EQ(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "");
    // This text is the mark for a scene without a description. Entered by hand, it is read back as
    // none, so the field is empty after the next opening.
    m_varo.TypeIntoField(IDC_SCENE_DESCRIPTION, "<<Nil>>");
    m_varo.Save();
    m_varo.Close();
    m_varo.OpenScene("Shop", "Shelf");
    EXPECT_EQ(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "") << "what stands for no description, in other letters";
    EXPECT_EQ(TreeTexts(m_varo.Tree(), TreeItem(m_varo.Tree(), {"Shop"})), (Texts{"Till", "Shelf"}));
    EXPECT_EQ(m_varo.Exit(), 0u);
}

TEST_F(OpenScene, AFailedSaveStopsTheExitAndLeavesEverythingWorking) {
    m_varo.TypeIntoField(IDC_SCENE_DESCRIPTION, "Not to be lost");
    const std::string obstacle = CachePath("Museum.qrs");
    ::DeleteFile(obstacle.c_str());
    // A folder takes the place of the file that the save has to write, and a folder cannot be
    // opened as a file. The file is deleted first, because the folder could not be made beside it
    // under the same name.
    ASSERT_TRUE(win::MakeFolders(obstacle));
    {
        // Leaving raises three boxes in a row: the question, the save prompt, and the failure,
        // which calls off the exit.
        const ExpectedBox question(IDYES), prompt(IDYES), failure;
        m_varo.Pick({"File", "Exit"});
        EXPECT_EQ(question.Text(), "Are you sure that  you want to exit?");
        EXPECT_EQ(failure.Text(), "Save Scene failed!");
    }
    EXPECT_TRUE(m_varo.HasUnsavedChanges());
    // With the obstacle gone the same save can succeed. That the scene still counts as changed is
    // what brings the prompt up again below.
    ASSERT_TRUE(win::RemoveFolder(obstacle));
    {
        // The new item reaches the tree only through the frame's timer.
        const ExpectedBox prompt(IDYES);
        m_varo.NewApplication("Shop");
    }
    m_varo.OpenScene("Museum", "Lobby");
    EXPECT_BECOMES(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "Not to be lost");
}

TEST_F(OpenScene, ThePaneAppliesWhatIsEnteredAndRefusesZero) {
    EXPECT_TRUE(IsChecked(m_varo.Manager(), IDC_SIZE_640_480));
    EXPECT_FALSE(::IsWindowEnabled(Control(m_varo.Manager(), IDC_PAGE_WIDTH)));
    m_varo.ClickField(IDC_SIZE_640_480);
    // In a group of radio buttons an arrow key also selects the next button, so the size moves
    // from 640 x 480 to 800 x 600 without a click.
    PressKey(VK_DOWN);
    EXPECT_BECOMES(m_varo.StageSize().cx, 800);

    m_varo.ClickField(IDC_SIZE_CUSTOM);
    m_varo.TypeIntoField(IDC_PAGE_WIDTH, "700");
    PressKey(VK_RETURN);
    EXPECT_BECOMES(m_varo.StageSize().cx, 700);
    // Zero is refused on leaving the field, and the last valid height returns: 600, from the
    // preset chosen before, since only the width was changed to 700.
    m_varo.TypeIntoField(IDC_PAGE_HEIGHT, "0");
    PressKey(VK_TAB);
    EXPECT_BECOMES(m_varo.FieldText(IDC_PAGE_HEIGHT), "600");
    m_varo.TypeIntoField(IDC_GRID_WIDTH, "25");
    PressKey(VK_RETURN);
    m_varo.TypeIntoField(IDC_SCENE_DESCRIPTION, "One");
    // Return applies the text without adding a line break or giving up the focus, so typing goes
    // on at the end and yields "One line".
    PressKey(VK_RETURN);
    Type(" line");
    // The box is compared with its own earlier state, so the test does not depend on how it is set
    // by default.
    const bool centred = IsChecked(m_varo.Manager(), IDC_CENTER_SCENE);
    m_varo.ClickField(IDC_CENTER_SCENE);
    EXPECT_BECOMES(IsChecked(m_varo.Manager(), IDC_CENTER_SCENE), !centred);

    // Opening reads everything back from the stage.
    m_varo.Save();
    m_varo.Close();
    m_varo.OpenScene("Museum", "Lobby");
    EXPECT_BECOMES(m_varo.FieldText(IDC_SCENE_DESCRIPTION), "One line");
    EXPECT_TRUE(IsChecked(m_varo.Manager(), IDC_SIZE_CUSTOM));
    EXPECT_EQ(m_varo.FieldText(IDC_PAGE_WIDTH), "700");
    EXPECT_EQ(m_varo.FieldText(IDC_GRID_WIDTH), "25");
    EXPECT_EQ(IsChecked(m_varo.Manager(), IDC_CENTER_SCENE), !centred);
}

TEST_F(OpenScene, KeepsItsPalettesAndComesBackAfterTheStaticCache) {
    // The cached name does not come from the source file: the scene's palette is named after the
    // scene, the application's has a fixed name.
    const struct {
        const char* command;
        std::string source;
        const char* cached;
    } palettes[] = {{"Set Scene Palette...", PaletteFile("dark.act", 'A'), "Lobby.act"},
                    {"Set Application Palette...", PaletteFile("light.act", 'z'), "Win256.act"}};
    {
        // A folder under the name of the cached palette makes the copying fail. It is removed
        // again before the loop, which repeats the same command successfully.
        const std::string obstacle = CachePath(palettes[0].cached);
        ASSERT_TRUE(win::MakeFolders(obstacle));
        const ExpectedDialog chooser("Select Palette File", ChooseFile(palettes[0].source));
        const ExpectedBox failure;
        m_varo.Pick({"Edit", "Palettes", palettes[0].command});
        EXPECT_EQ(failure.Text(), "The attempt to copy the file failed!");
        EXPECT_EQ(failure.Caption(), "VARO-Quillon Application Development Environment");
        ASSERT_TRUE(win::RemoveFolder(obstacle));
    }
    for (const auto& palette : palettes) {
        const ExpectedDialog chooser("Select Palette File", ChooseFile(palette.source));
        m_varo.Pick({"Edit", "Palettes", palette.command});
        EXPECT_BECOMES(win::IsFile(CachePath(palette.cached)), true);
    }
    m_varo.Close();
    // Both palettes leave the cache with the scene. The contents compared after the next opening
    // must therefore have been stored, and not just left there.
    for (const auto& palette : palettes) EXPECT_FALSE(win::IsFile(CachePath(palette.cached)));
    m_varo.OpenScene("Museum", "Lobby");
    for (const auto& palette : palettes) EXPECT_EQ(FileContent(CachePath(palette.cached)), FileContent(palette.source));

    // The selection decides what the command covers: first the whole application, then a single
    // scene, each with a message of its own. Both times the open scene and the selection have to
    // come back.
    m_varo.Select({"Museum"});
    const ExpectedBox warning, success;
    m_varo.Pick({"Tools", "Generate Static Cache..."});
    EXPECT_EQ(warning.Text(), "This will temporarily close your open scene.");
    EXPECT_EQ(success.Text(), "The static cache for your application was successfully generated.");
    EXPECT_EQ(success.Caption(), "VARO");
    EXPECT_EQ(m_varo.OpenSceneName(), "Lobby");
    EXPECT_EQ(m_varo.Selection(), Texts{"Museum"});

    m_varo.Select({"Museum", "Lobby"});
    const ExpectedBox sceneWarning, sceneSuccess;
    m_varo.Pick({"Tools", "Generate Static Cache..."});
    EXPECT_EQ(sceneWarning.Text(), "This will temporarily close your open scene.");
    EXPECT_EQ(sceneSuccess.Text(), "The static cache for your scene(s) was successfully generated.");
    EXPECT_EQ(sceneSuccess.Caption(), "VARO");
    EXPECT_BECOMES(m_varo.OpenSceneName(), "Lobby");
    EXPECT_EQ(m_varo.Selection(), (Texts{"Museum", "Lobby"}));
}

TEST_F(OpenScene, DefaultAttributesColourTheNextScene) {
    // The pixel is read from the window, so the stage is brought to the front first; the point
    // lies clear of any object.
    Activate(m_varo.Stage());
    EXPECT_BECOMES(PixelAt(m_varo.Stage(), {400, 400}), RGB(160, 160, 160));
    m_varo.Pick({"Tools", "Default Attributes"});
    const HWND dialog = WaitForWindow("Default Attributes");
    EXPECT_EQ(win::ItemText(dialog, IDC_BACKGROUND_TEXT), "160,160,160");
    SetText(dialog, IDC_BACKGROUND_TEXT, "0,128,0");
    Screenshot("default-attributes-general", dialog);
    const HWND tabs = Control(dialog, IDC_ATTRIBUTE_TABS), list = Control(dialog, IDC_APPEARANCE_LIST);
    Click(TabPoint(tabs, 1));
    Choose(list, "PICASSO");
    for (const int tab : {0, 1}) {
        Click(TabPoint(tabs, tab));
        // The number of the tab doubles as the expected answer: the list is hidden on tab 0 and
        // visible on tab 1. Going there and back also shows that the choice outlasts a change of
        // tab.
        EXPECT_BECOMES(::IsWindowVisible(list), tab);
    }
    EXPECT_EQ(win::WindowText(list), "PICASSO");
    Screenshot("default-attributes-widgets", dialog);
    Press(dialog, IDOK);
    WaitUntilGone(dialog);
    EXPECT_EQ(GeneralValue("Appearance Look and Feel"), "3");

    // The defaults are taken up when a scene is made, so the colour is looked for in a new scene
    // and not in "Lobby".
    m_varo.NewScene("Museum", "Garden");
    Activate(m_varo.Stage());
    EXPECT_BECOMES(PixelAt(m_varo.Stage(), {400, 400}), RGB(0, 128, 0));
}

TEST_F(OpenScene, KeepsABehaviourTypedInItsPaletteAndIsUnchangedByARunAfterTheSave) {
    // Where a new button lands: in the middle.
    constexpr POINT kOnButton{320, 240};
    m_varo.PlaceObject(kOnButton, "Button", "Enter");
    VaroDriver::TypeBehavior(m_varo.OpenBehaviors(kOnButton), "Click", "Hide Object", "Enter");
    // Saving comes before the run, so a change reported during it or after the stop could only
    // come from running.
    m_varo.Save();
    m_varo.Run();
    EXPECT_FALSE(m_varo.HasUnsavedChanges());
    m_varo.Stop();
    EXPECT_FALSE(m_varo.HasUnsavedChanges());
    // A save prompt would fail the test.
    m_varo.Close();

    m_varo.OpenScene("Museum", "Lobby");
    const HWND palette = m_varo.OpenBehaviors(kOnButton);
    EXPECT_EQ(Choices(Control(palette, IDC_PALETTE_TREE)).at(0), "Enter\tClick\tHide Object");
}

// This test does without the fixture because it needs two drivers, one after the other; the block
// ends the first before the second starts.
TEST(RunningScene, IsStoppedAndSavedOnExit) {
    {
        VaroDriver varo;
        varo.NewApplication("Museum");
        varo.NewScene("Museum", "Lobby");
        varo.PlaceObject({100, 100}, "Text", "Welcome");
        varo.PickOnStage({100, 100}, {"File", "Run"});
        WaitForWindow("(Running)");
        // Saving is not possible during the run, and the text was placed without a save. It can
        // therefore only be stored on the way out, through the prompt answered with Yes.
        EXPECT_FALSE(varo.IsEnabled({"File", "Save"}));
        EXPECT_EQ(varo.Exit(/*saveAnswer=*/IDYES), 0u);
    }
    VaroDriver varo;
    varo.OpenScene("Museum", "Lobby");
    EXPECT_EQ(varo.SceneItems(), (Texts{"Default_Background", "Welcome"}));
}
