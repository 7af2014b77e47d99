/*
 * Stores objects in a test database, changes their property values and checks what is read back. A
 * test first builds its classes through the fixture, since instances need a built class, then
 * stores instances and works on them through property handles. Where it calls Reopen(), it looks
 * the instance up again by its OID, so the values compared come from the reopened database and not
 * from the handles used for writing. Expected failures are checked with a fragment of the error
 * text.
 */
#include "tests/database/DatabaseFixture.h"

namespace {

using Instances = DatabaseFixture;

// Looks the member up by its present position, so the same index can give another member after a
// deletion. A caller that wants to follow one member has to hold on to the returned handle.
SmartRef<PropertyInfo> Member(const SmartRef<PropertyInfo>& collection, int index) {
    return collection->GetValue()->GetValueCollection()->At(index)->GetPropertyInfo();
}

TEST_F(Instances, ValuesAreParsedByTypeAndSurviveReopening) {
    // A row holds a type, a text it accepts, the form in which that text is read back, and a text
    // it must refuse. A null in the last column means that the type has no text to refuse, as with
    // String, where quotes, semicolons and blanks are plain content.
    const struct {
        const char *type, *given, *shown, *refused;
    } cases[] = {
        {"Boolean", "true", "TRUE", "maybe"},
        {"Integer", " -9000000000 ", "-9000000000", "1.5"},
        {"Decimal", "-0099.995", "-100.00", "1000"},
        {"Real", "1e-1", "0.1", "nan"},
        {"String", " Gr\xFC\xDF \"x\"'; DELETE FROM value; ", " Gr\xFC\xDF \"x\"'; DELETE FROM value; ", nullptr},
        {"String", "", "", nullptr},
        {"ByteSequence", "00 ff1A", "00FF1A", "ABC"},
        {"Date", "2024-2-29", "2024-02-29", "2023-02-29"},
        {"Real[]", "{1.5, 2}", "{1.5,2}", "{1,,2}"},
        {"String[]", R"({"a"",""b","","NIL"})", R"({"a"",""b","","NIL"})", "a"},
    };
    // The parameter must stay a reference: the index is the distance of its address from the start
    // of the table, so a copy would give a meaningless number. The first row becomes P0.
    const auto name = [&](const auto& c) { return "P" + std::to_string(&c - cases); };
    std::vector<PropertyDefinition> fields;
    for (const auto& c : cases) fields.push_back(Field(name(c), c.type));
    // Index 2 is the Decimal row, so these lines depend on the order of the table. With five
    // digits, two of them after the point, -0099.995 rounds to -100.00 and just fits, while 1000
    // would need six digits as 1000.00.
    fields[2].size = 5;
    fields[2].scale = 2;

    Instance item = Store(Build("Item", fields));
    for (const auto& c : cases) {
        EXPECT_TRUE(Set(item, name(c).c_str(), c.given)) << LastError();
        // A null text ends the condition before Set is called. Where a text is refused, the value
        // given before it must survive, which the comparison after reopening shows.
        EXPECT_FALSE(c.refused && Set(item, name(c).c_str(), c.refused)) << c.refused;
    }
    Reopen();
    item = db->FindInstance(item->GetOID());
    for (const auto& c : cases) {
        const auto property = item->GetPropertyInfo(name(c).c_str());
        EXPECT_EQ(property->GetValueAsString(), c.shown);
        // Clearing comes last because it overwrites the value just compared. A cleared property is
        // nil but still hands out a value object, so callers get no null pointer from GetValue().
        EXPECT_TRUE(property->SetValueAsString("NIL") && property->IsNil() && property->GetValue()) << c.type;
    }
}

TEST_F(Instances, ADraftHasTheDefaultsAndIsStoredOnlyWhenComplete) {
    PropertyDefinition code = Field("Code", "String");
    code.mandatory = code.unique = true;
    const auto cls = Build("Item", {code, Field("Count", "Integer", "7")});
    const Instance first = Store(cls, {{"Code", "A"}});

    // A draft carries the defaults but has no OID until Add() succeeds.
    const Instance draft = cls->NewDataInstance();
    EXPECT_EQ(draft->GetOID(), nullptr);
    EXPECT_EQ(Get(draft, "Count"), "7");
    // NIL breaks the mandatory rule and A is already taken by the first instance. A draft accepts
    // both texts, and the rules are applied when it is to be stored: Add() then returns something
    // other than 0.
    for (const char* bad : {"NIL", "A"}) {
        EXPECT_TRUE(Set(draft, "Code", bad));
        EXPECT_EQ(draft->ReadyToGo(), Readiness::Incomplete);
        EXPECT_NE(draft->Add(), 0);
    }
    Set(draft, "Code", "B");
    EXPECT_EQ(draft->ReadyToGo(), Readiness::Storable);
    EXPECT_EQ(draft->Add(), 0);

    // On a stored instance the same two rules apply at once, so Set itself fails.
    EXPECT_FAILS(Set(first, "Code", "B"), "unique");
    EXPECT_FAILS(Set(first, "Code", "NIL"), "must have a value");
    // Two names show that the refused calls of Add() left nothing behind.
    EXPECT_EQ(Names(cls->GetInstances(/*ownOnly=*/false)), (Texts{"A", "B"}));
}

TEST_F(Instances, MembersKeepTheirIdentityWhileOthersComeAndGo) {
    const Instance item = Store(Build("Item", {Field("List", "Integer[]", "{1,2,3}")}));
    const auto list = item->GetPropertyInfo("List");
    const auto second = Member(list, 1);
    const auto last = Member(list, 2);
    EXPECT_TRUE(second->GetSetProperty() == list && !second->IsCollection());

    // The list goes from {1,2,3} to {2,3}, {20,3}, {20} and finally {20,4}. The handles were taken
    // before the first deletion and must follow their members, not their positions.
    EXPECT_TRUE(Member(list, 0)->DeleteFromSet());
    EXPECT_TRUE(second->SetValueAsString("20"));
    EXPECT_TRUE(last->DeleteFromSet());
    EXPECT_TRUE(list->AddValueAsString("4"));
    // The new 4 now stands where this member stood when it was deleted. A handle that merely kept
    // a position would overwrite it.
    EXPECT_FAILS(last->SetValueAsString("30"), "no longer");
    EXPECT_TRUE(Member(list, 0) == second);
    Reopen();
    EXPECT_EQ(Get(db->FindInstance(item->GetOID()), "List"), "{20,4}");
}

TEST_F(Instances, ACollectionTakesTheMembersOfAnotherOfItsTypeAsAWhole) {
    const auto cls = Build("Item", {Field("Tags", "String[]", R"({"a","b"})"), Field("Sizes", "Integer[]", "{1}")});
    const Instance from = Store(cls);
    const Instance to = Store(cls, {{"Tags", R"({"x"})"}});
    const auto tags = to->GetPropertyInfo("Tags");
    // The set replaces the old members instead of joining them, so "x" is gone. The source
    // instance has its tags from the default, as it was stored without values.
    EXPECT_TRUE(tags->SetValueAsSet(from->GetPropertyInfo("Tags")->GetValue()->GetValueCollection()));
    EXPECT_EQ(Get(to, "Tags"), R"({"a","b"})");
    // Integers are refused as a whole, and the tags from the previous step stay as they were.
    EXPECT_FAILS(tags->SetValueAsSet(from->GetPropertyInfo("Sizes")->GetValue()->GetValueCollection()), "type");
    EXPECT_EQ(Get(to, "Tags"), R"({"a","b"})");
    // A null set empties the collection. It then reads EMPTY, which is a different state from NIL.
    EXPECT_TRUE(tags->SetValueAsSet(nullptr));
    Reopen();
    EXPECT_EQ(Get(db->FindInstance(to->GetOID()), "Tags"), "EMPTY");
}

TEST_F(Instances, OneDeletedThroughAnotherConnectionIsFoundGoneWhenTheFileIsAsked) {
    const Instance scene = Store(Scenes(), {{"Name", "a"}});
    // The deletion goes through a second connection to the same file, so the handle of the first
    // one is not involved in it. ValidateOID() comes first because it is the call that must
    // discover the loss; ValidOID() and Set are then expected to know of it.
    const auto other = ThrowIfFailed(ObjectDatabase::Open(path));
    EXPECT_TRUE(other->FindInstance(scene->GetOID())->Erase());
    other->Close();
    EXPECT_FALSE(scene->ValidateOID());
    EXPECT_FALSE(scene->ValidOID());
    EXPECT_FAILS(Set(scene, "Name", "b"), "deleted");
}

TEST_F(Instances, ReferencesAreCheckedAndVanishWithTheirTarget) {
    const Instance application = Store(db->GetClassData(schema::kLibraryFamily, schema::kApplicationClass));
    const auto scenes = application->MakePropertyInfo(schema::kScenes, schema::kLibraryFamily, schema::kSceneClass);
    EXPECT_FAILS(scenes->AddValueAsReference(application), "not of the class");
    EXPECT_FAILS(scenes->AddValueAsReference(Scenes()->NewDataInstance()), "not stored");
    for (const char* name : {"a", "b", "c"}) scenes->AddValueAsReference(Store(Scenes(), {{"Name", name}}));

    const auto snapshot = Scenes()->GetInstances(/*ownOnly=*/false);
    // The clone is made while b still exists and is added after b is erased. It must therefore
    // drop that reference on the way and end up with the same list as the original.
    const Instance clone = application->Clone(nullptr);
    EXPECT_TRUE(snapshot->At(1)->Erase());
    // The snapshot still counts three entries after the deletion, although just two names can be
    // read from it. A loop up to Count() has to expect an entry whose object is gone.
    EXPECT_EQ(snapshot->Count(), 3);
    EXPECT_EQ(Names(snapshot), (Texts{"a", "c"}));
    EXPECT_EQ(Names(scenes->GetValue()->GetValueCollection()), (Texts{"a", "c"}));
    EXPECT_EQ(clone->Add(), 0);
    EXPECT_EQ(Get(clone, schema::kScenes), scenes->GetValueAsString());
}

TEST_F(Instances, AClassPropertyHasOneValueForTheClassAndItsSubclasses) {
    PropertyDefinition rate = Field("Rate", "Integer", "5");
    rate.isClassProperty = true;
    const Instance base = Store(Build("Base", {rate, Field("Title", "String")}), {{"Title", "base"}});
    const Instance sub = Store(Build("Sub", {}, "Base"), {{"Title", "sub"}});
    // Stored after the instance of the subclass, so the order base, sub, late shows that the list
    // follows storing and does not go class by class.
    Store(Class("Base"), {{"Title", "late"}});
    // Written through the subclass and read through the base: both see the one value, 6 instead of
    // the default 5.
    Set(sub, "Rate", "6");
    EXPECT_EQ(Get(base, "Rate"), "6");
    EXPECT_EQ(Names(Class("Base")->GetInstances(/*ownOnly=*/false)), (Texts{"base", "sub", "late"}));
    EXPECT_EQ(Names(Class("Base")->GetInstances(/*ownOnly=*/true)), (Texts{"base", "late"}));
    EXPECT_FALSE(Class("Sub")->GetOneInstance(base->GetOID()));
}

TEST_F(Instances, CopiesGoByPropertyNameAndReachTheTargetWithUpdate) {
    const Instance source =
        Store(Build("From", {Field("Name", "String"), Field("N", "Integer")}), {{"Name", "s"}, {"N", "1"}});
    const Instance target = Store(Build("To", {Field("Name", "String"), Field("N", "Date"), Field("Own", "Integer")}),
                                  {{"Name", "t"}, {"Own", "9"}});
    EXPECT_FALSE(source->CanBeDropped(Class("To")));
    EXPECT_TRUE(source->CanBeDropped(schema::kLibraryFamily, schema::kSceneClass));
    // N is an Integer in the source and a Date in the target class. A matching name is not enough,
    // so the value is left NIL.
    EXPECT_EQ(Get(source->Clone(Class("To")), "N"), "NIL");

    // The result bears the OID of the target but holds the copied values apart: the target keeps
    // its name "t" until Update(). Own has no counterpart in the source and stays 9, and no second
    // instance appears.
    const Instance merged = source->Copy(target);
    EXPECT_STREQ(merged->GetOID(), target->GetOID());
    EXPECT_STREQ(target->GetName(), "t");
    EXPECT_TRUE(merged->Update());
    EXPECT_STREQ(target->GetName(), "s");
    EXPECT_EQ(Get(target, "Own"), "9");
    EXPECT_EQ(Class("To")->GetInstances(/*ownOnly=*/false)->Count(), 1);
}

TEST_F(Instances, KeepTheirValuesWhenAPropertyAddedAfterTheBuildGetsOtherLimits) {
    const auto cls = Build("Item", {});
    PropertyDefinition code = Field("Code", "String");
    PropertyDefinition price = Field("Price", "Decimal");
    const auto codeProperty = cls->AddNewProperty();
    const auto priceProperty = cls->AddNewProperty();
    ASSERT_TRUE(codeProperty->ModifyProperty(PropertyChange::All, code));
    ASSERT_TRUE(priceProperty->ModifyProperty(PropertyChange::All, price));
    const Instance first = Store(cls, {{"Code", "abcd"}, {"Price", "1.5"}});
    const Instance second = Store(cls, {{"Code", "efgh"}, {"Price", "1.5"}});

    // The stored "abcd" has four characters, so a limit of 3 is refused and one of 10 is accepted.
    // Uniqueness can be added in the same change because the two codes differ.
    code.size = 3;
    EXPECT_FAILS(codeProperty->ModifyProperty(PropertyChange::All, code), "longer than 3");
    code.size = 10;
    code.unique = true;
    EXPECT_TRUE(codeProperty->ModifyProperty(PropertyChange::All, code));
    EXPECT_EQ(Get(first, "Code"), "abcd");
    EXPECT_FAILS(Set(second, "Code", "abcd"), "unique");

    // The new scale turns 1.5 into 1.50 in the stored values. Both instances have this price, so
    // the property cannot become unique, and the refused change leaves the values alone.
    price.scale = 2;
    EXPECT_TRUE(priceProperty->ModifyProperty(PropertyChange::All, price));
    price.unique = true;
    EXPECT_FAILS(priceProperty->ModifyProperty(PropertyChange::All, price), "share a value");
    EXPECT_EQ(Get(second, "Price"), "1.50");
}

}  // namespace

TEST_F(Instances, TheFirstOfABranchAreThoseStoredFirst) {
    const auto base = Build("Base", {Field("Name", "String")});
    const auto derived = Build("Derived", {}, "Base");
    // The first entry names std::pair so that the element type can be deduced; bare braces give
    // none. The classes are mixed to tell the order of storing from an order by class.
    for (const auto& [cls, name] : {std::pair{derived, "a"}, {base, "b"}, {derived, "c"}, {base, "d"}, {base, "e"}}) {
        Store(cls, {{"Name", name}});
    }
    EXPECT_EQ(Names(base->GetFirstInstances(/*ownOnly=*/false, 3)), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Names(base->GetFirstInstances(/*ownOnly=*/true, 2)), (Texts{"b", "d"}));
    // A limit above the number of instances gives all five and is no error.
    EXPECT_EQ(base->GetFirstInstances(/*ownOnly=*/false, 9)->Count(), 5);
}
