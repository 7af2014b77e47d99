/*
 * Moves, docks, hides and resizes the parts of a live frame and checks where they come to rest.
 * The helpers give rectangles in screen coordinates, so bars, panes and pointer positions can be
 * compared directly. Changes that follow input are waited for, whereas those made by a direct call
 * are checked at once. Menu, button and status states are looked at after an idle pass where they
 * depend on one.
 */
#include "platform/win/Text.h"
#include "tests/classlib/Workbench.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"

namespace workbench {
namespace {

class Layout : public Workbench {
protected:
    CRect Client() const {
        CRect client = m_frame->GetClientRect();
        // A client rectangle starts at 0, 0. It is moved to the screen because the window
        // rectangles it is compared with are in screen coordinates.
        m_frame->ClientToScreen(&client);
        return client;
    }
    CRect Panes() const { return m_frame->m_splitter.GetWindowRect(); }
    CToolBar& Bar() const { return m_frame->m_toolBar; }

    // Picks the place to grab from the bar's present state: just left of a horizontal bar, just
    // above a vertical one, and higher up, on the caption, when it floats. Each of these points
    // lies outside the bar's own rectangle, so none of them presses a button.
    void DragBar(POINT to) {
        const CRect bar = Bar().GetWindowRect();
        const CPoint grip =
            Bar().IsHorizontal() ? CPoint(bar.left - 4, bar.top + 8) : CPoint(bar.left + 8, bar.top - 4);
        const CPoint from = Bar().IsFloating() ? CPoint(bar.left + 10, bar.top - 10) : grip;
        test::RunBeside([&] { test::Drag(from, to); });
    }
};

TEST_F(Layout, ThePanesTakeWhatTheBarsLeave) {
    CTreeCtrl& tree = TreeOf(m_frame)->GetTreeCtrl();
    // The inner call runs first and makes the parent, whose handle the outer call needs. Making
    // the child visible opens the parent.
    tree.EnsureVisible(tree.InsertItem("Scene", tree.InsertItem("Application")));
    m_app.OnIdle(0);
    test::Screenshot("classlib-frame", m_frame->m_hWnd);
    EXPECT_GE(Panes().top, Bar().GetWindowRect().bottom);
    EXPECT_EQ(Panes().bottom, m_frame->m_statusBar.GetWindowRect().top);

    test::PickMenu(m_frame->m_hWnd, {"View", "Toolbar"});
    test::PickMenu(m_frame->m_hWnd, {"View", "Status Bar"});
    // With both bars hidden nothing is left to share, so the panes must fill the client area
    // exactly.
    EXPECT_TRUE(test::WaitUntil([&] { return Panes() == Client(); }));
    EXPECT_FALSE(test::FindMenuItem(m_frame->m_hWnd, {"View", "Toolbar"}).checked);
}

TEST_F(Layout, TheSplitterFollowsThePointerAndKeepsItsBarInReach) {
    const CRect tree = TreeOf(m_frame)->GetWindowRect();
    // Three pixels past the tree's right edge the pointer is on the splitter bar. Dragging it by
    // 60 takes the tree from 150 to 210.
    const CPoint bar(tree.right + 3, tree.top + 40);
    test::Drag(bar, bar + CSize(60, 0));
    EXPECT_BECOMES(TreeOf(m_frame)->GetWindowRect().Width(), 210);

    int current = 0;
    int minimum = 0;
    // 5000 is wider than the frame. The layout has to cut it so far that the splitter bar stays
    // inside the panes, where it can still be grabbed.
    m_frame->m_splitter.SetColumnInfo(0, 5000, 0);
    m_frame->m_splitter.RecalcLayout();
    m_frame->m_splitter.GetColumnInfo(0, current, minimum);
    EXPECT_LT(current, Panes().Width() - 7);
}

TEST_F(Layout, TheToolBarDocksOnEverySideAndFloats) {
    const CRect client = Client();
    const CPoint centre = client.CenterPoint();
    // The points are worked out once, while the bar is still at the top. The lower one is measured
    // from the panes and not from the client area, whose bottom edge belongs to the status bar.
    const struct {
        CPoint point;
        int dockBarId;
    } sides[] = {
        {{client.left + 4, centre.y}, AFX_IDW_DOCKBAR_LEFT},
        {{centre.x, Panes().bottom - 4}, AFX_IDW_DOCKBAR_BOTTOM},
        {{client.right - 4, centre.y}, AFX_IDW_DOCKBAR_RIGHT},
    };
    for (const auto& side : sides) {
        DragBar(side.point);
        EXPECT_BECOMES(Bar().GetParent()->GetDlgCtrlID(), side.dockBarId);
        EXPECT_STREQ(Bar().GetParent()->GetRuntimeClass()->m_lpszClassName, "CDockBar");
        CRect overlap;
        EXPECT_FALSE(::IntersectRect(overlap, Panes(), Bar().GetWindowRect()));
        const CSize size = Bar().GetWindowRect().Size();
        // The bar lies flat at the bottom and stands upright at the sides, so its width exceeds
        // its height in one of the three rounds.
        EXPECT_EQ(size.cx > size.cy, side.dockBarId == AFX_IDW_DOCKBAR_BOTTOM);
    }
    test::Screenshot("classlib-docked-right", m_frame->m_hWnd);

    DragBar(centre);
    ASSERT_TRUE(test::WaitUntil([&] { return Bar().IsFloating(); }));
    // The handle is kept because the floating frame should vanish on docking, and then the bar can
    // no longer be asked for it.
    const HWND floatingFrame = Bar().GetDockingFrame()->m_hWnd;
    m_app.OnIdle(0);
    // The idle update must reach a bar that has left the main frame: a command without a handler
    // is disabled there too.
    EXPECT_FALSE(Bar().SendMessage(TB_ISBUTTONENABLED, ID_ORPHAN));
    test::Screenshot("classlib-floating", m_frame->m_hWnd);
    test::Click(ButtonPoint(ID_ROUTED));
    EXPECT_BECOMES(events, test::Texts{"routed"});

    DragBar(CPoint(centre.x, client.top + 4));
    test::WaitUntilGone(floatingFrame);
    EXPECT_EQ(Bar().GetDockingFrame(), m_frame);
}

TEST_F(Layout, AClosedFloatingBarComesBackAndGoesWithItsFrame) {
    m_frame->FloatControlBar(&Bar(), CPoint(600, 200));
    const HWND floatingFrame = Bar().GetDockingFrame()->m_hWnd;
    ::SendMessage(floatingFrame, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Closing the floating frame merely hides it, which is why the view command can bring the bar
    // back. It is destroyed together with the main frame.
    EXPECT_FALSE(::IsWindowVisible(floatingFrame));
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Bar().IsWindowVisible());
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(floatingFrame));
}

TEST_F(Layout, ALiveToolBarTakesOtherButtons) {
    const int widthBefore = Bar().GetWindowRect().Width();
    ASSERT_TRUE(Bar().LoadToolBar(IDR_SHORT_BAR));
    // The id of a dialog names no tool bar, so loading fails, and the one button loaded before
    // must still be there.
    EXPECT_FALSE(Bar().LoadToolBar(IDD_FORM));
    EXPECT_EQ(Bar().GetCount(), 1);
    EXPECT_EQ(Bar().GetItemID(0), UINT{ID_EMPTY_UPDATE});
    EXPECT_LT(Bar().GetWindowRect().Width(), widthBefore);
}

TEST_F(Layout, RestingOnAButtonShowsItsTipAndPrompt) {
    test::GlideTo(ButtonPoint(ID_ROUTED));
    EXPECT_BECOMES(m_frame->m_statusBar.GetPaneText(0), "Travels along the route");
    const auto tips = reinterpret_cast<HWND>(Bar().SendMessage(TB_GETTOOLTIPS));
    EXPECT_TRUE(test::WaitUntil([&] { return ::IsWindowVisible(tips); }));
    EXPECT_EQ(win::WindowText(tips), "Routed");

    // Leaving the bar has to bring back the idle text, or the prompt would remain for a button no
    // longer pointed at.
    test::MoveTo(CentreOf(TreeOf(m_frame)));
    EXPECT_BECOMES(m_frame->m_statusBar.GetPaneText(0), "Ready");
}

TEST_F(Layout, StatusPanesAreResizedDrawnByTheBarAndUpdated) {
    CStatusBar& bar = m_frame->m_statusBar;
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_OWNERDRAW, 120);
    // Giving the pane a command id ties it to that command's update, which supplies the text "On"
    // in the idle pass.
    bar.SetPaneInfo(2, ID_SWITCHED, SBPS_NORMAL, 30);
    m_app.OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(2), "On");
    CRect pane;
    bar.GetItemRect(1, &pane);
    EXPECT_GE(pane.Width(), 120);
    EXPECT_BECOMES(test::PixelAt(bar.m_hWnd, pane.CenterPoint()), RGB(255, 0, 0));

    // Were an update that changes nothing to ask for a repaint, updating after every message would never end.
    m_frame->RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_app.OnIdle(0);
    // GetUpdateRect returns nonzero while some area waits for painting, so both bars have to give
    // zero after an update that changed nothing.
    EXPECT_FALSE(::GetUpdateRect(bar.m_hWnd, nullptr, FALSE) || ::GetUpdateRect(Bar().m_hWnd, nullptr, FALSE));
}

