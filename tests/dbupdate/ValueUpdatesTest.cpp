/*
 * Exercises the routines that copy, drop, append and delete property values, and checks both the
 * stored values and what the tree notices. SetUp builds a Book class with two instances, the
 * filled Emma and the empty Blank; Source reads properties of the first and Target those of the
 * second. Expected boxes and questions are objects declared before the calls that raise them. The
 * tree records events and selections, so a test that counts them has to know what was recorded
 * earlier.
 */
#include "editor/dbupdate/instances/OwnedObjects.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/dbupdate/values/WidgetItemUpdates.h"
#include "tests/dbupdate/UpdateFixture.h"

using test::CollectionOf;
using test::Property;
using test::Texts;
using test::ValueOf;

namespace {

class ValueUpdates : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        // DeleteCollectionValue refuses to work in the Class mode, so the tests start in the
        // Instance mode.
        m_frame->m_mode = WindowMode::Instance;
        m_person = AddClass("Person");
        // A Poet fits where a Person is asked for, but not the other way round. The tests of drops
        // and of refused members rest on this.
        m_poet = AddClass("Poet", {}, "Person");
        const auto image = MediaClass(schema::kImageClass);
        // Shelf belongs to the class: a value set through Blank is read back through Emma.
        m_book = AddClass(
            "Book", {Property("Pages", "Integer"), Property("Blurb", "String"), Property("Seal", "ByteSequence"),
                     CollectionOf(Property("Marks", "ByteSequence")), CollectionOf(Property("Tags", "String")),
                     Property("Author", m_person), CollectionOf(Property("Readers", m_person)),
                     CollectionOf(Property("Poets", m_poet)), Property("Cover", image),
                     CollectionOf(Property("Plates", image)), test::AsClassProperty(Property("Shelf", "String"))});
        m_emma = test::AddInstance(m_book, "Emma", {{"Pages", "474"}, {"Seal", "00FF"}, {"Tags", R"({"a","b"})"}});
        m_blank = test::AddInstance(m_book, "Blank");
        m_root = m_tree->Add("Blank", m_blank);
    }

    SmartRef<PropertyInfo> Source(const char* name) { return m_emma->GetPropertyInfo(name); }
    SmartRef<PropertyInfo> Target(const char* name) { return m_blank->GetPropertyInfo(name); }
    HTREEITEM Show(const char* name) { return m_tree->Add(name, Target(name), m_root); }
    // Makes a new instance for each name, so equal names in two collections would still be
    // different objects.
    static void Fill(const SmartRef<PropertyInfo>& collection, const SmartRef<ClassData>& cls, const Texts& names) {
        for (const std::string& name : names) collection->AddValueAsReference(test::AddInstance(cls, name));
    }
    // Empties the record as it reads it, so each count covers just the events since the previous
    // call.
    size_t TakeEventCount() { return std::exchange(m_tree->events, {}).size(); }

    SmartRef<ClassData> m_person, m_poet, m_book;
    Instance m_emma, m_blank;
    HTREEITEM m_root = nullptr;
};

TEST_F(ValueUpdates, EveryKindOfValueIsCopied) {
    Source("Author")->SetValueAsReference(test::AddInstance(m_person, "Jane"));
    Source("Marks")->AddValueAsString("0A0B");
    for (const char* name : {"Pages", "Seal", "Marks", "Tags", "Author"}) {
        // Two nil values would compare equal below, and a copy that did nothing would pass.
        ASSERT_FALSE(Source(name)->IsNil()) << name;
        EXPECT_TRUE(CopyValueBetweenProperties(nullptr, nullptr, Source(name)->GetValue(), Target(name))) << name;
        EXPECT_EQ(ValueOf(m_blank, name), ValueOf(m_emma, name));
    }
}

