/*
 * Drives commands, notifications, dialogs and help mode through a live frame and checks where each
 * one ends up. The fixture supplies the frame, the application and the shared event list; handlers
 * append to that list, and TakeEvents is compared with the exact sequence expected. Modal loops
 * block the calling thread, so the user's part is prepared beforehand, on a second thread or in a
 * callback, before the blocking call is made.
 */
#include <optional>
#include <thread>

#include "platform/classlib/dialogs/Dialog.h"
#include "tests/classlib/Workbench.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Menus.h"

namespace workbench {
namespace {

using Commands = Workbench;
using test::Texts;

TEST_F(Commands, TravelFromTheActiveViewByDocumentAndFrameToTheApplication) {
    // Four neighbouring ids go out while the tree is the active view, and each is taken by a
    // different receiver: the first by the tree, the second by the document, the third by the
    // frame and the last by the application.
    for (UINT id = ID_RANGE_FIRST; id < ID_RANGE_FIRST + 4; ++id) m_frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(TakeEvents(), (Texts{"tree 0", "document 1", "frame 2", "app 3"}));

    // Clicking a control inside the form makes the form the active view. The first id, which the
    // tree took above, now finds no taker in the view and falls through to the document, hence
    // "document 0".
    test::Click(CentreOf(FormOf(m_frame)->GetDlgItem(IDC_COUNT)));
    EXPECT_BECOMES(m_frame->GetActiveView(), FormOf(m_frame));
    m_frame->SendMessage(WM_COMMAND, ID_RANGE_FIRST);
    EXPECT_EQ(TakeEvents(), Texts{"document 0"});
}

TEST_F(Commands, MenuItemsAndButtonsShowTheirStates) {
    const HWND frame = m_frame->m_hWnd;
    const auto buttonState = [&](UINT id) { return m_frame->m_toolBar.SendMessage(TB_GETSTATE, id); };
    EXPECT_TRUE(test::FindMenuItem(frame, {"File", "Routed"}).enabled);
    EXPECT_TRUE(test::FindMenuItem(frame, {"File", "Empty Update"}).enabled);
    EXPECT_FALSE(test::FindMenuItem(frame, {"File", "Orphan"}).enabled);

    // On comes round twice so that the way back from off is tested too. The item is looked up
    // under a different text each time, so its wording has to follow the switch as well as its
    // state.
    for (const bool on : {true, false, true}) {
        switchedOn = on;
        const test::MenuItem item = test::FindMenuItem(frame, {"File", on ? "On" : "Off"});
        EXPECT_EQ(item.enabled, on);
        EXPECT_EQ(item.checked, on);
        // The buttons are compared after an idle pass, which is run by hand here. When switched
        // off, the state is 0: neither enabled nor checked.
        m_app.OnIdle(0);
        EXPECT_EQ(buttonState(ID_SWITCHED), on ? TBSTATE_ENABLED | TBSTATE_CHECKED : 0);
        EXPECT_EQ(buttonState(ID_ORPHAN), 0);
    }
}

TEST_F(Commands, ADisabledOneIsDroppedWhereverItComesFrom) {
    for (const bool on : {true, false}) {
        switchedOn = on;
        // The same command arrives in three ways: without a sender, with the tool bar as its
        // sender, and through the F6 key in the tree. Switched on, that makes three events;
        // switched off, none.
        m_frame->SendMessage(WM_COMMAND, ID_SWITCHED);
        m_frame->SendMessage(WM_COMMAND, ID_SWITCHED, reinterpret_cast<LPARAM>(m_frame->m_toolBar.m_hWnd));
        TreeOf(m_frame)->SendMessage(WM_KEYDOWN, VK_F6);
        EXPECT_EQ(TakeEvents(), Texts(on ? 3 : 0, "switched"));
    }
}

TEST_F(Commands, AContextMenuOfTheFrameIsUpdatedAndPromptsAndTheViewHearsOfIt) {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_ROUTED, "Routed");
    menu.AppendMenu(MF_STRING, ID_ORPHAN, "Orphan");
    // TrackPopupMenu does not return until the menu closes, so the pointer has to be moved from
    // another thread. That thread is started first and ends the wait by picking an item.
    const std::jthread user([&] {
        const std::vector<test::MenuItem> items = test::PopupItems();
        EXPECT_FALSE(items.at(1).enabled);
        test::MoveTo(test::Centre(items.at(0).rect));
        EXPECT_BECOMES(m_frame->m_statusBar.GetWindowText(), "Travels along the route");
        EXPECT_EQ(TreeOf(m_frame)->m_menuItem, UINT{ID_ROUTED});
        test::PickPopup({"Routed"});
    });
    menu.TrackPopupMenu(0, 200, 200, m_frame);
    // The menu posts its command instead of sending it, so the event may arrive only after
    // TrackPopupMenu has returned.
    EXPECT_BECOMES(events, Texts{"routed"});
    EXPECT_EQ(m_frame->m_statusBar.GetPaneText(0), "Ready");
}

TEST_F(Commands, AnExceptionIsShownAndTheProgramGoesOn) {
    // The box is expected before the command is sent, because SendMessage returns only after the
    // box has been closed.
    const test::ExpectedBox box;
    m_frame->SendMessage(WM_COMMAND, ID_THROW);
    EXPECT_EQ(box.Text(), "Out of order");
    EXPECT_EQ(box.Caption(), "Workbench App");
    m_frame->SendMessage(WM_COMMAND, ID_ROUTED);
    EXPECT_EQ(TakeEvents(), Texts{"routed"});
}

TEST_F(Commands, ADialogWithoutAParentTakesTheMainWindowAndStopsTheActiveOne) {
    const HWND other = Open()->m_hWnd;
    test::Activate(other);
    // The callback works while DoModal is still running, which is the only time at which the other
    // frame can be seen disabled.
    const test::ExpectedDialog expected("Fields", [&](HWND dialog) {
        EXPECT_EQ(::GetWindow(dialog, GW_OWNER), m_frame->m_hWnd);
        EXPECT_FALSE(::IsWindowEnabled(other));
        test::Press(dialog, IDOK);
    });
    CDialog(IDD_FIELDS).DoModal();
    EXPECT_TRUE(::IsWindowEnabled(other));
    EXPECT_EQ(::GetActiveWindow(), other);
}

TEST_F(Commands, AModelessDialogWithoutAParentGivesTheActivationBackToTheWindowItWasOpenedFromWhileItIsThere) {
    Frame* const other = Open();
    for (const bool openerStays : {true, false}) {
        test::Activate(other->m_hWnd);
        CDialog dialog(IDD_FIELDS);
        ASSERT_TRUE(dialog.Create(IDD_FIELDS));
        EXPECT_EQ(::GetWindow(dialog.m_hWnd, GW_OWNER), m_frame->m_hWnd);
        dialog.ShowWindow(SW_SHOW);
        // In the second round the opener is closed while the dialog still exists, so the
        // activation has to fall to the main window instead.
        if (!openerStays) other->SendMessage(WM_CLOSE);
        test::Activate(dialog.m_hWnd);
        dialog.DestroyWindow();
        EXPECT_EQ(::GetActiveWindow(), openerStays ? other->m_hWnd : m_frame->m_hWnd) << openerStays;
    }
}

TEST_F(Commands, AModelessDialogGivesTheActivationBackToNoWindowButTheOneItWasOpenedFrom) {
    // Its successor is made in the same place, so that it has the same address.
    std::optional<CWnd> opener;
    // Emplacing into the optional reuses its storage. An address remembered from the first window
    // therefore matches the second one too, and a comparison of addresses alone would activate the
    // wrong window.
    const auto open = [&] {
        opener.emplace();
        opener->CreateEx(0, nullptr, "Opener", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr);
        test::Activate(opener->m_hWnd);
    };
    open();
    CDialog dialog(IDD_FIELDS);
    ASSERT_TRUE(dialog.Create(IDD_FIELDS));
    dialog.ShowWindow(SW_SHOW);
    opener.reset();
    open();
    test::Activate(dialog.m_hWnd);
    dialog.DestroyWindow();
    EXPECT_EQ(::GetActiveWindow(), m_frame->m_hWnd);
}

TEST_F(Commands, InHelpModeAClickAsksForHelpInsteadOfActing) {
    const POINT button = ButtonPoint(ID_ROUTED);
    // Posted, not sent, so that this call returns and the click can be made ready before help mode
    // waits for it.
    m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_HELP);
    test::RunBeside([&] {
        EXPECT_BECOMES(m_frame->m_statusBar.GetWindowText(), "Click what you want help on");
        test::Click(button);
    });
    // The list holds the help request alone. A "routed" beside it would mean that the click had
    // also pressed the button.
    EXPECT_BECOMES(events, Texts{"help " + std::to_string(HID_BASE_COMMAND + ID_ROUTED)});
}

TEST_F(Commands, AHandMadeNotificationIsReflectedAndReturnsTheResult) {
    NMTVDISPINFO notification{};
    // The notification names the tree as its source but is sent to the splitter, its parent. The
    // answer 42 has to travel back through the reflection to the sender.
    notification.hdr = {TreeOf(m_frame)->m_hWnd, 0, TVN_BEGINLABELEDIT};
    EXPECT_EQ(m_frame->m_splitter.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notification)), 42);
}

}  // namespace
}  // namespace workbench
