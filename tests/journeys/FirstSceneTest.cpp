/*
 * Takes a first scene through two runs of Varo: the first starts without applications, makes,
 * fills and saves a scene, moves the manager's window and exits; the second checks that all of it
 * is back. The inner block ends the first driver before the second starts, so nothing can be
 * carried over except what was stored.
 */
#include <gtest/gtest.h>

#include "editor/appmanager/AppManagerIds.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Screenshot.h"

using namespace test;

TEST(FirstScene, IsMadeSavedAndBackAfterARestart) {
    // The rectangle holds edges, while MoveWindow takes a size: 600 - 20 gives a width of 580, and
    // 520 - 30 a height of 490.
    constexpr RECT kPlace{20, 30, 600, 520};
    {
        VaroDriver varo;
        EXPECT_EQ(TreeTexts(varo.Tree()), Texts{"<No applications defined>"});
        varo.NewApplication("Museum");
        varo.NewScene("Museum", "Lobby");
        Screenshot("manager-new-scene", varo.Manager());

        varo.PlaceObject({100, 100}, "Button", "Enter");
        Screenshot("stage-with-button");

        varo.TypeIntoField(IDC_SCENE_DESCRIPTION, "Where visitors arrive");
        varo.ClickField(IDC_SIZE_800_600);
        EXPECT_BECOMES(varo.StageSize().cx, 800);
        EXPECT_TRUE(varo.HasUnsavedChanges());
        varo.Save();
        ::MoveWindow(varo.Manager(), kPlace.left, kPlace.top, kPlace.right - kPlace.left, kPlace.bottom - kPlace.top,
                     TRUE);
        EXPECT_EQ(varo.Exit(), 0u);
    }

    VaroDriver varo;
    const RECT place = ScreenRect(varo.Manager());
    EXPECT_TRUE(::EqualRect(&place, &kPlace));
    // The window's place returns by itself, but the scene does not: it has to be opened again.
    EXPECT_EQ(varo.OpenSceneName(), "");
    varo.OpenScene("Museum", "Lobby");
    EXPECT_EQ(TreeTexts(varo.Tree(), TreeItem(varo.Tree(), {"Museum"})), Texts{"Lobby"});
    EXPECT_BECOMES(varo.FieldText(IDC_SCENE_DESCRIPTION), "Where visitors arrive");
    EXPECT_BECOMES(IsChecked(varo.Manager(), IDC_SIZE_800_600), true);
    EXPECT_EQ(varo.StageSize().cx, 800);
    EXPECT_EQ(varo.StageSize().cy, 600);
    EXPECT_EQ(varo.SceneItems(), (Texts{"Default_Background", "Enter"}));
    Screenshot("manager-reopened");
    EXPECT_EQ(varo.Exit(), 0u);
}
