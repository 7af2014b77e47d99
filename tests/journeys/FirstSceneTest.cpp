#include <gtest/gtest.h>

#include "editor/appmanager/AppManagerIds.h"
#include "platform/win/Text.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Screenshot.h"

using namespace test;

TEST(FirstScene, IsMadeSavedAndBackAfterARestart) {
    constexpr RECT kPlace{20, 30, 600, 520};
    Texts items;
    {
        VaroDriver varo;
        EXPECT_EQ(TreeTexts(varo.Tree()), Texts{"<No applications defined>"});
        Screenshot("manager-empty");
        varo.NewApplication("Museum");
        varo.NewScene("Museum", "Lobby");
        Screenshot("manager-new-scene");
        const size_t itemsOfAnEmptyScene = varo.SceneItems().size();

        varo.PickOnStage({300, 200}, {"New Object", "Button"});
        EXPECT_BECOMES(varo.SceneItems().size(), itemsOfAnEmptyScene + 1);
        items = varo.SceneItems();
        Screenshot("stage-with-button");

        Activate(varo.Manager());
        Click(Centre(ScreenRect(Control(varo.Manager(), IDC_SCENE_DESCRIPTION))));
        Type("Where visitors arrive");
        Click(Centre(ScreenRect(Control(varo.Manager(), IDC_SIZE_800_600))));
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
    EXPECT_EQ(varo.OpenSceneName(), "");
    varo.OpenScene("Museum", "Lobby");
    EXPECT_EQ(TreeTexts(varo.Tree(), TreeItem(varo.Tree(), {"Museum"})), Texts{"Lobby"});
    EXPECT_BECOMES(win::ItemText(::GetParent(Control(varo.Manager(), IDC_SCENE_DESCRIPTION)), IDC_SCENE_DESCRIPTION),
                   "Where visitors arrive");
    EXPECT_BECOMES(IsChecked(varo.Manager(), IDC_SIZE_800_600), true);
    EXPECT_EQ(varo.StageSize().cx, 800);
    EXPECT_EQ(varo.StageSize().cy, 600);
    EXPECT_EQ(varo.SceneItems(), items);
    Screenshot("manager-reopened");
    EXPECT_EQ(varo.Exit(), 0u);
}
