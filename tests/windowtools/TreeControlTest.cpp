#include <gtest/gtest.h>

#include "tests/support/Desktop.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"
#include "tests/windowtools/HostWindow.h"

namespace {

using Notices = std::vector<TreeNotice>;
using enum TreeNotice;

enum Item { kAnimals, kCats, kLion, kDogs, kPlants };

class TreeControl : public testing::Test {
protected:
    KFTree& MakeTree(DWORD style = 0) {
        m_tree = &m_host.AddTree(style);
        m_tree->ShowExpandButtons(true);
        const std::pair<const char*, int> items[] = {
            {"Animals", 0}, {"Cats", 1}, {"Lion", 2}, {"Dogs", 1}, {"Plants", 0}};
        for (const auto& [text, level] : items) m_tree->AddItem(text, level);
        return *m_tree;
    }

    void Mouse(UINT message, POINT client, WPARAM keys = 0) const {
        SendMessageA(m_tree->Window(), message, keys, MAKELPARAM(client.x, client.y));
    }
    POINT On(int index) const { return test::Centre(m_tree->GetItemRect(index)); }
    void Click(POINT client, WPARAM keys = 0) const {
        Mouse(WM_LBUTTONDOWN, client, keys);
        Mouse(WM_LBUTTONUP, client, keys);
    }
    void Key(UINT key) const { SendMessageA(m_tree->Window(), WM_KEYDOWN, key, 0); }