TEST_F(ValueUpdates, AValueThatDoesNotSuitTheTargetIsRefused) {
    Fill(Source("Readers"), m_person, {"Ann"});
    // Declared in the order in which the three calls raise their boxes.
    const test::ExpectedBox types, single, cls;
    EXPECT_FALSE(CopyValueToInstanceProperty(m_tree, m_root, Source("Name"), Target("Pages")));
    EXPECT_EQ(types.Text(), "Value types are not the same.");
    EXPECT_FALSE(CopyValueBetweenProperties(nullptr, nullptr, Source("Readers"), Target("Author")));
    EXPECT_EQ(single.Text(), "The target property is not a collection.");
    // Emma is a Book, while Author refers to a Person.
    EXPECT_FALSE(SetReferenceFromDrop(nullptr, nullptr, m_emma, Target("Author")));
    EXPECT_EQ(cls.Text(), "Cannot accept a data instance from class 'Book' as the reference property 'Author'.");
    // A refusal must leave the target untouched, not half written.
    EXPECT_TRUE(Target("Pages")->IsNil() && Target("Author")->IsNil());
}

TEST_F(ValueUpdates, ADroppedInstanceOfASubclassIsReferredToAndShown) {
    const HTREEITEM item = Show("Author");
    // Selecting the item first and then clearing the record means that the single selection found
    // at the end was made by the drop, even though the item was already the current one.
    m_tree->SelectItemByCode(item);
    m_tree->selections.clear();
    const Instance keats = test::AddInstance(m_poet, "Keats");
    EXPECT_TRUE(SetReferenceFromDrop(m_tree, item, keats, Target("Author")));
    EXPECT_EQ(Target("Author")->GetDataInstance_of_Value(), keats);
    EXPECT_EQ(m_tree->selections, std::vector{item});
}

