/*
 * Drives the property tree of an inspected class with menu commands, clicks and locks, and checks
 * the item texts, the selection, the form beside the tree and the enabled commands that follow.
 * Some steps change the stored class directly, and the tree has to follow; others act on the tree,
 * and the class has to follow. The fixture's helpers look items up by their full text, so a
 * renamed class or property must be asked for by its new text. Clicks that may open a menu run
 * inside RunBeside, because a menu's modal loop would otherwise hold up the test.
 */
#include <functional>

#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/playercore/QuillonDoc.h"
#include "tests/classbrowser/ClassInspectorFixture.h"
#include "tests/support/Desktop.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

namespace {

using test::Texts;
using ClassPropertyTree = ClassInspectorTest;

constexpr char kAuthorItem[] = "Author - userCF::Person";

TEST_F(ClassPropertyTree, MarksInheritedPropertiesAndHidesThemOnRequest) {
    AddUnbuiltClass("Item");
    Open(AddUnbuiltClass("Book", {test::Property("Price", "Integer")}, "Item"));
    // Name is in the list although the test adds only Price: Book has it from Item, which is why
    // it carries the inherited mark.
    EXPECT_EQ(Items(), (Texts{kNameItem, kPriceItem, kNoSceneItem}));
    EXPECT_EQ(GetStateImageOfItem(Tree().GetTreeCtrl(), Tree().FindItemWithText(kNameItem)), StateImage::Inherited);

    Select(kPriceItem);
    Command(ID_HIDE_INHERITED);
    EXPECT_EQ(Items(), (Texts{kPriceItem, kNoSceneItem}));
    EXPECT_EQ(Selection(), kPriceItem);

    // Hiding is still in force here, so with Price gone nothing is left to list and the
    // placeholder takes its place.
    ASSERT_TRUE(m_class->DeleteProperty(Stored("Price")));
    ASSERT_TRUE(m_class->RemoveSuperClass("Item"));
    EXPECT_EQ(Items(), (Texts{"<no properties>", kNoSceneItem}));

    Open(m_database->GetFamilyData(schema::kMediaFamily)->GetAllClasses()->At(0));
    EXPECT_EQ(Items().back(), "<No Default Display Properties - multimedia class>");
}

TEST_F(ClassPropertyTree, OpensAReferenceIntoThePropertiesOfItsClass) {
    const auto person = AddClass("Person", {test::Property("Age", "Integer")});
    Open(AddUnbuiltClass("Book",
                         {test::Property("Author", person), test::CollectionOf(test::Property("Fans", person))}));
    // Author refers to Person, so its item opens into Person's properties, the path running from
    // Book over Author to Age.
    SelectItem(*m_frame, {"Book", kAuthorItem, "Age - systemCF::Integer"});
    EXPECT_EQ(Items(kAuthorItem), (Texts{kNameItem, "Age - systemCF::Integer", kNoSceneItem}));
    // Age belongs to Person, which is built; Book itself is not, so the field has to go by the
    // owner of the selected property.
    EXPECT_FALSE(::IsWindowEnabled(Field(IDC_DEFINITION_NAME))) << "Person is built";
    test::Screenshot("class-properties", m_frame->m_hWnd);

    Select("Fans - Collection of userCF::Person");
    Command(ID_OPEN_ITEM);
    // Opening a collection adds no frame, so the one from Open is still alone.
    EXPECT_EQ(FramesNewestFirst.size(), 1u);

    // A double click on the reference moves the focus to the form; it is the command after it that
    // opens a frame with Person as the root.
    test::RunBeside([&] { test::DoubleClick(test::TreeItemPoint(Tree().m_hWnd, {"Book", kAuthorItem})); });
    EXPECT_BECOMES(::GetFocus(), test::RightPane(*m_frame));
    Command(ID_OPEN_ITEM);
    EXPECT_EQ(FramesNewestFirst.GetHead()->GetPane<BaseTree>(Pane::Left)->GetRootObject(), person);
}

TEST_F(ClassPropertyTree, FollowsTheClassUntilItIsDeleted) {
    OpenBook();
    Select(kPriceItem);
    ASSERT_TRUE(m_class->SetName("Volume"));
    ASSERT_TRUE(Stored("Name")->ModifyProperty(PropertyChange::NameOnly, {.name = "Title"}));
    // The top item is looked up by its new text, so this also shows that the tree took over the
    // class's new name.
    EXPECT_EQ(Items("Volume"), (Texts{"Title - systemCF::String", kPriceItem, kNoSceneItem}));

    ASSERT_TRUE(m_class->BuildClass());
    EXPECT_FALSE(::IsWindowEnabled(Field(IDC_DEFINITION_NAME)));
    ASSERT_TRUE(m_class->UnBuildClass());
    // Building and unbuilding may refresh the tree, but neither may lose the selected property.
    EXPECT_EQ(Selection(), kPriceItem);
    EXPECT_TRUE(::IsWindowEnabled(Field(IDC_DEFINITION_NAME)));

    // The handle is saved first because deleting the class closes the frame, after which m_frame
    // must not be asked for it.
    const HWND window = m_frame->m_hWnd;
    ASSERT_TRUE(m_family->DeleteClass(m_class));
    Settle();
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(ClassPropertyTree, FillsTheDefaultDisplayGroupWhileASceneIsOpen) {
    constexpr char kGroup[] = "Default Display Properties : Book";
    AddUnbuiltClass("Item", {test::Property("Price", "Integer")});
    Open(AddUnbuiltClass("Book", {}, "Item"));
    ASSERT_TRUE(GetQuildoc()->NewProject("Shop", nullptr));
    SetDefaultProperties({Stored("Price"), Stored("Name")}, "Book");
    m_database->DoNotifications(DbEvent::SceneOpened);
    // The group keeps the order of the default list, Price before Name, where the class's own list
    // has Name first.
    EXPECT_EQ(Items(kGroup), (Texts{kPriceItem, kNameItem}));

    // Under the group, Delete only takes a property off the list.
    SelectItem(*m_frame, {"Book", kGroup, kPriceItem});
    EXPECT_TRUE(IsEnabled(ID_DELETE_ITEM));
    ASSERT_TRUE(Stored("Name")->ModifyProperty(PropertyChange::NameOnly, {.name = "Title"}));
    EXPECT_EQ(Items(kGroup), (Texts{kPriceItem, "Title - systemCF::String"}));

    // Closing the scene swaps the filled group for the placeholder, which has no children.
    m_database->DoNotifications(DbEvent::SceneClosed);
    EXPECT_EQ(Items().back(), kNoSceneItem);
    EXPECT_EQ(Items(kNoSceneItem), Texts{});
}

TEST_F(ClassPropertyTree, ARightClickThatShowsNoMenuLeavesTheFormFollowingTheSelection) {
    OpenBook();
    // With an application open, only a property has a menu.
    ASSERT_TRUE(GetQuildoc()->NewProject("Shop", nullptr));
    test::Activate(m_frame->m_hWnd);
    test::RunBeside([&] {
        test::Click(test::TreeItemPoint(Tree().m_hWnd, {"Book", kNoSceneItem}), test::MouseButton::Right);
    });
    // The right click still selects the item under it, menu or no menu.
    EXPECT_EQ(Selection(), kNoSceneItem);
    Command(ID_NEW_PROPERTY);
    EXPECT_EQ(Selection(), "NewProperty - systemCF::String");
    // A form that had stopped following at the right click would not change to the new property
    // here.
    EXPECT_BECOMES(FieldText(IDC_DEFINITION_NAME), "NewProperty");
}

TEST_F(ClassPropertyTree, TheFormFollowsTheSelectionHoweverTheContextMenuCloses) {
    const struct {
        const char* how;
        const char* cls;
        std::function<void()> close;
    } cases[] = {
        {"without a command", "Book", [] { test::PressKey(VK_ESCAPE); }},
        {"with a command that selects nothing", "Atlas", [] { test::PickPopup({"Duplicate Property"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A class name of its own for each case, since the class of the first round still exists
        // in the second.
        Open(AddUnbuiltClass(c.cls, {test::Property("Price", "Integer")}));
        // Starting on Name makes sure that Price can reach the form only through the right click.
        Select(kNameItem);
        EXPECT_BECOMES(FieldText(IDC_DEFINITION_NAME), "Name");
        test::Activate(m_frame->m_hWnd);
        test::RunBeside([&] {
            test::Click(test::TreeItemPoint(Tree().m_hWnd, {c.cls, kPriceItem}), test::MouseButton::Right);
            // Without a menu that really opened, closing it would prove nothing.
            EXPECT_FALSE(test::PopupItems().empty());
            c.close();
            EXPECT_TRUE(test::WaitUntil([] { return test::OpenPopups().empty(); }));
        });
        EXPECT_BECOMES(FieldText(IDC_DEFINITION_NAME), "Price");
        Command(ID_NEW_PROPERTY);
        EXPECT_EQ(Selection(), "NewProperty - systemCF::String");
        EXPECT_BECOMES(FieldText(IDC_DEFINITION_NAME), "NewProperty");
        m_frame->DestroyWindow();
    }
}

TEST_F(ClassPropertyTree, EnablesItsCommandsByTheSelectionAndTheLocks) {
    AddUnbuiltClass("Item");
    Open(AddUnbuiltClass("Book", {test::Property("Price", "Integer")}, "Item"));
    // Returns the enabled ones among these commands in the order of this list, so the expected
    // lists below must keep that order.
    const auto enabled = [&] {
        std::vector<UINT> commands;
        for (const UINT command : {ID_NEW_PROPERTY, ID_DUPLICATE_PROPERTY, ID_EDIT_CUT, ID_DELETE_ITEM, ID_FILE_OPEN,
                                   ID_COMPILE_CLASS, ID_BUILD_CLASS, ID_POPUP_NEW_CLASS, ID_TEAR_OFF}) {
            if (IsEnabled(command)) commands.push_back(command);
        }
        return commands;
    };
    using Commands = std::vector<UINT>;
    Select(kNameItem);
    // Name is inherited: it can be duplicated, but not cut or deleted from Book.
    EXPECT_EQ(enabled(), (Commands{ID_NEW_PROPERTY, ID_DUPLICATE_PROPERTY}));
    Select(kPriceItem);
    EXPECT_EQ(enabled(), (Commands{ID_NEW_PROPERTY, ID_DUPLICATE_PROPERTY, ID_EDIT_CUT, ID_DELETE_ITEM}));
    {
        // The scope ends the lock before the class is built below.
        const win::ScopedValue locked(ClassDefinitionsEditable, false);
        EXPECT_EQ(enabled(), Commands{});
    }
    ASSERT_TRUE(m_class->BuildClass());
    SelectTop();
    EXPECT_EQ(enabled(), (Commands{ID_NEW_PROPERTY, ID_FILE_OPEN, ID_COMPILE_CLASS}));

    // From here on the helpers read the new frame, whose top item stands for both scene items and
    // enables none of the commands.
    m_frame = &InspectSceneItems({7, 9});
    EXPECT_EQ(test::TreeTexts(Tree().m_hWnd), Texts{"Multiple Selection"});
    EXPECT_EQ(Items(), Texts{"Widget Properties : Multiple Selection"});
    EXPECT_EQ(enabled(), Commands{});
}

TEST_F(ClassPropertyTree, DuplicatesDeletesCutsAndPastesProperties) {
    OpenBook();
    Select(kPriceItem);
    Command(ID_DUPLICATE_PROPERTY);
    ASSERT_EQ(Items().size(), 4u);
    // The copy comes after Name and Price, at index 2; its text is read back because its name is
    // made up by the command.
    const std::string copy = Items()[2];
    {
        // Has to exist before the command, which does not return until its box is answered.
        const Question question;
        Command(ID_DELETE_ITEM);
    }
    EXPECT_EQ(Items(), (Texts{kNameItem, copy, kNoSceneItem}));
    EXPECT_TRUE(m_frame->GetPane<CClsPropTree>(Pane::Right));

    Select(copy);
    {
        const Question declined(IDC_CONFIRM_NO);
        Command(ID_EDIT_CUT);
    }
    // The cut was declined, so the property's form stays; after the deletion above the pane showed
    // the class's form instead.
    EXPECT_TRUE(m_frame->GetPane<CPropMeta>(Pane::Right));
    Open(AddUnbuiltClass("Film"));
    SelectTop();
    const Question confirmed;
    Command(ID_EDIT_PASTE);
    // Declining the cut kept the property in Book, yet it had already reached the clipboard, so
    // Film receives it.
    EXPECT_EQ(Items(), (Texts{kNameItem, copy, kNoSceneItem}));
}

}  // namespace