    HostWindow m_host;
    KFTree* m_tree = nullptr;
};

TEST_F(TreeControl, LevelsMakeTheHierarchyAndCollapsedItemsKeepTheirIndex) {
    KFTree& tree = MakeTree();
    EXPECT_EQ(tree.GetParentItem(kDogs), kAnimals);
    EXPECT_EQ(tree.GetParentItem(kPlants), KFTree::kNone);
    EXPECT_EQ(tree.GetLastDescendant(kAnimals), kDogs);

    const POINT secondRow = On(kCats);
    tree.SetExpanded(kAnimals, false, /*subtree=*/true);
    EXPECT_EQ(tree.IndexFromPoint(secondRow), kPlants);
    EXPECT_EQ(tree.GetText(kLion), "Lion");

    tree.SetExpanded(kAnimals, true, /*subtree=*/false);
    RECT lion = tree.GetItemRect(kLion);
    EXPECT_TRUE(IsRectEmpty(&lion));
    tree.ScrollIntoView(kLion);
    EXPECT_EQ(tree.IndexFromPoint(On(kLion)), kLion);
}

TEST_F(TreeControl, TheCurrentItemFollowsInsertionsAndDeletionsWithoutANotice) {
    KFTree& tree = MakeTree();
    tree.SetCurrent(kDogs);
    EXPECT_EQ(tree.InsertItem(0, "Fungi"), 0);
    EXPECT_EQ(tree.InsertItem(99, "Rocks"), 6);
    EXPECT_EQ(tree.InsertItem(-1, "Nothing"), KFTree::kNone);
    EXPECT_EQ(tree.GetText(tree.GetCurrent()), "Dogs");

    EXPECT_EQ(tree.DeleteItem(0), 6);
    EXPECT_EQ(tree.DeleteItem(6), KFTree::kNone);
    EXPECT_EQ(tree.GetCurrent(), kDogs);
    tree.DeleteItem(kDogs);
    EXPECT_EQ(tree.GetCurrent(), KFTree::kNone);
    EXPECT_EQ(m_host.TakeNotices(), Notices{});
}

TEST_F(TreeControl, EachGestureGivesItsNoticesAndLeavesTogglingToTheParent) {
    KFTree& tree = MakeTree();
    Click(On(kAnimals));
    EXPECT_EQ(m_host.TakeNotices(), (Notices{EndEditOfRow, CurrentChanged, CellClick}));
    Mouse(WM_LBUTTONDBLCLK, On(kAnimals));
    Mouse(WM_LBUTTONUP, On(kAnimals));
    EXPECT_EQ(m_host.TakeNotices(), Notices{TextDoubleClick});
    Click({8, On(kAnimals).y});
    EXPECT_EQ(m_host.TakeNotices(), (Notices{EndEdit, ButtonClick}));
    EXPECT_TRUE(tree.IsExpanded(kAnimals));

    Mouse(WM_RBUTTONDOWN, On(kDogs));
    Mouse(WM_RBUTTONUP, On(kDogs));
    EXPECT_EQ(m_host.TakeNotices(), (Notices{EndEditOfRow, CurrentChanged, TextRightClick}));
    EXPECT_EQ(tree.GetCurrent(), kDogs);
}

TEST_F(TreeControl, KeysMoveOverVisibleItemsUnlessTheParentTakesThem) {
    KFTree& tree = MakeTree();
    tree.SetExpanded(kCats, false, /*subtree=*/false);
    tree.SetCurrent(kCats);
    Key(VK_DOWN);
    EXPECT_EQ(tree.GetCurrent(), kDogs);

    m_host.keyAnswer = kTreeKeyHandled;
    Key(VK_HOME);
    EXPECT_EQ(tree.GetCurrent(), kDogs);
    EXPECT_EQ(m_host.keys, (std::vector<UINT>{VK_DOWN, VK_HOME}));
}

TEST_F(TreeControl, AGridReportsTheClickedCellAndScrollsItsRows) {
    KFTree& tree = MakeTree(TREE_STYLE_GRID | TREE_STYLE_KEEP_SCROLL_BAR);
    tree.SetColumns({{"One", 100}, {"Two", 60}, {"Three", 1}});
    while (tree.GetCount() < 50) tree.AddItem("");
    tree.SetText(40, 2, "far");
    tree.ScrollIntoView(40);
    Click(test::Centre(tree.GetCellRect(40, 2)));
    EXPECT_EQ(tree.GetClickedCell(), (TreeCell{40, 2}));
    char text[16];
    SendMessageA(tree.Window(), LB_GETTEXT, 40, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "\t\tfar");

    m_host.TakeNotices();
    SendMessageA(tree.Window(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(m_host.TakeNotices(), Notices{EndEdit});
    EXPECT_EQ(tree.IndexFromPoint(On(kAnimals)), kAnimals);
    EXPECT_EQ(tree.IndexFromPoint({5, 2}), KFTree::kNone) << "the header is no item";
}

TEST_F(TreeControl, DragsTheWholeSelectionFromItsSourceToItsTarget) {
    KFTree& tree = MakeTree(TREE_STYLE_DRAG_ROWS | TREE_STYLE_MULTIPLE_SELECTION);
    Click(On(kAnimals));
    Click(On(kLion), MK_CONTROL);
    TreeDragInfo dropped;
    m_host.onNotice = [&](TreeNotice notice) {
        if (notice == DragStarts) {
            EXPECT_EQ(tree.GetCurrent(), kLion);
            EXPECT_EQ(tree.GetSelectedItems(), (std::vector<int>{kAnimals, kLion}));
        }
        if (notice == Drop) dropped = *tree.GetDragInfo();
    };
    Mouse(WM_LBUTTONDOWN, On(kLion));
    m_host.TakeNotices();
    Mouse(WM_MOUSEMOVE, On(kDogs));
    Mouse(WM_MOUSEMOVE, On(kPlants));
    Mouse(WM_LBUTTONUP, On(kPlants), MK_CONTROL);

    EXPECT_EQ(m_host.TakeNotices(), (Notices{DragStarts, Dragging, Drop, DragEnds}));
    EXPECT_EQ(std::tuple(dropped.source, dropped.target, dropped.multiple, dropped.copy, dropped.window),
              std::tuple(int{kLion}, int{kPlants}, true, true, tree.Window()));
    EXPECT_EQ(tree.GetCurrent(), kPlants);
    EXPECT_EQ(tree.GetDragInfo(), nullptr);
}

TEST_F(TreeControl, EscapeEndsADragWithoutADrop) {
    MakeTree(TREE_STYLE_DRAG_ROWS);
    Mouse(WM_LBUTTONDOWN, On(kLion));
    m_host.TakeNotices();
    Mouse(WM_MOUSEMOVE, On(kPlants));
    Key(VK_ESCAPE);
    Mouse(WM_LBUTTONUP, On(kPlants));
    EXPECT_EQ(m_host.TakeNotices(), (Notices{DragStarts, DragEnds}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TreeControl, TheParentMayEmptyOrDestroyItInsideANotice) {
    KFTree& tree = MakeTree(TREE_STYLE_DRAG_ROWS);
    m_host.onNotice = [&](TreeNotice) { tree.Reset(); };
    Click(On(kPlants));
    EXPECT_EQ(m_host.TakeNotices(), Notices{EndEditOfRow});

    const HWND window = tree.Window();
    tree.AddItem("Last");
    m_host.onNotice = [&](TreeNotice notice) {
        if (notice == CurrentChanged) DestroyWindow(window);
    };
    Mouse(WM_LBUTTONDOWN, On(0));
    EXPECT_EQ(m_host.TakeNotices(), (Notices{EndEditOfRow, CurrentChanged}));
    EXPECT_EQ(KFTree::FromWindow(window), nullptr);
}

TEST_F(TreeControl, ShowsAnItemsOwnBitmapElseTheDefaultButNeverTheOneThatReservedRoom) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    const auto square = [](DWORD pixel) {
        std::vector<DWORD> pixels(12 * 12, pixel);
        pixels[0] = 0;  // The transparent colour.
        return win::UniqueBitmap(CreateBitmap(12, 12, 1, 32, pixels.data()));
    };
    const win::UniqueBitmap red = square(0xFF0000);
    const win::UniqueBitmap blue = square(0x0000FF);
    KFTree& tree = MakeTree();
    const auto pictureOf = [&](int index) { return test::PixelAt(tree.Window(), {24, On(index).y}); };

    tree.SetItemBitmap(KFTree::kNone, red.Get());
    tree.SetItemBitmap(kPlants, red.Get());
    EXPECT_BECOMES(pictureOf(kPlants), kRed);
    EXPECT_EQ(pictureOf(kAnimals), GetSysColor(COLOR_WINDOW));

    tree.SetDefaultBitmap(blue.Get());
    EXPECT_BECOMES(pictureOf(kAnimals), kBlue);
    EXPECT_EQ(pictureOf(kPlants), kRed);
}

}  // namespace