TEST_F(Layout, AFormScrollsItsControlsWhenItIsTooSmall) {
    Form* form = FormOf(m_frame);
    // Measured from the form's own edge, so that moving the form leaves the value alone and
    // scrolling changes it.
    const auto nameLeft = [&] { return form->m_nameEdit.GetWindowRect().left - form->GetWindowRect().left; };
    const int leftBefore = nameLeft();
    EXPECT_FALSE(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL));

    form->MoveWindow(160, 0, 100, 200);
    EXPECT_EQ(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD{WS_HSCROLL});
    form->SendMessage(WM_HSCROLL, SB_RIGHT);
    // Scrolled to its end, the form has moved its controls by the part that does not fit. A total
    // width of 260, for instance, would shift them by 160.
    EXPECT_EQ(nameLeft(), leftBefore - (form->GetTotalSize().cx - 100));

    // The new layout gives the form its full pane again. The scroll bars go, and the controls must
    // return from their shifted place.
    m_frame->m_splitter.RecalcLayout();
    EXPECT_EQ(nameLeft(), leftBefore);
    EXPECT_FALSE(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(Layout, TabMovesThroughAFormThoughTheLoopKnowsNothingOfIt) {
    Form* form = FormOf(m_frame);
    test::Click(CentreOf(&form->m_nameEdit));
    EXPECT_BECOMES(::GetFocus(), form->m_nameEdit.m_hWnd);
    test::PressKey(VK_TAB);
    EXPECT_BECOMES(::GetFocus(), form->GetDlgItem(IDC_COUNT)->m_hWnd);
}

}  // namespace
}  // namespace workbench
