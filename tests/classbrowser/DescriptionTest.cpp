/*
 * Tests the description editor on the details tab of the class browser: loading, saving, typing,
 * key handling and dropping text. The fixture opens the browser on Draft, an unbuilt class with
 * the text "one two". The editor gets its text some time after a class is selected, so the tests
 * read it through Shown, which settles first. Unsaved edits raise a question when the class or the
 * window is left, and a Question object created beforehand answers it. Drags run with the real
 * mouse beside the thread that handles the window.
 */
#include "editor/classbrowser/details/DetailsView.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/BrowserTest.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace {

class Descriptions : public test::BrowserTest {
protected:
    // The three classes cover the cases: Book is built and so read-only, Draft has a text, and
    // Sketch has none. They exist before the browser opens.
    void SetUp() override {
        BrowserTest::SetUp();
        AddClass("Book");
        m_draft = AddUnbuiltClass("Draft");
        m_draft->SetDescription("one two");
        m_sketch = AddUnbuiltClass("Sketch");
        OpenBrowser();
        SelectTab(IDS_TAB_DETAILS);
        SelectClass({"Draft"});
    }

    std::string Shown() {
        Settle();
        return win::WindowText(Description());
    }

    void Focus() {
        // The middle of the editor lies below such short texts, so the click puts the caret at the
        // end without selecting anything. Append relies on that.
        test::Click(EmptySpace());
        EXPECT_BECOMES(::GetFocus(), Description());
    }

    void Append(const std::string& text) {
        const std::string before = Shown();
        Focus();
        test::Type(text);
        // Waits until the typed text stands after the old one, so the next step starts from a
        // known state.
        EXPECT_BECOMES(Shown(), before + text);
    }

    void Select(int start, int end) const { ::SendMessage(Description(), EM_SETSEL, start, end); }
    POINT EmptySpace() const { return test::Centre(test::ScreenRect(Description())); }

    // As another program would: without the block. `atDrop` runs after the button is released.
    void DropText(
        const std::string& text, test::MouseButton button, const std::function<void()>& atDrop = [] {}) {
        constexpr UINT_PTR kDragTimer = 77;
        // The timer callback is a plain function and cannot capture, so it reaches the data and
        // the flag through statics. The pointer is set again on each call, because data is a new
        // local each time.
        static COleDataSource* source;
        COleDataSource data;
        source = &data;
        // The size includes the closing null of the text. Release hands the memory block to the
        // data source, which then frees it.
        data.CacheGlobalData(CF_TEXT, win::CopyToGlobal(text.c_str(), text.size() + 1).Release());
        const POINT from = test::Centre(test::ScreenRect(m_browser->GetStatusBar().m_hWnd));
        const POINT to = EmptySpace();
        static std::atomic<bool> dragging;
        test::RunBeside([&] {
            // The button has to be down before DoDragDrop starts, or OLE would take it as released
            // at once. The press lands on the status bar, away from the editor.
            test::MoveTo(from);
            test::ButtonDown(button);
        });
        ::SetTimer(
            m_browser->m_hWnd, kDragTimer, 0, [](HWND window, UINT, UINT_PTR id, DWORD) __stdcall {
                ::KillTimer(window, id);
                dragging = true;
                // Does not return until the drop is over. It is therefore started from a timer
                // while the mouse is moved from the block below.
                source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
                dragging = false;
            });
        test::RunBeside([&] {
            // Moving earlier would send the pointer to the editor before OLE is following it.
            EXPECT_BECOMES(dragging.load(), true);
            test::GlideTo(to);
            test::ButtonUp(button);
            atDrop();
            // Holds the function until DoDragDrop has returned, since the drag still uses the
            // local data. A drop menu, if one opens, is worked by atDrop before this.
            EXPECT_BECOMES(dragging.load(), false);
        });
    }

    SmartRef<ClassData> m_draft;
    SmartRef<ClassData> m_sketch;
};

}  // namespace

