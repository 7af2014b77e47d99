#include <gtest/gtest.h>

#include "platform/windowtools/ContextHelp.h"
#include "platform/windowtools/Huebox.h"
#include "platform/windowtools/RollUp.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"
#include "tests/windowtools/HostWindow.h"

namespace {

int ClientHeight(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.bottom;
}

TEST(RollUp, AClickShrinksTheOwnerToItsCaptionAndAnotherRestoresIt) {
    const HostWindow host(WS_EX_TOOLWINDOW);
    const int unrolled = ClientHeight(host.Handle());
    CRollUp rollUp;
    ASSERT_TRUE(rollUp.Create(nullptr, host.Handle()));

    test::Click(test::Centre(test::ScreenRect(rollUp.m_hWnd)));
    EXPECT_BECOMES(ClientHeight(host.Handle()), 0);
    EXPECT_EQ(rollUp.GetOwnerSize().cy, 320);
    MINMAXINFO limits{};
    rollUp.GetMinMaxInfo(&limits);
    const RECT rolled = test::ScreenRect(host.Handle());
    EXPECT_EQ(limits.ptMaxTrackSize.y, rolled.bottom - rolled.top);

    test::Click(test::Centre(test::ScreenRect(rollUp.m_hWnd)));
    EXPECT_BECOMES(ClientHeight(host.Handle()), unrolled);
}

TEST(RollUp, ActsOnAFlagSetBeforeItsCreation) {
    const HostWindow host(WS_EX_TOOLWINDOW);
    const int unrolled = ClientHeight(host.Handle());
    CRollUp rollUp;
    rollUp.SetRolledUp(true);
    rollUp.Create(nullptr, host.Handle());
    EXPECT_EQ(ClientHeight(host.Handle()), 0);
    rollUp.RollDown();
    EXPECT_EQ(ClientHeight(host.Handle()), unrolled);
}

TEST(CaptionButton, MovesHidesAndEndsWithItsOwner) {
    CRollUp button;
    {
        const HostWindow host;
        button.Create(nullptr, host.Handle());
        const LONG left = test::ScreenRect(button.m_hWnd).left;
        SetWindowPos(host.Handle(), nullptr, 150, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        EXPECT_EQ(test::ScreenRect(button.m_hWnd).left, left + 50);

        ShowWindow(host.Handle(), SW_HIDE);
        EXPECT_FALSE(IsWindowVisible(button.m_hWnd));
        ShowWindow(host.Handle(), SW_SHOW);
        EXPECT_TRUE(IsWindowVisible(button.m_hWnd));
        EXPECT_EQ(CWind::GetObjectInstance(button.m_hWnd), &button);
        EXPECT_EQ(CWind::GetObjectInstance(host.Handle()), nullptr);
    }
    EXPECT_EQ(button.m_hWnd, nullptr);
    button.Destroy();
}

TEST(HelpPopup, GrowsWithItsLinesAndGoesAtAKeyOrAClick) {
    const HostWindow host;
    test::MoveTo(test::ToScreen(host.Handle(), {20, 20}));
    CCHelpWind popup;
    ASSERT_TRUE(popup.Create(host.Handle(), "One", 0, ""));
    const int oneLine = ClientHeight(popup.m_hWnd);
    test::PressKey('A');
    EXPECT_BECOMES(popup.m_hWnd, HWND{});

    ASSERT_TRUE(popup.Create(host.Handle(), "One\nTwo\nThree", 0, ""));
    EXPECT_GT(ClientHeight(popup.m_hWnd), oneLine);
    test::Click(test::ToScreen(host.Handle(), {300, 200}));
    EXPECT_BECOMES(popup.m_hWnd, HWND{});
}

TEST(Huebox, ChangesTheRecordOnlyWhenAColourIsChosen) {
    const HostWindow host;
    const struct {
        COLORREF before;
        int button;
        bool chosen;
        COLORREF after;
    } cases[] = {
        {RGB(10, 200, 30), IDOK, true, RGB(10, 200, 30)},
        {CLR_INVALID, IDOK, true, RGB(0, 0, 0)},
        {CLR_INVALID, IDCANCEL, false, CLR_INVALID},
    };
    for (const auto& c : cases) {
        const test::ExpectedDialog dialog("Color", c.button);
        ColorEditRecord record{host.Handle(), nullptr, c.before};
        EXPECT_EQ(ColorPropertyEdit(&record) != 0, c.chosen);
        EXPECT_EQ(record.color, c.after);
    }
}

}  // namespace
