/*
 * Creates, destroys, replaces and subclasses windows, and checks from the recorded events in which
 * order their objects go and who still hears of it. Views, document and frame free themselves when
 * their windows close, so the tests hold plain pointers that end with the window. Subclassed
 * controls are the opposite case: the object can let go and the window lives on.
 */
#include <algorithm>
#include <thread>

#include "platform/classlib/controls/Button.h"
#include "platform/classlib/controls/Edit.h"
#include "platform/classlib/views/ListView.h"
#include "tests/classlib/Workbench.h"
#include "tests/support/UserFolders.h"

namespace workbench {
namespace {

using Lifetime = Workbench;
using test::Texts;

// Where the order matters a test compares with this list as it stands; elsewhere it accepts the
// same events in a different order.
const Texts kAllFreed{"tree freed", "form freed", "document freed", "frame freed"};

TEST_F(Lifetime, ViewsJoinTheDocumentInOrderAndGetItsUpdates) {
    EXPECT_EQ(m_openingEvents, (Texts{"tree update 0", "form update 0"}));
    EXPECT_EQ(m_frame->GetWindowText(), "Untitled - Workbench");

    CDocument* document = m_frame->GetActiveDocument();
    // The tree is named as the sender and is therefore left out, so the form alone records the
    // hint 7.
    document->UpdateAllViews(TreeOf(m_frame), 7, reinterpret_cast<CObject*>(9));
    EXPECT_EQ(TakeEvents(), Texts{"form update 7"});
    document->SetTitle("Plans");
    EXPECT_EQ(m_frame->GetWindowText(), "Plans - Workbench");
}

TEST_F(Lifetime, AHandlerMayDestroyItsOwnWindowAndTheFrameAroundIt) {
    Tree* tree = TreeOf(m_frame);
    tree->GetTreeCtrl().SetItemData(tree->GetTreeCtrl().InsertItem("Item"), 5);
    // The key makes the tree's handler bring down the whole frame. "tree's handler ends" must come
    // before "tree freed", since the handler is still running in that object and freeing it
    // earlier would pull it away.
    tree->SendMessage(WM_KEYDOWN, VK_DELETE);

    Texts expected{"item deleted 5", "tree's handler ends"};
    expected.insert(expected.end(), kAllFreed.begin(), kAllFreed.end());
    EXPECT_EQ(TakeEvents(), expected);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    // Both objects have been freed, so these pointers serve as bare addresses. The thread is
    // joined at once, which brings its result in before the test ends.
    std::thread([&] { EXPECT_FALSE(CWnd::IsLive(tree) || CWnd::IsLive(m_frame)); }).join();
}

TEST_F(Lifetime, AToolBarButtonMayCloseItsFrame) {
    test::Click(ButtonPoint(ID_FILE_CLOSE));
    // Waits for the number of events first, because the click is answered later and the frame goes
    // in several steps.
    EXPECT_TRUE(test::WaitUntil([] { return events.size() == kAllFreed.size(); }));
    EXPECT_TRUE(std::ranges::is_permutation(events, kAllFreed));
}

TEST_F(Lifetime, AFrameThatRefusesToCloseKeepsItsDocument) {
    m_frame->m_refuseToClose = true;
    // Closing by message and closing by command must both ask the frame. An empty event list shows
    // that neither freed a view or the document.
    m_frame->SendMessage(WM_CLOSE);
    m_frame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(TakeEvents(), Texts{});

    m_frame->m_refuseToClose = false;
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(std::ranges::is_permutation(events, kAllFreed));
}

TEST_F(Lifetime, APaneCanBeReplacedInALiveSplitter) {
    const CRect place = TreeOf(m_frame)->GetWindowRect();
    TreeOf(m_frame)->DestroyWindow();
    // The destroyed tree was the active view, and the frame must not keep a pointer to it.
    EXPECT_EQ(m_frame->GetActiveView(), nullptr);

    ASSERT_TRUE(m_frame->m_splitter.CreateView(0, 0, RUNTIME_CLASS(Form), place.Size(), nullptr));
    m_frame->m_splitter.RecalcLayout();
    auto* form = static_cast<Form*>(m_frame->m_splitter.GetPane(0, 0));
    EXPECT_EQ(form->GetWindowRect(), place);
    // The new view joins the document behind the form that was already there, so the order is that
    // of joining and not of the panes.
    EXPECT_EQ(m_frame->GetActiveDocument()->GetViews(), (std::vector<CView*>{FormOf(m_frame), form}));

    // It has had no initial update, and its own exchange is not taken for an edit.
    ASSERT_TRUE(form->UpdateData(FALSE));
    EXPECT_EQ(form->m_nameEdit.GetWindowText(), "Ada");
    EXPECT_EQ(TakeEvents(), Texts{"tree freed"});
}

// Records the loss of a row. The notice goes to the parent window first and comes back by
// reflection, so it depends on a parent that still works.
class List : public CListView {
    void OnDeleteItem(NMHDR*, LRESULT*) { events.push_back("row deleted"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(List, CListView)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

TEST_F(Lifetime, AListHearsOfItsRowsWhileItsParentIsDestroyed) {
    // There is no delete for this object: a view frees itself once its window has been destroyed.
    auto* list = new List;
    ASSERT_TRUE(list->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 50, 50), FormOf(m_frame), 1));
    // 1000 letters must come back whole, so the read cannot rely on a short fixed buffer.
    const CString longText('x', 1000);
    list->GetListCtrl().InsertItem(0, longText);
    EXPECT_EQ(list->GetListCtrl().GetItemText(0, 0), longText);
    FormOf(m_frame)->DestroyWindow();
    // The row is reported before the form is freed, although it was the form's destruction that
    // set it off.
    EXPECT_EQ(TakeEvents(), (Texts{"row deleted", "form freed"}));
}

class Button : public CButton {
public:
    bool m_deletesItself = false;

private:
    void OnClicked() { events.push_back("clicked"); }
    void OnDestroy() {
        // Frees the object in the middle of its own message, so neither this handler nor its
        // caller may touch the members afterwards. It needs an object made with new.
        if (m_deletesItself) delete this;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Button, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(Lifetime, AControlAndItsObjectGoTogether) {
    // The first round deletes the object and expects the window to go; the second destroys the
    // window and has the object delete itself. Either way the handle must not lead to an object
    // any more.
    for (const bool deletesItself : {false, true}) {
        auto* button = new Button;
        button->m_deletesItself = deletesItself;
        ASSERT_TRUE(button->Create("Go", WS_CHILD, CRect(0, 0, 40, 20), FormOf(m_frame), 1));
        const HWND window = button->m_hWnd;
        if (deletesItself) {
            ::DestroyWindow(window);
        } else {
            delete button;
        }
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
    }
}

TEST_F(Lifetime, SubclassingCanBeReleasedAndRepeated) {
    const HWND window = ::CreateWindow(WC_BUTTON, "Go", WS_CHILD | WS_VISIBLE, 0, 80, 40, 20, FormOf(m_frame)->m_hWnd,
                                       nullptr, nullptr, nullptr);
    // The window was made without the library, so the kind of its object has to be found from the
    // window itself.
    EXPECT_TRUE(CWnd::FromHandle(window)->IsKindOf(RUNTIME_CLASS(CButton)));
    Button button;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(button.SubclassWindow(window));
        ::SendMessage(window, BM_CLICK, 0, 0);
        button.UnsubclassWindow();
        ::SendMessage(window, BM_CLICK, 0, 0);
        // Two clicks are sent in each round, but one event is recorded: the click after the
        // release no longer reaches the object. The second round shows that the same object can
        // take the window again.
        EXPECT_EQ(TakeEvents(), Texts{"clicked"});
    }
}

// Keeps the letter x out, as a field that takes only some letters does.
class NoXEdit : public CEdit {
    void OnChar(UINT character, UINT, UINT) {
        // Returning without Default keeps the letter from the edit control. Other characters are
        // passed on to it.
        if (character == 'x') return events.push_back("x kept out");
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoXEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(Lifetime, ASubclassedControlKeepsEveryLetterTypedAndItsHandlersSeeThem) {
    const HWND window = ::CreateWindowA(WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 80, 200, 20,
                                        FormOf(m_frame)->m_hWnd, nullptr, nullptr, nullptr);
    // Remembered so that the release can be checked to put back exactly this procedure.
    const auto ownProcedure = ::GetWindowLongPtrW(window, GWLP_WNDPROC);
    NoXEdit edit;
    // Once with another procedure put on top of ours, which then cannot leave the chain when it lets go.
    for (const bool another : {false, true}) {
        ASSERT_TRUE(edit.SubclassWindow(window));
        // Had the window become an ANSI one through subclassing, typed letters would arrive by way
        // of the code page and some would be lost.
        EXPECT_TRUE(::IsWindowUnicode(window));
        ::SetWindowTextW(window, L"");
        test::RunBeside([&] {
            test::Click(test::Centre(test::ScreenRect(window)));
            test::Type(std::wstring(L"\u0141x\uFF3Cplain"));
        });
        EXPECT_TRUE(test::WideWindowText(window) == L"\u0141\uFF3Cplain")
            << win::DisplayedText(test::WideWindowText(window));
        EXPECT_EQ(TakeEvents(), Texts{"x kept out"});
        if (another)
            ::SetWindowSubclass(
                window,
                [](HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
                    return ::DefSubclassProc(w, m, wp, lp);
                },
                1, 0);
        edit.UnsubclassWindow();
        test::RunBeside([] { test::Type(std::wstring(L"\u0141x")); });
        // The text typed before is still in front, so the end is compared. The x now gets in,
        // which shows that the handler is out of the way.
        EXPECT_TRUE(test::WideWindowText(window).ends_with(L"\u0141x"))
            << win::DisplayedText(test::WideWindowText(window));
        // With another procedure on top the window cannot have its first one back, so this is
        // checked in the plain round alone.
        if (!another) {
            EXPECT_EQ(::GetWindowLongPtrW(window, GWLP_WNDPROC), ownProcedure);
        }
    }
    ::DestroyWindow(window);
}

TEST_F(Lifetime, TheInnermostClickedViewBecomesActive) {
    auto* inner = new Tree;
    // The new tree lies inside the form, so a click on it falls within two views, and the inner
    // one has to win both the activation and the focus.
    ASSERT_TRUE(inner->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(10, 90, 110, 150), FormOf(m_frame), 1));
    test::Click(CentreOf(inner));
    EXPECT_BECOMES(m_frame->GetActiveView(), inner);
    EXPECT_EQ(::GetFocus(), inner->m_hWnd);
}

}  // namespace
}  // namespace workbench