TEST_F(Descriptions, EditsAreOfferedForSavingWhenAnotherClassIsSelected) {
    Append(" three");
    test::Screenshot("details-tab", m_browser->m_hWnd);
    const Question saving;
    SelectClass({"Sketch"});
    EXPECT_EQ(saving.Text(), "Are you sure that you want to change the description of this class?");
    EXPECT_EQ(Shown(), "<No description>");
    SelectClass({"Draft"});
    EXPECT_EQ(Shown(), "one two three");
}

TEST_F(Descriptions, DeclinedEditsNeverReachTheNextClass) {
    Append("!");
    const Question saving(IDC_CONFIRM_NO);
    // Sketch's text has not arrived when it is left again.
    Tabs().RefreshCurrentPane(m_sketch);
    // Two switches follow each other without settling in between. The declined "!" must end up
    // neither in Sketch nor in the reloaded text of Draft.
    Tabs().RefreshCurrentPane(m_draft);
    EXPECT_EQ(Shown(), "one two");
    EXPECT_STREQ(m_sketch->GetDescription(), "");
}

TEST_F(Descriptions, OnlyAChangeOfTheShownClassReloadsTheText) {
    Append("!");
    // A notice about another class must leave the unsaved "!" alone. The real change to Draft
    // below replaces it.
    Tabs().GetDetailsPane()->OnDescriptionChanged(m_sketch);
    EXPECT_EQ(Shown(), "one two!");
    m_draft->SetDescription("changed");
    EXPECT_EQ(Shown(), "changed");
}

TEST_F(Descriptions, ADroppedFetchIsMadeAgainAtTheNextPaint) {
    {
        // While this is held the fetch for Sketch cannot finish. Painting asks for it, and
        // removing the jobs then throws it away before any text arrives.
        const DBThreadHold busy;
        Tabs().RefreshCurrentPane(m_sketch);
        ::UpdateWindow(Description());
        RemoveJobsOfFrame(nullptr);
    }
    ::InvalidateRect(Description(), nullptr, TRUE);
    EXPECT_EQ(Shown(), "<No description>");
}

TEST_F(Descriptions, SaveAndClosingTheWindowBothStoreTheText) {
    Focus();
    EXPECT_FALSE(IsEnabled(ID_SAVE_DESCRIPTION));
    Append("!");
    const Question saving;
    // The point is worked out before the block starts. The popup menu waits for a choice, so that
    // choice has to come from beside it.
    test::RunBeside([point = EmptySpace()] {
        test::Click(point, test::MouseButton::Right);
        test::PickPopup({"Save"});
    });
    EXPECT_BECOMES(std::string(m_draft->GetDescription()), "one two!");

    Append("?");
    const Question closing;
    // SendMessage returns only when the close has been handled, so the stored text can be checked
    // at once.
    m_browser->SendMessage(WM_CLOSE);
    EXPECT_STREQ(m_draft->GetDescription(), "one two!?");
}

TEST_F(Descriptions, SaveShowsNoPromptInTheStatusBar) {
    const win::UniqueMenu menu(::CreatePopupMenu());
    const auto hover = [&](UINT command) {
        // Sends what Windows would send for a highlighted menu item. The first check, with a
        // command that has a prompt, shows that the method works, so the empty result for Save
        // means something.
        m_browser->SendMessage(WM_MENUSELECT, MAKEWPARAM(command, MF_HILITE), reinterpret_cast<LPARAM>(menu.Get()));
        return std::string(m_browser->GetStatusBar().GetPaneText(0).Str());
    };
    EXPECT_NE(hover(ID_VIEW_DETAILS), "");
    EXPECT_EQ(hover(ID_SAVE_DESCRIPTION), "");
}

TEST_F(Descriptions, EachEditingKeyActsOnce) {
    Focus();
    // Selects "one " with its blank. Deleting it leaves "two", a second Delete leaves "wo", and
    // pasting "one " and typing t gives "one two". A key that acted twice would break one of these
    // steps.
    Select(0, 4);
    test::PressKey('C', {VK_CONTROL});
    test::PressKey(VK_DELETE);
    EXPECT_BECOMES(Shown(), "two");
    test::PressKey(VK_DELETE);
    EXPECT_BECOMES(Shown(), "wo");
    test::PressKey('V', {VK_CONTROL});
    test::Type("t");
    EXPECT_BECOMES(Shown(), "one two");
    const Question closing(IDC_CONFIRM_NO);
    m_browser->SendMessage(WM_CLOSE);
}

