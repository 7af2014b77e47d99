/*
 * Drives a property tree through its real edit boxes, menus and dialogs, then checks the item
 * text, the stored database value and what the other pane was told. The fixture builds one Book
 * instance with a root item, and the tests hang value or widget items in the tree. Edit commits or
 * cancels a label edit, while WithMenuOf opens the context menu for a caller's function. Boxes and
 * dialogs open while an edit or command is still running, so their expectations are set up
 * beforehand.
 */
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Controls.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

using test::Property;
using test::Texts;

namespace {

class PropertyTrees : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        m_frame->m_mode = WindowMode::Instance;
        // The four properties cover what an edit can meet: Pages and Blurb are single values that
        // can be edited, Tags is a collection and Author refers to another class, and those two
        // refuse.
        m_class =
            AddClass("Book", {Property("Pages", "Integer"), Property("Blurb", "String"),
                              test::CollectionOf(Property("Tags", "String")), Property("Author", AddClass("Person"))});
        m_instance = test::AddInstance(m_class, "Emma", {{"Pages", "474"}});
        m_tree->SetRootObject(m_instance);
        m_root = m_tree->Add("Emma", m_instance);
    }

    // Labels the item with name and current value, so Pages holding 474 reads "Pages - 474". The
    // name must be a property of the instance, because the lookup result is used unchecked.
    HTREEITEM AddValue(const char* name) {
        const auto property = m_instance->GetPropertyInfo(name);
        return m_tree->Add(PropertyLabel(name, property->GetValueAsString()), property, m_root);
    }

    // Returns the inner of two nested groups. Paths start there: an X-Offset item below it has the
    // path "Position.X-Offset", without the outer group's text.
    HTREEITEM AddWidgetSection() {
        const HTREEITEM group = m_tree->Add("Widget Properties : Button1", FolderCode::WidgetGroup, m_root);
        return m_tree->Add("Position", FolderCode::WidgetGroup, group);
    }

    // Gives what the edit box started with, or "refused". Without a text the edit is cancelled.
    std::string Edit(HTREEITEM item, const char* text) {
        // A tree-view control starts a label edit only while it has the focus.
        m_tree->SetFocus();
        CEdit* editor = m_tree->GetTreeCtrl().EditLabel(item);
        if (!editor) return "refused";
        // Copied before the edit ends, as the control destroys its edit box then. The box holds
        // the bare value, for example "474" from the label "Pages - 474".
        const std::string shown = editor->GetWindowText().Str();
        if (text) editor->SetWindowText(text);
        // The choice depends on null, not on emptiness: "" is committed with Return, and a null
        // text sends Escape.
        editor->SendMessage(WM_KEYDOWN, text ? VK_RETURN : VK_ESCAPE);
        return shown;
    }

    // Right-clicks beside the item's label and runs `work` on the open menu.
    void WithMenuOf(HTREEITEM item, const std::function<void()>& work) {
        const POINT point = test::ToScreen(m_tree->m_hWnd, {250, m_tree->LabelRect(item).CenterPoint().y});
        test::Activate(m_frame->m_hWnd);
        // An open menu keeps its thread in a modal loop, so the click and `work` have to run
        // beside it. `work` must also close the menu, by a choice or Escape, or the wait below
        // fails the test.
        test::RunBeside([&] {
            test::Click(point, test::MouseButton::Right);
            work();
            EXPECT_TRUE(test::WaitUntil([] { return test::OpenPopups().empty(); }));
        });
        test::PumpMessages();
    }

    // Flattens the menu: a submenu's entries follow directly after their parent. Grey is noted for
    // the top level and a check mark for the submenu, giving for example "Associate Widget",
    // "Text", "Button (checked)".
    Texts MenuOf(HTREEITEM item) {
        Texts labels;
        WithMenuOf(item, [&] {
            for (const test::MenuItem& entry : test::PopupItems()) {
                labels.push_back(entry.label + (entry.enabled ? "" : " (grey)"));
                if (!entry.submenu) continue;
                for (const auto& widget : test::MenuItems(entry.submenu)) {
                    labels.push_back(widget.label + (widget.checked ? " (checked)" : ""));
                }
            }
            test::PressKey(VK_ESCAPE);
        });
        return labels;
    }

    SmartRef<ClassData> m_class;
    SmartRef<DataInstance> m_instance;
    HTREEITEM m_root = nullptr;
};

}  // namespace

TEST_F(PropertyTrees, AnEditedValueIsStoredAndTheOtherPaneTold) {
    const HTREEITEM pages = AddValue("Pages");
    EXPECT_EQ(Edit(pages, "-12"), "474");
    EXPECT_EQ(test::ValueOf(m_instance, "Pages"), "-12");
    EXPECT_EQ(m_tree->Text(pages), "<< -12 >>");
    EXPECT_EQ(m_frame->GetPane<RecordingTree>(Pane::Right)->lastHint, kHintValueEdited);
    EXPECT_FALSE(CurrentDbThread->IsThreadBlocked());

    // Far longer than a tree view displays in a label. The second edit is cancelled and just reads
    // the text back, which shows that nothing was cut on the way in or out.
    const std::string longText(2000, 'x');
    const HTREEITEM blurb = AddValue("Blurb");
    Edit(blurb, longText.c_str());
    EXPECT_EQ(Edit(blurb, nullptr), longText);
}

