/*
 * Tests the combo box that edits the members of a collection, working it with real keys and
 * comparing the stored text of the collection. Open makes a book with the given tags and selects
 * the collection in the tree; Enter and Clear then act on the line chosen in the combo box, and
 * Stored reads the result. Open has to come first, as the other helpers use the book and the frame
 * it sets.
 */
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/forms/FormCombo.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/InspectorTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace {

using test::Texts;

constexpr char kNewItem[] = "<< New Item >>";

class SetMemberEditor : public test::InspectorTest {
protected:
    void Open(const std::string& type, const char* members) {
        const auto cls = AddClass("Book", {test::CollectionOf(test::Property("Tags", type.c_str()))});
        m_book = test::AddInstance(cls, "Emma", {{"Tags", members}});
        m_frame = &Inspect(m_book);
        const CTreeCtrl& tree = m_frame->GetMainTree()->GetTreeCtrl();
        // Kept so that a test can select the collection again or add the label of a member to go
        // one level deeper.
        m_path = {tree.GetItemText(tree.GetRootItem()).Str(), "Tags - Collection of systemCF::" + type};
        SelectItem(*m_frame, m_path);
    }

    HWND Combo() const { return test::Control(test::RightPane(*m_frame), IDC_FORM_VALUE); }
    std::string Stored() const { return test::ValueOf(m_book, "Tags"); }

    // The keys replace the text of the edit line.
    void Press(const std::function<void()>& keys) {
        ::SetFocus(Combo());
        ::SendMessage(Combo(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        // The keys are sent beside the test's thread, which stays free to handle the message box
        // that a refused value brings up.
        test::RunBeside(keys);
        Settle();
    }
    void Enter(const char* text) {
        Press([&] {
            test::Type(text);
            test::PressKey(VK_RETURN);
        });
    }
    // Backspace deletes the selected text, and that alone removes the member; no Return is needed.
    void Clear() {
        Press([] { test::PressKey(VK_BACK); });
    }

    SmartRef<DataInstance> m_book;
    VAROObjW* m_frame = nullptr;
    Texts m_path;
};

TEST_F(SetMemberEditor, AddsReplacesAndDeletesMembersAtOnce) {
    Open("String", "EMPTY");
    Enter("");
    EXPECT_EQ(Stored(), "EMPTY") << "the untouched new-item line is no member";
    Enter("new");
    Enter("used");
    // After each added member the box is back on the new-item line, so the next entry adds another
    // one instead of replacing "new".
    EXPECT_EQ(win::WindowText(Combo()), kNewItem);
    test::Screenshot("set-member-editor", m_frame->m_hWnd);

    test::Choose(Combo(), "used");
    Enter("worn");
    EXPECT_EQ(Stored(), R"({"new","worn"})");
    test::Choose(Combo(), "new");
    Clear();
    EXPECT_EQ(Stored(), R"({"worn"})");
    EXPECT_EQ(test::Choices(Combo()), (Texts{"worn", kNewItem}));
}

TEST_F(SetMemberEditor, EditsTheSelectedMemberBehindOneWithoutText) {
    Open("String", R"({"","a","b"})");
    m_path.push_back("Tags - a");
    SelectItem(*m_frame, m_path);
    EXPECT_EQ(win::WindowText(Combo()), "a");
    // The member without text still counts as the first. If it were skipped when looking up the
    // position, "c" would replace the wrong member.
    Enter("c");
    EXPECT_EQ(Stored(), R"({"","c","b"})");
    test::Choose(Combo(), "b");
    Clear();
    EXPECT_EQ(Stored(), R"({"","c"})");
}

TEST_F(SetMemberEditor, LeavesTheAltKeysToTheWindow) {
    Open("String", "{\"worn\"}");
    const HWND window = m_frame->m_hWnd;
    test::Activate(window);
    ::SetFocus(Combo());
    test::RunBeside([] { EXPECT_TRUE(test::AltOpensTheMenuBar()); });
    Settle();
    ::SetFocus(Combo());
    // A combo box opens its list on F4, so Alt+F4 must get past it and close the window.
    test::PressKey(VK_F4, {VK_MENU});
    EXPECT_TRUE(test::WaitUntil([&] { return !::IsWindow(window); }));
}

TEST_F(SetMemberEditor, KeepsItsListWhenNothingIsWritten) {
    Open("Integer", "{1,2}");
    // On the new-item line a text that is no integer is dropped without a message; on an existing
    // member the same mistake brings up an error.
    Enter("many");
    test::Choose(Combo(), "2");
    {
        const test::ExpectedBox refusal;
        Enter("two");
        EXPECT_TRUE(refusal.Text().starts_with("Error - ")) << refusal.Text();
    }
    {
        // While this block lives EnterText must write nothing, so the valid number 3 does not
        // reach the collection.
        const DBThreadBlock drag;
        ::SetWindowText(Combo(), "3");
        m_frame->GetPane<CFormCombo>(Pane::Right)->EnterText();
    }
    EXPECT_EQ(Stored(), "{1,2}");
    EXPECT_EQ(test::Choices(Combo()), (Texts{"1", "2", kNewItem}));

    const win::ScopedValue locked(InstanceDataEditable, false);
    // Selecting the root and then the collection again makes the editor take up the changed
    // setting.
    SelectItem(*m_frame, {m_path.front()});
    SelectItem(*m_frame, m_path);
    EXPECT_FALSE(::IsWindowEnabled(Combo()));
}

}  // namespace
