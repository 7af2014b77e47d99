/*
 * Works the property definition form in the class inspector by commands, field messages and real
 * key presses, then compares the item list and the stored properties. Edits stay in the form until
 * something commits them: selecting another item, ID_UPDATE_NOW or ID_NEW_PROPERTY. A commit may
 * raise a question or an error box, so the object that answers or catches it is created before the
 * step that triggers it. The later tests cover changes made behind the form's back, keyboard use
 * and a narrow window.
 */
#include "platform/classlib/ResourceIds.h"
#include "tests/classbrowser/ClassInspectorFixture.h"
#include "tests/support/Menus.h"
#include "tests/support/UserFolders.h"

namespace {

using test::Texts;

class DefinitionForm : public ClassInspectorTest {
protected:
    // Leaves the new property selected and uncommitted, with its value field ready to fill. The
    // next ID_NEW_PROPERTY or ID_UPDATE_NOW commits it.
    void AddProperty(const char* name, const char* className) {
        Command(ID_NEW_PROPERTY);
        SetField(IDC_DEFINITION_NAME, name);
        ChooseFrom(IDC_DEFINITION_CLASS, className);
        ClickField(IDC_DEFINITION_HAS_VALUE);
    }

    // The line's text is selected, so that typing replaces it.
    void TypeMember(const char* text, bool enter = true) {
        ::SetFocus(Field(IDC_DEFINITION_MEMBERS));
        ::SendMessage(Field(IDC_DEFINITION_MEMBERS), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        // An empty text has no keys to type, so Backspace deletes the selected text instead.
        test::RunBeside([&] {
            *text ? test::Type(text) : test::PressKey(VK_BACK);
            // Without Enter the text stays in the edit line, which lets a test check that leaving
            // the line stores it too.
            if (enter) test::PressKey(VK_RETURN);
        });
    }

    bool IsFieldEnabled(int id) const { return ::IsWindowEnabled(Field(id)); }
};

TEST_F(DefinitionForm, DefinesPropertiesWhoseInitialValuesNewInstancesGet) {
    Open(AddUnbuiltClass("Book"));
    AddProperty("Motto", "String");
    EXPECT_EQ(FieldText(IDC_DEFINITION_LENGTH), "65536");
    SetField(IDC_DEFINITION_VALUE, R"(say "hi")");

    // Starting the next property also commits the one before, so Motto is stored here without a
    // command of its own.
    AddProperty("Price", "Decimal");
    SetField(IDC_DEFINITION_VALUE, "1.5");
    test::Screenshot("definition-decimal", m_frame->m_hWnd);

    AddProperty("Tags", "String");
    ClickField(IDC_DEFINITION_COLLECTION);
    // Enter adds the typed text as a member, so the two calls build {"new","used"}.
    TypeMember("new");
    TypeMember("used");
    test::Screenshot("definition-collection", m_frame->m_hWnd);
    Command(ID_UPDATE_NOW);

    EXPECT_EQ(Items(), (Texts{kNameItem, "Motto - systemCF::String", "Price - systemCF::Decimal",
                              "Tags - Collection of systemCF::String", kNoSceneItem}));
    EXPECT_EQ(Stored("Price")->GetSize(), 10);
    // The class is built first, because the instance has to take its initial values from the
    // finished definitions. The 1.5 typed for Price comes back as 1.50.
    ASSERT_TRUE(m_class->BuildClass());
    const auto book = test::AddInstance(m_class, "Emma");
    EXPECT_EQ(test::ValueOf(book, "Motto"), R"(say "hi")");
    EXPECT_EQ(test::ValueOf(book, "Price"), "1.50");
    EXPECT_EQ(test::ValueOf(book, "Tags"), R"({"new","used"})");
}

TEST_F(DefinitionForm, ReplacesAndDeletesMembersAndKeepsTheOneBeingTyped) {
    PropertyDefinition sizes = test::CollectionOf(test::Property("Sizes", "Integer"));
    sizes.valueText = "{1,2,3}";
    Open(AddUnbuiltClass("Book", {sizes}));
    Select("Sizes - Collection of systemCF::Integer");
    const HWND members = Field(IDC_DEFINITION_MEMBERS);

    // No Enter is pressed in this test, so leaving a line has to store its text. From {1,2,3},
    // choosing 1 puts 20 in the place of 2, and emptying 1 then removes it, which leaves 20 and 3.
    test::Choose(members, "2");
    TypeMember("20", /*enter=*/false);
    test::Choose(members, "1");
    TypeMember("", /*enter=*/false);
    EXPECT_EQ(test::Choices(members), (Texts{"20", "3", "<< New Item >>"}));
    test::Choose(members, "<< New Item >>");
    TypeMember("4", /*enter=*/false);
    // The 4 is still in the edit line when the selection leaves the property, so the commit has to
    // pick it up as the last member.
    SelectTop();
    EXPECT_EQ(Stored("Sizes")->defaultValue(), "{20,3,4}");
}

TEST_F(DefinitionForm, TurnsAPropertyIntoAReference) {
    AddClass("Person");
    OpenBook();
    Select(kPriceItem);
    ChooseFrom(IDC_DEFINITION_FAMILY, "userCF");
    ChooseFrom(IDC_DEFINITION_CLASS, "Person");
    // A property that refers to an instance of Person cannot be given an initial value in the
    // form.
    EXPECT_FALSE(IsFieldEnabled(IDC_DEFINITION_HAS_VALUE));
    SelectTop();
    EXPECT_EQ(Items("Price - userCF::Person"), Texts{"!"});
}

TEST_F(DefinitionForm, KeepsTheSelectionAndTheEditsWhenTheCommitIsRefused) {
    OpenBook();
    Select(kPriceItem);
    // Scale is checked against a Decimal, so the class has to change before the cases run.
    ChooseFrom(IDC_DEFINITION_CLASS, "Decimal");
    const struct {
        const char* name;
        const char* scale;
        const char* message;
    } cases[] = {
        {"Net price", "2", "Spaces are not permitted"},
        {"Cost", "11", "The precison and/or scale"},
        {"Name", "10", "Error - "},
    };
    // Each case breaks one rule. The first name holds a space, the second has a good name but a
    // scale of 11, and the third has an accepted scale of 10 but takes the name of Book's other
    // property.
    for (const auto& c : cases) {
        SetField(IDC_DEFINITION_NAME, c.name);
        SetField(IDC_DEFINITION_SCALE, c.scale);
        // Created anew in each round, so that each refused commit is matched with its own message.
        const test::ExpectedBox box;
        SelectTop();
        EXPECT_TRUE(box.Text().starts_with(c.message)) << box.Text();
        EXPECT_EQ(Selection(), kPriceItem);
        EXPECT_EQ(FieldText(IDC_DEFINITION_NAME), c.name);
    }
    // The code page would make them "Lukasz" and "Cost".
    for (const std::wstring typed : {L"\u0141ukasz", L"\uFF23ost"}) {
        ::SetFocus(Field(IDC_DEFINITION_NAME));
        ::SendMessage(Field(IDC_DEFINITION_NAME), EM_SETSEL, 0, -1);
        // Typed as keys, because the point is what the field holds when a letter has no equal in
        // the code page.
        test::RunBeside([&] { test::Type(typed); });
        const test::ExpectedBox box;
        SelectTop();
        EXPECT_TRUE(box.Text().starts_with("Varo cannot use the name ?")) << box.Text();
        EXPECT_EQ(Selection(), kPriceItem);
        // Read as wide text, since a narrow copy would lose the very letters that are compared.
        EXPECT_TRUE(test::WideWindowText(Field(IDC_DEFINITION_NAME)) == typed);
    }
    const test::ExpectedBox box;
    // The command has to commit the current edits before it adds anything. As that is refused, the
    // list keeps its two properties and gains none.
    Command(ID_NEW_PROPERTY);
    EXPECT_EQ(Items(), (Texts{kNameItem, kPriceItem, kNoSceneItem}));
}

TEST_F(DefinitionForm, AsksOnceForEachChangeOfAPropertyThatIsNewInABuiltClass) {
    Open(AddClass("Book"));
    Select(kNameItem);
    // A property that was already part of the built class cannot be renamed, while the one added
    // below can.
    EXPECT_FALSE(IsFieldEnabled(IDC_DEFINITION_NAME));
    Command(ID_NEW_PROPERTY);
    // The default name is kept for later, because a cancelled commit must leave the selection on
    // the item with this old name, even though the field already says Motto.
    const std::string added = Selection();
    ClickField(IDC_DEFINITION_HAS_VALUE);
    SetField(IDC_DEFINITION_NAME, "Motto");
    SetField(IDC_DEFINITION_VALUE, "abc");
    {
        // Cancel refuses the commit and the move together, so the edits are still in the form for
        // the update that follows.
        const Question cancel(IDCANCEL);
        SelectTop();
        EXPECT_TRUE(cancel.Text().starts_with("Are you sure you want to change the definition of property 'New"));
        EXPECT_EQ(Selection(), added);
    }
    // Answers a single question. The second update gets no answer of its own and passes only if
    // the first one left nothing to commit.
    const Question yes;
    Command(ID_UPDATE_NOW);
    // An unanswered second question would hold the test up.
    Command(ID_UPDATE_NOW);
    EXPECT_EQ(Stored("Motto")->defaultValue(), "abc");

    SetField(IDC_DEFINITION_VALUE, "dropped");
    // No drops the edit but lets the selection move on, unlike Cancel above. The stored value
    // therefore stays abc.
    const Question no(IDC_CONFIRM_NO);
    SelectTop();
    EXPECT_EQ(Selection(), "Book");
    EXPECT_EQ(Stored("Motto")->defaultValue(), "abc");
}

TEST_F(DefinitionForm, RefinesAndUnrefinesInTheClassThatWasLoaded) {
    const auto base = AddUnbuiltClass("Item", {test::Property("Price", "Integer")});
    Open(AddUnbuiltClass("Book", {}, "Item"));
    Select(kPriceItem);
    // Price is inherited from Item, so its fields are locked until the refined box is ticked.
    EXPECT_FALSE(IsFieldEnabled(IDC_DEFINITION_DESCRIPTION));
    ClickField(IDC_DEFINITION_REFINED);
    SetField(IDC_DEFINITION_DESCRIPTION, "In cents");
    SelectTop();
    // The commit made a property of Book's own, so the lookup by name now finds that one instead
    // of Item's.
    EXPECT_EQ(Stored("Price")->GetCls(), m_class);
    EXPECT_STREQ(Stored("Price")->propDescription(), "In cents");
    EXPECT_EQ(Selection(), "Book");

    Select(kPriceItem);
    ClickField(IDC_DEFINITION_REFINED);
    // Clearing the box takes Book's own Price away, and the lookup falls back to Item's. The
    // selection goes to another property here, so the form has to load Name although the list has
    // just changed under it.
    Select(kNameItem);
    EXPECT_EQ(Stored("Price")->GetCls(), base);
    EXPECT_EQ(FieldText(IDC_DEFINITION_NAME), "Name");

    // Lasts until the end of the test. Price is selected again afterwards so that the form loads
    // it under the lock.
    const win::ScopedValue locked(ClassDefinitionsEditable, false);
    Select(kPriceItem);
    EXPECT_FALSE(IsFieldEnabled(IDC_DEFINITION_REFINED));
}

TEST_F(DefinitionForm, LetsTheAuthorChooseBetweenOwnEditsAndAChangeFromElsewhere) {
    OpenBook();
    Select(kPriceItem);
    // Changes the stored property directly, past the form, as another window would. The question
    // comes up during ModifyProperty, so its answer has to be in place before the call.
    const auto changeElsewhere = [&](const char* description, int answer) {
        PropertyDefinition definition = test::Property("Price", "Integer");
        definition.description = description;
        const Question question(answer);
        ASSERT_TRUE(Stored("Price")->ModifyProperty(PropertyChange::All, definition));
        EXPECT_TRUE(question.Text().starts_with("WARNING:  The property definition has been changed"));
    };
    SetField(IDC_DEFINITION_DESCRIPTION, "mine");
    changeElsewhere("theirs", IDC_CONFIRM_YES);
    // After Yes the text "mine" is still only in the form. The update then writes it over
    // "theirs".
    Command(ID_UPDATE_NOW);
    EXPECT_STREQ(Stored("Price")->propDescription(), "mine");

    // Nothing has been typed since the update, yet the question is asked again. No loads the
    // stored text into the form.
    changeElsewhere("theirs again", IDC_CONFIRM_NO);
    EXPECT_EQ(FieldText(IDC_DEFINITION_DESCRIPTION), "theirs again");
}

TEST_F(DefinitionForm, KeepsEditsOverARefillButNotOverTheDeletionOfItsProperty) {
    OpenBook();
    Select(kPriceItem);
    SetField(IDC_DEFINITION_DESCRIPTION, "mine");
    // Adding a property through the class refills the item list. The selection and the uncommitted
    // text have to outlive that.
    m_class->AddNewProperty();
    EXPECT_EQ(Selection(), kPriceItem);
    EXPECT_EQ(FieldText(IDC_DEFINITION_DESCRIPTION), "mine");

    // The edit to Price is still pending when its property goes. Moving to Name must drop it
    // quietly, since there is nothing left to commit it to.
    ASSERT_TRUE(m_class->DeleteProperty(Stored("Price")));
    Select(kNameItem);
    EXPECT_EQ(FieldText(IDC_DEFINITION_NAME), "Name");
}

TEST_F(DefinitionForm, IsWorkedWithTabAndTheArrowKeys) {
    OpenBook();
    Select(kPriceItem);
    ClickField(IDC_DEFINITION_NAME);
    const struct {
        BYTE key;
        int focus;
    } steps[] = {
        {VK_TAB, IDC_DEFINITION_DESCRIPTION}, {VK_TAB, IDC_DEFINITION_CLASS},
        {VK_TAB, IDC_DEFINITION_FAMILY},      {VK_TAB, IDC_DEFINITION_CLASS_PROPERTY},
        {VK_DOWN, IDC_DEFINITION_COLLECTION}, {VK_UP, IDC_DEFINITION_CLASS_PROPERTY},
        {VK_UP, IDC_DEFINITION_MANDATORY},    {VK_TAB, IDC_DEFINITION_NIL},
        {VK_DOWN, IDC_DEFINITION_HAS_VALUE},  {VK_TAB, IDC_DEFINITION_VALUE},
    };
    // Each step starts from the focus the previous one reached. Tab moves from field to field and
    // from one group of buttons to the next, while the arrow keys move within a group.
    for (const auto& step : steps) {
        test::RunBeside([&] { test::PressKey(step.key); });
        // Polled, because the focus may move a moment after the key press.
        EXPECT_BECOMES(::GetDlgCtrlID(::GetFocus()), step.focus);
    }
}

TEST_F(DefinitionForm, ItsListsLeaveTheAltKeysToTheWindowAndStillDropWithAltDown) {
    Open(AddUnbuiltClass("Book", {test::CollectionOf(test::Property("Sizes", "Integer"))}));
    Select("Sizes - Collection of systemCF::Integer");
    const struct {
        const char* list;
        int id;
        bool drops;
    } lists[] = {
        {"class", IDC_DEFINITION_CLASS, true},
        {"family", IDC_DEFINITION_FAMILY, true},
        {"members", IDC_DEFINITION_MEMBERS, false},
    };
    const auto dropped = [&](int id) { return ::SendMessage(Field(id), CB_GETDROPPEDSTATE, 0, 0) != 0; };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        test::Activate(m_frame->m_hWnd);
        ::SetFocus(Field(l.id));
        test::RunBeside([] { EXPECT_TRUE(test::AltOpensTheMenuBar()); });
        Settle();
        // The members list is marked as one that does not drop, so for it only the Alt key is
        // checked.
        if (!l.drops) continue;
        test::RunBeside([&] { test::PressKey(VK_DOWN, {VK_MENU}); });
        EXPECT_BECOMES(dropped(l.id), true);
        // Alt+Up closes the list again, so that the next round does not start with an open one.
        test::RunBeside([&] { test::PressKey(VK_UP, {VK_MENU}); });
        EXPECT_BECOMES(dropped(l.id), false);
    }
    // Kept before Alt+F4, which destroys the window, so that the handle can still be tested
    // without going through m_frame.
    const HWND window = m_frame->m_hWnd;
    ::SetFocus(Field(IDC_DEFINITION_FAMILY));
    test::RunBeside([] { test::PressKey(VK_F4, {VK_MENU}); });
    EXPECT_TRUE(test::WaitUntil([&] { return !::IsWindow(window); }));
}

// The inspector of the tour, whose form is narrower than its layout.
TEST_F(DefinitionForm, ShowsANameFromItsFirstLetterInANarrowPane) {
    Open(AddUnbuiltClass("Exhibit"));
    // At a width of 600 the form does not fit, which squeezes the name field.
    m_frame->MoveWindow(640, 560, 600, 440);
    SelectTop();
    Command(ID_NEW_PROPERTY);
    const HWND name = Field(IDC_DEFINITION_NAME);
    const auto firstLetterIsShown = [name] {
        CRect format;
        ::SendMessage(name, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        // The low word is a signed x position and is negative once the first letter has scrolled
        // out to the left. Without the cast to short, -10 would read as 65526 and pass as visible.
        return static_cast<short>(LOWORD(::SendMessage(name, EM_POSFROMCHAR, 0, 0))) >= format.left;
    };

    // The selected default name is too long for the field, so that its end shows.
    ClickField(IDC_DEFINITION_NAME);
    ::SendMessage(name, EM_SETSEL, 0, -1);
    // Typing replaces the selected long name. The short one fits, so the field has to scroll back
    // to its start.
    test::RunBeside([] { test::Type("Picture"); });
    EXPECT_EQ(FieldText(IDC_DEFINITION_NAME), "Picture");
    EXPECT_TRUE(firstLetterIsShown());

    test::RunBeside([] { test::Type("AndItsFrame"); });
    // PictureAndItsFrame is typed at its end, and it is on leaving the field that the start of the
    // name must show again.
    ClickField(IDC_DEFINITION_DESCRIPTION);
    EXPECT_TRUE(firstLetterIsShown());
    test::Screenshot("definition-narrow", m_frame->m_hWnd);
}

}  // namespace
