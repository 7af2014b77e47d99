#include <gtest/gtest.h>

#include "platform/windowtools/PhylumSelector.h"
#include "tests/support/Desktop.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"
#include "tests/windowtools/HostWindow.h"

namespace {

class RecordingSelector : public CPhylumSelector {
public:
    test::Texts choices;
    test::Texts described;
    std::function<void()> afterChoice;

private:
    void OnItemSelected(const std::optional<PhylumItem>& previous, const PhylumItem& item) override {
        if (afterChoice) afterChoice();
        choices.push_back((previous ? previous->text : "") + ">" + item.text);
    }
    void GetItemText(std::int32_t, std::int32_t, const char* text, char*, int) override { described.push_back(text); }
    DWORD GetItemHelp(std::int32_t, std::int32_t, const char*, std::string&) override { return 0; }
};

class PhylumSelector : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_picker.Create(m_grid.Window(), {10, 10, 150, 30}, WS_CHILD | WS_BORDER | WS_VISIBLE, 1010));
        const int fruit = m_picker.InsertItem(CPhylumSelector::kNoItem, {"Fruit", 7, -1, -1, "Grows on trees"});
        m_picker.InsertItem(CPhylumSelector::kNoItem, {"Nuts", 8, -1, -1, "Hard"});
        m_picker.InsertItem(fruit, {"Apple", 7, 1, -1, "Keeps the doctor away"});
        m_picker.InsertItem(fruit, {"Pear", 7, 2, -1, ""});
        SetFocus(m_picker.m_hWnd);
    }

    static HWND DropDownTree() {
        for (const HWND window : test::TopWindows()) {
            const std::vector<HWND> trees = test::Descendants(window, TREE_CONTROL_CLASS);
            if (GetWindow(window, GW_OWNER) && !trees.empty()) return trees.front();
        }
        return nullptr;
    }

    KFTree& OpenByClick() {
        test::Click(test::Centre(test::ScreenRect(m_picker.m_hWnd)));
        if (!test::WaitUntil([] { return DropDownTree() != nullptr; })) test::Abort("no drop-down");
        return *KFTree::FromWindow(DropDownTree());
    }

    HostWindow m_host;
    KFTree& m_grid = m_host.AddTree(TREE_STYLE_GRID);
    RecordingSelector m_picker;
};

TEST_F(PhylumSelector, AClickInTheDropDownChoosesWhileSelectingByCodeIsSilent) {
    EXPECT_FALSE(m_picker.SelectItem(8, 1));
    EXPECT_TRUE(m_picker.SelectItem(7, 1));
    KFTree& tree = OpenByClick();
    EXPECT_EQ(tree.GetText(tree.GetCurrent()), "Apple");
    EXPECT_EQ(tree.GetText(2), "Pear") << "children stand below their category";

    test::Click(test::ToScreen(tree.Window(), test::Centre(tree.GetItemRect(2))));
    EXPECT_BECOMES(m_picker.choices, test::Texts{"Apple>Pear"});
    EXPECT_EQ(m_picker.described, test::Texts{"Pear"}) << "only a missing description is asked for";
    EXPECT_EQ(DropDownTree(), nullptr);
    EXPECT_EQ(GetFocus(), m_picker.m_hWnd);
}

TEST_F(PhylumSelector, EscapeOrAClickElsewhereClosesWithoutAChoice) {
    const std::function<void()> dismissals[] = {
        [] { test::PressKey(VK_ESCAPE); },
        [&] {
            test::Click(test::ToScreen(m_host.Handle(), {380, 20}));
        },
        [&] { test::Click(test::Centre(test::ScreenRect(m_picker.m_hWnd))); },
    };
    for (const auto& dismiss : dismissals) {
        OpenByClick();
        test::PressKey(VK_DOWN);
        dismiss();
        EXPECT_BECOMES(DropDownTree(), HWND{});
    }
    EXPECT_EQ(m_picker.choices, test::Texts{});
}

TEST_F(PhylumSelector, SurvivesBeingHiddenAndCleanedByItsOwnCallback) {
    m_picker.afterChoice = [&] {
        ShowWindow(m_picker.m_hWnd, SW_HIDE);
        m_picker.Clean();
    };
    OpenByClick();
    test::PressKey(VK_END);
    test::PressKey(VK_RETURN);
    EXPECT_BECOMES(m_picker.choices, test::Texts{">Nuts"});
    EXPECT_EQ(m_picker.GetCurrentText(), "");
}

TEST_F(PhylumSelector, TabArrowsAndAcceleratorsReachTheGridsParentUnderDialogNavigation) {
    for (const UINT key : {VK_TAB, VK_UP}) {
        MSG message{m_picker.m_hWnd, WM_KEYDOWN, key, 0, 0, {}};
        IsDialogMessageA(m_host.Handle(), &message);
    }
    SendMessageA(m_picker.m_hWnd, WM_COMMAND, MAKEWPARAM(40042, 1), 0);
    EXPECT_EQ(m_host.keys, (std::vector<UINT>{VK_TAB, VK_UP}));
    EXPECT_EQ(m_host.accelerators, std::vector<UINT>{40042});
}

}  // namespace
