// A scene copied into another application lives on by itself.
#include <gtest/gtest.h>

#include "platform/win/Files.h"
#include "platform/win/Registry.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Screenshot.h"

using namespace test;

TEST(CopiedScene, IsRenamedWithItsFilesAndOutlivesTheOriginal) {
    VaroDriver varo;
    varo.NewApplication("Museum");
    varo.NewScene("Museum", "Lobby");
    varo.PlaceObject({300, 200}, "Button", "Enter");
    varo.Save();
    // The names of the items are kept now, because the original scene is gone by the time its copy
    // is opened and compared.
    const Texts items = varo.SceneItems();
    varo.NewApplication("Shop");
    varo.NewScene("Shop", "Till");

    varo.Select({"Museum", "Lobby"});
    varo.Pick({"Edit", "Copy"});
    varo.Select({"Shop"});
    {
        // The open scene is "Till", not the one being copied, and pasting still closes it for a
        // while.
        const ExpectedBox temporaryClose;
        varo.Pick({"Edit", "Paste"});
    }
    const HWND tree = varo.Tree();
    EXPECT_BECOMES(TreeTexts(tree, TreeItem(tree, {"Shop"})), (Texts{"Till", "Lobby"}));

    varo.Select({"Shop", "Lobby"});
    // A click on the selected item renames it.
    Click(TreeItemPoint(tree, {"Shop", "Lobby"}));
    EnterLabel(tree, "Hall");
    EXPECT_BECOMES(TreeTexts(tree, TreeItem(tree, {"Shop"})), (Texts{"Till", "Hall"}));

    // The original is deleted after the renaming and before the copy is opened, so a copy that
    // still leaned on the original's data would fail the comparison of the items below.
    varo.Select({"Museum", "Lobby"});
    {
        const ExpectedBox warning;
        varo.Pick({"Edit", "Delete"});
        EXPECT_EQ(warning.Text(), "This will delete the selected Scene.  Continue?");
    }
    EXPECT_BECOMES(TreeTexts(tree, TreeItem(tree, {"Museum"})), Texts{});

    varo.OpenScene("Shop", "Hall");
    EXPECT_EQ(varo.SceneItems(), items);
    Screenshot("copied-scene");
    const std::string cache = *win::ReadText(win::OpenProductKey(win::kGeneralKey).Get(), "VaroCache");
    // Cached files carry the name of the scene: "Hall.sdt" without "Lobby.sdt" shows that the
    // renaming reached the files and not just the label in the tree.
    EXPECT_TRUE(win::IsFile(cache + "Hall.sdt"));
    EXPECT_FALSE(win::IsFile(cache + "Lobby.sdt"));
    EXPECT_EQ(varo.Exit(), 0u);
}
