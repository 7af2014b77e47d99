#include <algorithm>
#include <set>

#include "shell/objects/Deletion.h"
#include "shell/palettes/ObjectListPalette.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/TreeGestures.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"

namespace shell {
namespace {

using test::Texts;

class SceneItems : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Add("Title");
        AddGroup("Outer", {Add("Play"), AddGroup("Inner", {Add("Stop")})});
        AddNonGraphical("Helper")->SetState(object_state::kInternal, true);
        Command(ID_PALETTE_SCENE_ITEMS);
    }
    static KFTree& Tree() { return TreeOf(*App().m_pObjectList); }
    static POINT On(const std::string& name) { return PointOn(Tree(), IndexOf(Tree(), name)); }
    static std::string Current() { return Tree().GetText(Tree().GetCurrent()); }
};

TEST_F(SceneItems, ListsThePageByGroupOrFlatWithoutInternalObjects) {
    EXPECT_EQ(OutlineOf(Tree()), (Texts{"Default_Background", "Title", "Outer", " Play", " Inner", "  Stop"}));
    App().m_settings.hierarchicalObjectList = 0;
    App().m_pObjectList->Fill();
    Texts flat = OutlineOf(Tree());
    std::ranges::sort(flat);
    EXPECT_EQ(flat, (Texts{"Default_Background", "Inner", "Outer", "Play", "Stop", "Title"}));
}

TEST_F(SceneItems, FollowsNewRenamedAndRemovedObjects) {
    Add("Late");
    Find("Play")->SetText(prop::kName, "Start");
    shell::DeleteObject(Find("Outer"), /*allowBackground=*/false);
    EXPECT_EQ(OutlineOf(Tree()), (Texts{"Default_Background", "Title", "Start", "Inner", " Stop", "Late"}));
}

TEST_F(SceneItems, HiddenAndLockedEachHaveTheirMarkAndSoHaveBoth) {
    CDTObject& title = *RecordOf(Find("Title"));
    const auto markOf = [](const char* name) { return Tree().GetItemBitmap(IndexOf(Tree(), name)); };
    RecordOf(Find("Play"))->SetHidden(true, /*redraw=*/false);
    title.SetHidden(true, /*redraw=*/false);
    title.SetLocked(true);
    EXPECT_EQ(markOf("Stop"), nullptr);
    EXPECT_EQ(std::set({markOf("Stop"), markOf("Play"), markOf("Title"), markOf("Default_Background")}).size(), 4u);
    Select({Find("Inner")});
    test::Screenshot("scene-items", App().m_pObjectList->m_hWnd);

    title.SetLocked(false);
    EXPECT_EQ(markOf("Title"), markOf("Play"));
}

TEST_F(SceneItems, TheCurrentItemAndTheSelectionFollowEachOther) {
    ClickTree(Tree(), On("Stop"));
    EXPECT_EQ(Selected(), Texts{"Stop"});
    Select({Find("Title")});
    EXPECT_EQ(Current(), "Title");
    Select({Find("Title"), Find("Play")});
    EXPECT_EQ(Tree().GetCurrent(), KFTree::kNone);

    test::DoubleClick(On("Outer"));
    EXPECT_BECOMES(Tree().IsExpanded(IndexOf(Tree(), "Outer")), false);
    EXPECT_EQ(Selected(), Texts{"Outer"});
}

TEST_F(SceneItems, DeleteRemovesTheObjectAndLeavesThePreviousItemReadyToBeClicked) {
    ClickTree(Tree(), On("Inner"));
    SendKey(Tree().Window(), VK_DELETE);
    EXPECT_EQ(Find("Inner"), nullptr);
    EXPECT_EQ(Current(), "Play");
    ClickTree(Tree(), On("Play"));
    EXPECT_EQ(Selected(), Texts{"Play"});
}

TEST_F(SceneItems, ARightClickSelectsAndOffersToShowAHiddenObject) {
    CDTObject& title = *RecordOf(Find("Title"));
    title.SetHidden(true, /*redraw=*/false);
    const POINT point = On("Title");
    test::RunBeside([&] {
        test::Click(point, test::MouseButton::Right);
        test::PickPopup({"Show"});
    });
    EXPECT_BECOMES(title.IsHidden(), false);
    EXPECT_FALSE(App().m_showItemAllowed);
}

}  // namespace
}  // namespace shell