TEST_F(PropertyTrees, AnAbandonedEditGivesTheLabelBack) {
    const HTREEITEM pages = AddValue("Pages");
    // Null cancels with Escape, while "" and "!" are committed and still count as abandoned. Each
    // round starts from "474" again, which shows that the one before stored nothing.
    for (const char* text : {static_cast<const char*>(nullptr), "", "!"}) {
        EXPECT_EQ(Edit(pages, text), "474");
        EXPECT_EQ(m_tree->Text(pages), "Pages - 474");
    }
}

TEST_F(PropertyTrees, NothingIsStoredWhenTheValueIsBadOrTheThreadIsTaken) {
    const HTREEITEM pages = AddValue("Pages");
    {
        const test::ExpectedBox box;
        Edit(pages, "many");
        EXPECT_EQ(box.Caption(), "VARO");
        EXPECT_TRUE(box.Text().starts_with("Error - ")) << box.Text();
    }
    const DBThreadBlock block;
    Edit(pages, "1");
    EXPECT_EQ(test::ValueOf(m_instance, "Pages"), "474");
}

TEST_F(PropertyTrees, AClassPropertyChangesOnlyAfterYes) {
    test::AddProperty(m_class, test::AsClassProperty(Property("Tax", "Integer")));
    const HTREEITEM tax = AddValue("Tax");
    // No comes first, so the unset value must still read NIL afterwards; the same edit then stores
    // 7 after Yes.
    for (const auto& [answer, stored] : {std::pair{"No", "NIL"}, {"Yes", "7"}}) {
        const test::ExpectedDialog question(
            "Confirm Database Update", [label = answer](HWND dialog) { test::Press(test::Button(dialog, label)); });
        Edit(tax, "7");
        EXPECT_EQ(test::ValueOf(m_instance, "Tax"), stored);
    }
}

TEST_F(PropertyTrees, OnlyUnlockedSingleValuesCanBeEdited) {
    for (const HTREEITEM item : {m_root, AddValue("Tags"), AddValue("Author"), AddWidgetSection()}) {
        EXPECT_EQ(Edit(item, nullptr), "refused") << m_tree->Text(item);
    }
    InstanceDataEditable = false;
    EXPECT_EQ(Edit(AddValue("Pages"), nullptr), "refused");
}

TEST_F(PropertyTrees, AnUnbuiltClassTakesAValidName) {
    const auto draft = AddUnbuiltClass("Draft");
    const HTREEITEM item = m_tree->Add("Draft", draft);
    EXPECT_EQ(Edit(item, "Novel"), "Draft");
    EXPECT_EQ(m_tree->Text(item), "Novel");

    const test::ExpectedBox box;
    Edit(item, "2nd");
    EXPECT_TRUE(box.Text().starts_with("Invalid name"));
    EXPECT_STREQ(draft->GetName(), "Novel");
    // The code page would make them "Lukasz" and "Novel2".
    for (const std::wstring typed : {L"\u0141ukasz", L"\uFF2Eovel2"}) {
        test::Activate(m_frame->m_hWnd);
        m_tree->SetFocus();
        ASSERT_TRUE(m_tree->GetTreeCtrl().EditLabel(item));
        const test::ExpectedBox refusal;
        // Sent as key input because Edit takes its text as char, which cannot carry these letters.
        // The box is expected before Return ends the edit.
        test::Type(typed);
        test::PressKey(VK_RETURN);
        EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the name ?")) << refusal.Text();
        EXPECT_STREQ(draft->GetName(), "Novel");
    }
    EXPECT_EQ(Edit(m_tree->Add("Book", m_class), nullptr), "refused");
}

TEST_F(PropertyTrees, AWidgetValueThatNoObjectTakesIsPutBack) {
    // The label has two hyphens after the name: the first separates name and value, the second is
    // the sign, so the edit box must start with "-5".
    const HTREEITEM item = m_tree->Add("X-Offset - -5", FolderCode::WidgetProperty, AddWidgetSection());
    EXPECT_EQ(m_tree->GetWidgetPropertyPath(item, "X-Offset"), "Position.X-Offset");
    EXPECT_EQ(Edit(item, "-5"), "-5");

    const test::ExpectedBox box;
    Edit(item, "7");
    EXPECT_EQ(box.Text(), "The value entered was out of range for the selected property.");
    EXPECT_EQ(m_tree->Text(item), "X-Offset - -5");
}