TEST_F(Descriptions, AClickOnTheSelectionPlacesTheCaret) {
    Focus();
    Select(0, -1);
    // The point lies on the first line of the selected text. Copy becoming disabled shows that the
    // click removed the selection.
    test::Click(test::ToScreen(Description(), {12, 6}));
    EXPECT_BECOMES(IsEnabled(ID_EDIT_COPY), false);
}

TEST_F(Descriptions, DroppedTextReplacesTheSelectionOrEverything) {
    // Each drop is stored at once and asks for itself, hence two answers. With nothing selected
    // the whole text is replaced. With "new" selected only that word is, which gives "old text".
    const Question whole, part;
    DropText("new text", test::MouseButton::Left);
    EXPECT_STREQ(m_draft->GetDescription(), "new text");
    EXPECT_EQ(Shown(), "new text");
    Select(0, 3);
    DropText("old", test::MouseButton::Left);
    EXPECT_STREQ(m_draft->GetDescription(), "old text");
}

TEST_F(Descriptions, TheDropMenuOffersCopyAndCancel) {
    DropText("never", test::MouseButton::Right, [] {
        test::Texts enabled;
        for (const test::MenuItem& item : test::PopupItems()) {
            if (item.enabled) enabled.push_back(item.label);
        }
        EXPECT_EQ(enabled, (test::Texts{"Copy Here", "Cancel"}));
        test::PickPopup({"Cancel"});
    });
    EXPECT_EQ(Shown(), "one two");

    // Created only after the cancelled drop, which must not ask anything.
    const Question saving;
    DropText("copied", test::MouseButton::Right, [] { test::PickPopup({"Copy Here"}); });
    EXPECT_STREQ(m_draft->GetDescription(), "copied");
}

TEST_F(Descriptions, TheTextThatStandsForNoDescriptionMakesWayForTyping) {
    SelectClass({"Sketch"});
    EXPECT_EQ(Shown(), "<No description>");
    Focus();
    test::Type("fresh");
    EXPECT_BECOMES(Shown(), "fresh");
    const Question saving;
    SelectClass({"Draft"});
    EXPECT_STREQ(m_sketch->GetDescription(), "fresh");
}

TEST_F(Descriptions, ABuiltClassIsReadOnly) {
    SelectClass({"Book"});
    Focus();
    Select(0, -1);
    test::Type("x");
    // No Question is waiting here, so neither the typing nor the drop may get as far as asking to
    // save.
    DropText("never", test::MouseButton::Left);
    EXPECT_EQ(Shown(), "<No description>");
    EXPECT_FALSE(IsEnabled(ID_DELETE_ITEM));
}

TEST_F(Descriptions, APressOnTheSelectionFollowedByAMoveDragsIt) {
    Focus();
    Select(0, 3);
    const POINT onSelection{12, 6};
    const LPARAM position = MAKELPARAM(onSelection.x, onSelection.y);
    const Question saving;
    test::RunBeside([&, editor = Description(), to = EmptySpace()] {
        // No pointer is quick enough for the press timer, so the button is held elsewhere and the editor is told.
        test::MoveTo(test::Centre(test::ScreenRect(m_browser->GetStatusBar().m_hWnd)));
        // The posted messages only tell the editor that the button is down. OLE looks at the real
        // button, so it is held down as well.
        test::ButtonDown();
        ::PostMessage(editor, WM_LBUTTONDOWN, MK_LBUTTON, position);
        ::PostMessage(editor, WM_MOUSEMOVE, MK_LBUTTON, position);
        test::GlideTo(to);
        test::ButtonUp();
        // The move raises the save question even though the text ends up the same.
        EXPECT_NE(saving.Text(), "");
    });
    EXPECT_EQ(Shown(), "one two") << "the selection was dropped on itself";
}
