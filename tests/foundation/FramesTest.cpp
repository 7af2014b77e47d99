/*
 * Opens real editor windows and checks what a user would see of them: button states, pixels,
 * widths, texts and the focus. The tests share a fixture that supplies a frame with a tree, and
 * they open further frames through TestFrame::Open where they need other views or neighbours.
 * State is read back through window messages and by sampling pixels, so the windows have to be
 * really drawn. Pictures are awaited with EXPECT_BECOMES instead of being checked once.
 */
#include "editor/foundation/dialogs/DbWaitDialog.h"
#include "editor/foundation/views/ObjectDataView.h"
#include "editor/foundation/views/TxtView.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/playercore/ApplicationProperty.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Desktop.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace {

using Frames = TreeTest;

// Samples only the row of pixels at half height, so a picture has to cross that row to be noticed.
// The right edge is excluded, and an empty area gives false.
bool ShowsAnythingBut(HWND window, const CRect& area, COLORREF plain) {
    for (int x = area.left; x < area.right; ++x) {
        if (test::PixelAt(window, {x, area.CenterPoint().y}) != plain) return true;
    }
    return false;
}

}  // namespace

TEST_F(Frames, TheToolBarFollowsTheSelectionDockedOrFloating) {
    FloatToolBar& bar = m_frame->GetToolBar();
    const auto copyAfterAMessage = [&] {
        // The button is read only after the frame has handled one more message, the otherwise
        // empty WM_NULL, so that the bar can catch up with the selection first.
        m_frame->SendMessage(WM_NULL);
        return bar.SendMessage(TB_ISBUTTONENABLED, ID_EDIT_COPY) != 0;
    };
    m_tree->SetRootObject(m_family);
    const HTREEITEM item = m_tree->Add("Book", AddClass("Book"));
    // Even rounds dock the bar and odd rounds float it, so each state is entered twice. Round 3
    // leaves it floating, which the part after the loop relies on when it asks for the docking
    // frame.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        if (round % 2) {
            m_frame->FloatControlBar(&bar, {400, 300});
        } else {
            m_frame->DockControlBar(&bar);
        }
        FloatToolBar::SetMouseActive(false);
        m_tree->SelectItemByCode(nullptr);
        EXPECT_FALSE(copyAfterAMessage());
        m_tree->SelectItemByCode(item);
        EXPECT_TRUE(copyAfterAMessage());
    }

    // The states stand still while the pointer is in the floating frame, until it crosses the main one.
    bar.GetDockingFrame()->SendMessage(WM_NCMOUSEMOVE, HTCAPTION);
    m_tree->SelectItemByCode(nullptr);
    EXPECT_TRUE(copyAfterAMessage());
    m_frame->SendMessage(WM_NCMOUSEMOVE, HTCAPTION);
    EXPECT_FALSE(copyAfterAMessage());
}

TEST_F(Frames, TheBusyPaneShowsAPictureOnlyWhileBusy) {
    BusyStatusBar& bar = m_frame->GetStatusBar();
    CRect pane;
    bar.GetItemRect(BusyStatusBar::kBusyPane, &pane);
    // Two pixels come off each side so that the edge of the pane is not taken for a picture.
    pane.DeflateRect(2, 2);
    const auto showsPicture = [&] { return ShowsAnythingBut(bar.m_hWnd, pane, ::GetSysColor(COLOR_BTNFACE)); };

    m_frame->ShowBusy(true);
    // Asked for twice but ended once below: requests must not add up, or the picture would outlast
    // the single false.
    m_frame->ShowBusy(true);
    EXPECT_BECOMES(showsPicture(), true);
    test::Screenshot("busy-frame", m_frame->m_hWnd);
    m_frame->ShowBusy(false);
    EXPECT_BECOMES(showsPicture(), false);
}

TEST_F(Frames, AClosedInspectorLeavesTheListsAndHandsTheFocusOn) {
    TestFrame& older = TestFrame::Open(RUNTIME_CLASS(RecordingTree), WindowMode::Instance);
    TestFrame& newer = TestFrame::Open(RUNTIME_CLASS(RecordingTree), WindowMode::SceneClass);
    // Joins after the other two were opened, so it counts as the newest: first in
    // FramesNewestFirst and last in OpeningOrderFrameList.
    m_frame->JoinFrameLists();
    LastFocusedInspector = &newer;

    newer.DestroyWindow();
    EXPECT_EQ(LastFocusedInspector, &older);
    EXPECT_EQ(FramesNewestFirst, (std::list<CVAROFrame*>{m_frame, &older}));
    EXPECT_EQ(OpeningOrderFrameList, (std::list<CVAROFrame*>{&older, m_frame}));
    older.DestroyWindow();
    // The fixture's frame is still open at this point, yet it does not take over as the last
    // focused inspector.
    EXPECT_EQ(LastFocusedInspector, nullptr);
}