TEST_F(PropertyTrees, WidgetItemsFollowTheStage) {
    const HTREEITEM section = AddWidgetSection();
    // Top Edge is added before Top, so a search by the beginning of the name would find the wrong
    // item. Adding Top a second time must not create a second item, and a path into an unknown
    // group adds nothing.
    m_tree->UpdateWidgetProperty("Position.Top Edge", "1", WidgetPropertyChange::Added, ItemImage::Integer);
    m_tree->UpdateWidgetProperty("Position.Top", "2", WidgetPropertyChange::Added, ItemImage::Integer);
    m_tree->UpdateWidgetProperty("Position.Top", "3", WidgetPropertyChange::Added, ItemImage::Integer);
    m_tree->UpdateWidgetProperty("Unknown.Top", "4", WidgetPropertyChange::Added, ItemImage::Integer);
    m_tree->SetWidgetPropertyText("Position.Top", "20");
    EXPECT_EQ(test::TreeTexts(m_tree->m_hWnd, section), (Texts{"Top Edge - 1", "Top - 20"}));

    m_tree->UpdateWidgetProperty("Position.Top Edge", "", WidgetPropertyChange::Removed, 0);
    EXPECT_EQ(test::TreeTexts(m_tree->m_hWnd, section), Texts{"Top - 20"});
}

TEST_F(PropertyTrees, TheContextMenuSuitsTheItemAndSelectsIt) {
    const HTREEITEM pages = AddValue("Pages");
    const HTREEITEM author = AddValue("Author");
    ::OleSetClipboard(nullptr);
    EXPECT_EQ(MenuOf(pages), (Texts{"Edit... (grey)", "Copy", "Paste (grey)", "Delete", "Local Caching... (grey)"}));
    EXPECT_EQ(m_tree->GetSelectedItem(), pages);
    EXPECT_EQ(MenuOf(author).at(0), "Open (grey)");
    EXPECT_EQ(MenuOf(m_root).at(1), "New Object (grey)");

    m_frame->m_mode = WindowMode::Class;
    EXPECT_EQ(MenuOf(m_root).at(1), "New Class (grey)");
    EXPECT_EQ(MenuOf(pages).at(0), "Edit... (grey)");
    EXPECT_EQ(MenuOf(author).at(0), "Open (grey)");
}

TEST_F(PropertyTrees, AnAssociatedWidgetIsCheckedTheNextTime) {
    ASSERT_TRUE(GetQuildoc()->NewProject("Shop", nullptr));
    const HTREEITEM pages = AddValue("Pages");
    MenuOf(AddValue("Blurb"));
    WithMenuOf(pages, [] { test::PickPopup({"Associate Widget", "Button"}); });

    const Texts labels = MenuOf(pages);
    EXPECT_EQ(Texts(labels.end() - 3, labels.end()), (Texts{"Associate Widget", "Text", "Button (checked)"}));
}

TEST_F(PropertyTrees, LocalCachingShowsWhatWasChosenBefore) {
    ASSERT_TRUE(GetQuildoc()->NewProject("Shop", nullptr));
    m_tree->SelectItemByCode(AddValue("Pages"));
    const auto withDialog = [&](const std::function<void(HWND)>& work) {
        const test::ExpectedDialog dialog("Resource Storage Options", [&](HWND window) {
            work(window);
            test::Press(window, IDOK);
        });
        // SendMessage returns after the dialog has closed, so the choices are stored before the
        // next step.
        m_frame->SendMessage(WM_COMMAND, ID_LOCAL_CACHING);
    };
    const auto preCacheEnabled = [](HWND dialog) {
        return ::IsWindowEnabled(test::Control(dialog, IDC_STORAGE_PRE_CACHE));
    };

    // Pre-caching becomes available with the Once choice, so that has to be pressed and take
    // effect first.
    withDialog([&](HWND dialog) {
        EXPECT_TRUE(test::IsChecked(dialog, IDC_STORAGE_EACH_USE));
        EXPECT_FALSE(preCacheEnabled(dialog));
        test::Press(dialog, IDC_STORAGE_ONCE);
        EXPECT_BECOMES(preCacheEnabled(dialog), TRUE);
        test::Press(dialog, IDC_STORAGE_PRE_CACHE);
    });
    withDialog([&](HWND dialog) {
        test::Screenshot("resource-storage", dialog);
        EXPECT_TRUE(test::IsChecked(dialog, IDC_STORAGE_ONCE));
        EXPECT_TRUE(test::IsChecked(dialog, IDC_STORAGE_PRE_CACHE));
        test::Press(dialog, IDC_STORAGE_EACH_START);
    });
    // Choosing each start in the second dialog also clears the pre-cache choice that the first one
    // stored.
    const CDefaultProperty& stored = GetDefaultProperties(schema::kUserFamily, "Book")->at(0);
    EXPECT_EQ(stored.storage, kStorageOncePerProcess);
    EXPECT_FALSE(stored.preCache);
}