TEST_F(ValueUpdates, ACollectionsItemHearsOnceOfManyMembersAndKeepsListening) {
    Fill(Source("Readers"), m_person, {"Ann", "Bob", "Cy"});
    Fill(Target("Readers"), m_person, {"Old"});
    const HTREEITEM item = Show("Readers");
    // The copy replaces Old with three members, yet the item gets one event, not one for each
    // change.
    EXPECT_TRUE(CopyPropertyValue(m_tree, item, Source("Readers"), Target("Readers")));
    EXPECT_EQ(NamesOf(InstancesIn(Target("Readers"))), (Texts{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(TakeEventCount(), 1u);
    // Appending keeps duplicates: the same three members come in again, so 3 + 3 = 6.
    EXPECT_TRUE(AddCollectionToProperty(m_tree, item, Source("Readers"), Target("Readers")));
    EXPECT_EQ(InstancesIn(Target("Readers")).size(), 6u);
    EXPECT_EQ(TakeEventCount(), 1u);

    // Emma has no Poets. Adding the empty collection succeeds, copying it resets the target to
    // nil, and the two calls together give one event.
    EXPECT_TRUE(AddCollectionToProperty(m_tree, item, Source("Poets"), Target("Readers")));
    EXPECT_TRUE(CopyPropertyValue(m_tree, item, Source("Poets"), Target("Readers")));
    EXPECT_TRUE(Target("Readers")->IsNil());
    EXPECT_EQ(TakeEventCount(), 1u);
    // This member is added directly, past the update routines. A count of 0 would mean that the
    // copies had left the item cut off from its property.
    Fill(Target("Readers"), m_person, {"Late"});
    EXPECT_EQ(TakeEventCount(), 1u);
}

TEST_F(ValueUpdates, AMemberThatIsRefusedFailsTheWholeCopy) {
    Fill(Source("Readers"), m_person, {"Ann", "Bob"});
    // Ann and Bob are plain Persons and do not fit into Poets, while Keats would. One fitting
    // member does not rescue the copy, and two unfitting ones still give a single error box.
    Fill(Source("Readers"), m_poet, {"Keats"});
    Fill(Target("Poets"), m_poet, {"Byron"});
    {
        const ErrorBox once;
        EXPECT_FALSE(CopyPropertyValue(m_tree, Show("Poets"), Source("Readers"), Target("Poets")));
    }
    // The former member is still there, so the failed copy has not emptied the target.
    EXPECT_EQ(NamesOf(InstancesIn(Target("Poets"))), Texts{"Byron"});
    Fill(Target("Poets"), m_poet, {"Late"});
    // Nothing has been counted since the item was shown, so this one event also proves that the
    // failed copy sent none.
    EXPECT_EQ(TakeEventCount(), 1u);
    // Plain addresses, because references held here would keep the members alive and spoil the
    // check.
    std::vector<const void*> members;
    for (const Instance& member : InstancesIn(Source("Readers"))) members.push_back(member.Get());
    // This lets go of m_emma, so Source must not be used afterwards. A reference left behind by
    // the failed copy would keep Emma or a member alive.
    EXPECT_FALSE(IsHeldElsewhere(m_emma));
    for (const void* member : members) EXPECT_FALSE(IsLiveDbObject(member));
}

TEST_F(ValueUpdates, PlainMembersAreAppended) {
    EXPECT_TRUE(AddTextToCollection("first", Target("Tags")));
    EXPECT_TRUE(AddCollectionToProperty(nullptr, nullptr, Source("Tags"), Target("Tags")));
    // A property is added by its value, here the text "Emma". An instance itself is refused by a
    // collection of strings.
    EXPECT_TRUE(AddObjectToCollection(Source("Name"), Target("Tags")));
    EXPECT_FALSE(AddObjectToCollection(m_emma, Target("Tags")));
    EXPECT_EQ(ValueOf(m_blank, "Tags"), R"({"first","a","b","Emma"})");
}

TEST_F(ValueUpdates, AClassPropertyChangesOnlyAfterAQuestion) {
    // The first question is answered with no and stops the copy; the second lets the change
    // through.
    const Question no(IDC_CONFIRM_NO), yes;
    EXPECT_FALSE(CopyValueBetweenProperties(nullptr, nullptr, Source("Name"), Target("Shelf")));
    EXPECT_TRUE(Source("Shelf")->IsNil());
    EXPECT_TRUE(SetValueFromText("Top", Target("Shelf")));
    // Set through Blank and read through Emma, as both share the class's value.
    EXPECT_EQ(ValueOf(m_emma, "Shelf"), "Top");
}

TEST_F(ValueUpdates, CopiesByNameNeedTheSameNameAndType) {
    // Pages is a String here but an Integer in Book, so only Blurb matches in both name and type.
    const Instance film =
        test::AddInstance(AddClass("Film", {Property("Pages", "String"), Property("Blurb", "String")}), "Jaws",
                          {{"Pages", "12"}, {"Blurb", "Teeth"}});
    // The null entry has to be passed over without stopping the copy to Blurb behind it.
    const ObjectList targets = {Target("Pages"), nullptr, Target("Blurb")};
    EXPECT_TRUE(CopyInstanceValuesToProperties(m_tree, m_root, film, targets));
    EXPECT_EQ(ValueOf(m_blank, "Blurb"), "Teeth");
    EXPECT_TRUE(Target("Pages")->IsNil());
    EXPECT_TRUE(CopyValuesByName(m_tree, m_root, Source("Pages"), nullptr, nullptr, &targets));
    EXPECT_EQ(ValueOf(m_blank, "Pages"), "474");
    EXPECT_TRUE(CopyValuesToInstance(nullptr, nullptr, film, {Source("Name"), Source("Pages")}));
    // Name was taken over, while Pages kept its own "12" because the types differ: "Emma" + "12".
    EXPECT_EQ(ValueOf(film, "Name") + ValueOf(film, "Pages"), "Emma12");

    const ObjectList strangers = {Source("Seal")};
    const test::ExpectedBox oneList, twoLists;
    // Seal matches no target by name. With a single property on one side the result is false; with
    // two lists it is true although nothing was copied, and the box tells the user so.
    EXPECT_FALSE(CopyValuesByName(m_tree, m_root, nullptr, Target("Pages"), &strangers, nullptr));
    EXPECT_TRUE(CopyValuesByName(m_tree, m_root, nullptr, nullptr, &strangers, &targets));
    EXPECT_EQ(twoLists.Text(), "There are no matched properties to copy the value over.");
}

TEST_F(ValueUpdates, ABitmapBecomesAnInstanceThatThePropertyRefersTo) {
    const win::UniqueGlobal dib = OnePixelDib();
    const Question question;
    EXPECT_TRUE(SetReferenceToNewBitmapInstance(dib.Get(), Target("Cover")));
    const Instance cover = Target("Cover")->GetDataInstance_of_Value();
    // "BM" opens a bitmap file. The packed DIB has no such header, so the routine must have put
    // one in front.
    EXPECT_TRUE(ContentOf(cover).starts_with("BM"));
    EXPECT_EQ(ValueOf(cover, schema::kMinorType), "x-MS-bmp");
    EXPECT_TRUE(AddNewBitmapInstanceToCollection(dib.Get(), Target("Plates")));
    EXPECT_EQ(InstancesIn(Target("Plates")).size(), 1u);

    const ErrorBox noCollection;
    EXPECT_FALSE(AddNewBitmapInstanceToCollection(dib.Get(), Target("Cover")));
    // The count stays at 2, one for Cover and one for Plates: the refused call leaves no stray
    // instance behind.
    EXPECT_EQ(MediaClass(schema::kImageClass)->GetInstances(/*ownOnly=*/false)->Count(), 2);
}

TEST_F(ValueUpdates, TheValueOfAWidgetItemStartsAfterItsFirstHyphen) {
    // Cutting at the first hyphen gives "light-blue" without the blank before it; cutting at the
    // last would give "blue".
    const HTREEITEM colour = m_tree->Add("Colour - light-blue", FolderCode::WidgetProperty, m_root);
    EXPECT_TRUE(SetStringValueFromItemText(m_tree, colour, Target("Blurb")));
    EXPECT_EQ(ValueOf(m_blank, "Blurb"), "light-blue");
    // Pages is an Integer and refuses the text. The root item is refused too: its text "Blank" has
    // no hyphen.
    EXPECT_FALSE(SetStringValueFromItemText(m_tree, colour, Target("Pages")));
    EXPECT_FALSE(SetStringValueFromItemText(m_tree, m_root, Target("Blurb")));

    const HTREEITEM left = m_tree->Add("Left - -5", FolderCode::WidgetProperty, colour);
    EXPECT_FALSE(SetApplicationPropertyItem(*m_tree, left, nullptr, "7")) << "no scene object is selected";
    EXPECT_EQ(m_tree->Text(left), "Left - -5");
}

TEST_F(ValueUpdates, DeleteRemovesAMemberOrResetsAReferenceInAnInstancesWindow) {
    Fill(Target("Readers"), m_person, {"Ann", "Bob"});
    // Author refers to Ann, who is also the first reader, so both deletions concern the same
    // instance.
    Target("Author")->SetValueAsReference(InstancesIn(Target("Readers")).front());
    m_frame->m_mode = WindowMode::Class;
    // In the Class mode the call fails before any question is asked; the questions are declared
    // only further down.
    EXPECT_FALSE(DeleteCollectionValue(*m_tree, m_blank, Target("Author")));

    m_frame->m_mode = WindowMode::Instance;
    const Question member, reference;
    // The property of the first member, Ann, which names the member to remove.
    const auto ann = Target("Readers")->GetValue()->GetValueCollection()->At(0)->GetPropertyInfo();
    EXPECT_TRUE(DeleteCollectionValue(*m_tree, Target("Readers"), ann));
    EXPECT_EQ(NamesOf(InstancesIn(Target("Readers"))), Texts{"Bob"});
    EXPECT_TRUE(DeleteCollectionValue(*m_tree, m_blank, Target("Author")));
    EXPECT_EQ(reference.Text(), "Are you sure you want to reset the reference property value to NIL?");
    EXPECT_TRUE(Target("Author")->IsNil());
    // Only the references are gone; Ann and Bob themselves remain in the database.
    EXPECT_EQ(m_person->GetInstances(/*ownOnly=*/false)->Count(), 2);
}

TEST_F(ValueUpdates, ADeleteThatTheDatabaseRefusesSaysWhy) {
    const Question question;
    const test::ExpectedBox error;
    // Author is no member of Readers. The question comes first, then the database's refusal
    // appears in a box.
    EXPECT_FALSE(DeleteCollectionValue(*m_tree, Target("Readers"), Target("Author")));
    EXPECT_TRUE(error.Text().ends_with("is not a member of a collection.")) << error.Text();
}

}  // namespace
