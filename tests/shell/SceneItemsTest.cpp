#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "platform/win/Handles.h"
#include "shell/app/MessageLoop.h"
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

// Whether the last columns of a mark hold only its transparent colour, the one at its top left.
bool EndsWithClearColumns(HBITMAP mark, int columns) {
    BITMAP shape{};
    ::GetObject(mark, sizeof shape, &shape);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, shape.bmWidth, -shape.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<size_t>(shape.bmWidth) * shape.bmHeight);
    const win::ClientDC screen;
    if (pixels.empty() || !::GetDIBits(screen, mark, 0, shape.bmHeight, pixels.data(), &info, DIB_RGB_COLORS))
        return false;
    for (int y = 0; y < shape.bmHeight; ++y) {
        for (int x = shape.bmWidth - columns; x < shape.bmWidth; ++x) {
            if (pixels[y * shape.bmWidth + x] != pixels.front()) return false;
        }
    }
    return true;
}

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
    // A name stands as far from a locked object's mark as from the plain picture.
    for (const char* name : {"Play", "Title", "Default_Background"})
        EXPECT_TRUE(EndsWithClearColumns(markOf(name), 2)) << name;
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

TEST_F(SceneItems, TheShortcutsThatItsObjectMenuShowsWorkInTheList) {
    // As the message loop gets a key with Ctrl held in the list.
    const auto shortcut = [](char key) {
        BYTE keys[256] = {};
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        MSG message{Tree().Window(), WM_KEYDOWN, static_cast<WPARAM>(key), 1, 0, {}};
        DispatchShellMessage(message);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    };
    const struct {
        char key;
        std::function<bool()> done;
    } cases[] = {
        {'L', [] { return RecordOf(Find("Title"))->IsLocked(); }},
        {'H', [] { return RecordOf(Find("Title"))->IsHidden(); }},
        {'D', [] { return GetSelectionCount() == 0; }},
        {'A', [] { return GetSelectionCount() > 1; }},
    };
    ClickTree(Tree(), On("Title"));
    for (const auto& c : cases) {
        shortcut(c.key);
        EXPECT_TRUE(c.done()) << "Ctrl+" << c.key;
    }
}

}  // namespace
}  // namespace shell