TEST_F(Frames, APlacementChangesOnlyWhatItGives) {
    const CRect place(20, 10, 620, 410);
    const auto leftWidth = [&] { return m_tree->GetWindowRect().Width(); };
    const int initialWidth = leftWidth();
    m_frame->Place({place, 200, 0});
    EXPECT_EQ(leftWidth(), initialWidth);
    // An empty rectangle leaves the window where it was, just as the zero above left the tree's
    // width alone. The 100 does count and narrows the tree by that much.
    m_frame->Place({{}, 200, 100});
    EXPECT_EQ(m_frame->GetWindowRect(), place);
    EXPECT_EQ(leftWidth(), initialWidth - 100);
}

TEST_F(Frames, ASelectionIsWalkedToItsEndAndAllMustAgree) {
    SelectionList selection;
    std::vector<DWORD> visited;
    const auto visit = [&](DWORD id, DWORD other) { return visited.push_back(id), IdDiffers(id, other); };
    // An empty selection gives false, although no member disagrees, and the visitor is not called.
    EXPECT_FALSE(selection.ForEach(visit, 7));
    EXPECT_EQ(selection.GetCaption({}), "");

    // Against 7 the first member fails the check and the second passes. Both are still recorded,
    // so the walk does not stop at the first false. Against 9 both differ, and the result is true.
    selection.assign({7, 8});
    EXPECT_FALSE(selection.ForEach(visit, 7));
    EXPECT_EQ(visited, (std::vector<DWORD>{7, 8}));
    EXPECT_TRUE(selection.ForEach(IdDiffers, 9));
    EXPECT_EQ(selection.GetCaption({}), "Multiple Selection");
}

TEST_F(Frames, TheWaitDialogShowsUntilItIsHiddenOrGoes) {
    HWND window = nullptr;
    {
        // The inner block bounds the dialog's life. The handle is kept outside it, so the last
        // check can ask whether the window went with the object.
        DbWaitDialog wait(m_frame);
        window = test::FindTopWindow("Working... Please wait.");
        ASSERT_EQ(window, wait.m_hWnd);
        const CWnd& animation = *wait.GetDlgItem(IDC_WAIT_ANIMATION);
        const CRect middle(CPoint(60, 0), CSize(60, animation.GetClientRect().Height() - 10));
        EXPECT_BECOMES(ShowsAnythingBut(animation.m_hWnd, middle, ::GetSysColor(COLOR_BTNFACE)), true);
        test::Screenshot("wait-dialog", window);
        wait.Hide();
        EXPECT_FALSE(::IsWindowVisible(window));
        wait.Play();
        EXPECT_TRUE(::IsWindowVisible(window));
    }
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(Frames, TheTextViewShowsALongUnterminatedBlockReadOnly) {
    auto* view = TestFrame::Open(RUNTIME_CLASS(CTxtView)).GetPane<CTxtView>(Pane::Left);
    std::string text;
    while (text.size() < 64000) text += "Fourteen bytes\r\n";
    // The first block includes its terminating zero, three letters and one more byte. The second
    // has none, so its end must come from the size of the block. It holds 4000 lines of 16 bytes,
    // exactly 64000.
    view->SetText(win::CopyToGlobal("old", 4).Get(), m_tree);
    view->SetText(win::CopyToGlobal(text.data(), text.size()).Get(), m_tree);
    // A null block must leave the text shown before in place.
    view->SetText(nullptr, nullptr);

    EXPECT_TRUE(view->GetWindowText().Str() == text);
    EXPECT_TRUE(view->GetEditCtrl().IsReadOnly());
}

TEST_F(Frames, TheObjectDataFormShowsItsValuesDisabled) {
    TestFrame& frame = TestFrame::Open(RUNTIME_CLASS(CObjectDataView));
    auto* form = frame.GetPane<CObjectDataView>(Pane::Left);
    form->m_caching = 1;
    form->m_description = "A picture";
    // The fields are set first because this call carries them into the controls that are read
    // below.
    form->OnInitialUpdate();

    test::Screenshot("object-data", frame.m_hWnd);
    EXPECT_TRUE(form->IsDlgButtonChecked(IDC_CACHING_STATIC));
    EXPECT_EQ(form->GetDlgItemText(IDC_OBJECT_DESCRIPTION), "A picture");
    EXPECT_FALSE(form->GetDlgItem(IDC_OBJECT_DESCRIPTION)->IsWindowEnabled());
}
