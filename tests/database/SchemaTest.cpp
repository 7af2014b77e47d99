/*
 * Checks how classes, their properties and their inheritance are defined, changed, built and
 * copied. Define() leaves a class unbuilt and open to changes, while Build() also makes it ready
 * for instances; several tests depend on that difference. Definitions are read back through the
 * two lookups below, which include inherited members. The rest of the tests look at what a change
 * does to values already stored and to classes that refer to the changed one.
 */
#include "tests/database/DatabaseFixture.h"

namespace {

using Schema = DatabaseFixture;

Texts AllProperties(const SmartRef<ClassData>& cls) {
    return Names(cls->GetProperties(/*inherited=*/true, kAllProperties));
}

// Gives the definition that applies to the class, which may belong to a superclass. Comparing two
// results thus shows whether both classes use the same definition.
SmartRef<PropertyInfo> Property(const SmartRef<ClassData>& cls, const char* name) {
    return cls->GetProperties(/*inherited=*/true, kAllProperties)->Find(name);
}

TEST_F(Schema, ANewDatabaseHasTheStandardClasses) {
    EXPECT_EQ(Names(db->GetFamilyDataKeyedCollection()), (Texts{"mediaCF", "systemCF", "userCF", "varolibCF"}));
    EXPECT_EQ(Names(Media("MMFile")->GetSubClasses()), (Texts{"Audio", "Image", "OleObject", "Text", "Video"}));
    EXPECT_EQ(AllProperties(Media("MidiAudio")), (Texts{"ComponentName", "MinorType", "Bitmap", "ClassBitmap"}));
    EXPECT_STREQ(Media("Image")->FindSuitableName(), "ComponentName");
    EXPECT_EQ(Property(Scenes(), schema::kSdt)->GetType(), DbType::Object);
    EXPECT_EQ(Property(Media("Video"), "Bitmap")->GetType(), DbType::MultimediaObject);
    // The inexact form folds the multimedia type into the general object type.
    EXPECT_EQ(Property(Media("Video"), "Bitmap")->GetType(/*exact=*/false), DbType::Object);
    // The list of names ends with a null pointer. The value types have classes in the system
    // family, but no instance can be made of them.
    for (auto name = ODBBaseClass::GetPrimitiveTypeStrings(); *name; ++name) {
        EXPECT_FAILS(db->GetClassData(schema::kSystemFamily, *name)->NewDataInstance(), "value types");
    }
    EXPECT_THROW(db->GetClassData(kThrowOnError, schema::kUserFamily, ""), ErrorInfo);
}

TEST_F(Schema, NamesAreNumberedCheckedAndKeptAsTheyAre) {
    // The first free name is taken, and a number is added when the plain name is in use.
    EXPECT_STREQ(User()->NewClass(), "NewClass");
    EXPECT_STREQ(User()->NewClass(), "NewClass1");
    EXPECT_FAILS(Class("NewClass1")->SetName("NewClass"), "already has");
    // One character more than the limit allows.
    EXPECT_FAILS(Class("NewClass1")->SetName(std::string(kMaxDbNameLength + 1, 'x').c_str()), "longer");
    EXPECT_FAILS(Class("NewClass1")->SetName(nullptr), "empty");

    // Quotes, a semicolon and comment marks must be stored as plain characters of the name.
    // Reading both classes after reopening shows that nothing in it was executed.
    const char* odd = "Caf\xE9\"');DROP/**/TABLE/**/class;--";
    EXPECT_TRUE(Class("NewClass1")->SetName(odd));
    Reopen();
    EXPECT_EQ(Names(User()->GetAllClasses()), (Texts{odd, "NewClass"}));
}

TEST_F(Schema, InheritanceRefusesCyclesAndPrefersTheRefinedMember) {
    const auto base = Define("Base", {Field("Size", "Integer", "1")});
    Define("Left", {Field("L", "String")}, "Base");
    const auto right = Define("Right", {}, "Base");
    const auto both = Define("Both", {}, "Left");
    // Closes a diamond: Both now reaches Base through Left and through Right.
    EXPECT_TRUE(both->AddSuperClass("Right"));
    EXPECT_FAILS(base->AddSuperClass("Both"), "itself");
    EXPECT_FAILS(base->AddSuperClass("Base"), "itself");
    EXPECT_TRUE(both->IsSubClassOf("Base"));
    EXPECT_FALSE(both->IsSubClassOf(both));

    // Left still offers the Size of Base with default 1, but the refinement in Right wins for
    // Both, although Left was its first superclass. The property is listed once.
    const auto refined = right->RefineProperty(Field("Size", "Integer", "2"), Property(base, "Size"));
    EXPECT_TRUE(refined->isRefined());
    EXPECT_EQ(AllProperties(both), (Texts{"Size", "L"}));
    EXPECT_EQ(Property(both, "Size")->defaultValue(), "2");
    // Taking the refinement back returns the definition of Base, and Both falls back to the
    // default 1.
    EXPECT_TRUE(right->UnRefineProperty(refined) == Property(base, "Size"));
    EXPECT_EQ(Property(both, "Size")->defaultValue(), "1");
}

TEST_F(Schema, BuildingTakesSuperclassesAlongAndUnbuildingSubclassesAndInstances) {
    const auto base = Define("Base", {Field("Name", "String")});
    const auto sub = Define("Sub", {}, "Base");
    EXPECT_FAILS(sub->NewDataInstance(), "must be built");
    // Building goes upwards, so Base is built as well.
    sub->BuildClass();
    EXPECT_EQ(base->isBuilt(), BuildState::Built);
    const Instance item = Store(sub);
    const Instance holder = Store(Build("Holder", {Field("Item", "userCF.Base")}), {{"Item", item->GetOID()}});

    // Unbuilding goes downwards: the subclass loses its build and its instance is deleted. The
    // holder belongs to neither class, but its reference must become NIL.
    EXPECT_TRUE(base->UnBuildClass());
    EXPECT_EQ(sub->isBuilt(), BuildState::Unbuilt);
    EXPECT_FALSE(item->ValidOID());
    EXPECT_EQ(Get(holder, "Item"), "NIL");
}

TEST_F(Schema, OnABuiltClassOnlyANewPropertyCanBeRedefined) {
    const auto cls = Build("Item", {Field("Old", "String")});
    const Instance item = Store(cls, {{"Old", "kept"}});
    // This property was part of the build, so its type is fixed.
    EXPECT_FAILS(Property(cls, "Old")->ModifyProperty(PropertyChange::All, Field("Old", "Integer")), "is built");

    const auto added = cls->AddNewProperty();
    Set(item, "NewProperty", "text");
    // Changes the name alone, and the text stays. The fields left out of the definition do not
    // count here.
    EXPECT_TRUE(added->ModifyProperty(PropertyChange::NameOnly, {.name = "Count"}));
    EXPECT_EQ(Get(item, "Count"), "text");
    // The change from String to Integer clears the value, even though the name is the same.
    EXPECT_TRUE(added->ModifyProperty(PropertyChange::All, Field("Count", "Integer")));
    EXPECT_EQ(Get(item, "Count"), "NIL");
    EXPECT_TRUE(cls->DeleteProperty(added));
    EXPECT_EQ(AllProperties(cls), Texts{"Old"});
    EXPECT_EQ(Get(item, "Old"), "kept");
}

TEST_F(Schema, DefinitionsGiveTheirValuesBackInTheFormsNotation) {
    const auto property = Define("Item", {Field("P", "String"), Field("Taken", "String")})->AddNewProperty();
    // A single text loses its outer quotes and keeps the inner ones. In a collection a comma
    // inside quotes does not separate, so {"a,b","c"d"} has two members. EMPTY and NIL must stay
    // distinct.
    const struct {
        const char *type, *given, *shown;
    } cases[] = {
        {"String", R"("say "hi"")", R"(say "hi")"},
        {"String", "NIL", "NIL"},
        {"String[]", R"({"a,b","c"d"})", R"({"a,b","c"d"})"},
        {"Integer[]", "{1, 2}", "{1,2}"},
        {"Integer[]", "EMPTY", "EMPTY"},
        {"Integer[]", "NIL", "NIL"},
        {"Boolean", R"("TRUE")", "TRUE"},
    };
    // All rows go through the same property, so each one replaces the type and default of the row
    // before.
    for (const auto& c : cases) {
        EXPECT_TRUE(property->ModifyProperty(PropertyChange::All, Field("X", c.type, c.given))) << LastError();
        EXPECT_EQ(property->defaultValue(), c.shown);
    }
    EXPECT_FAILS(property->ModifyProperty(PropertyChange::All, Field("Taken", "String")), "already is");
    EXPECT_FAILS(property->ModifyProperty(PropertyChange::All, Field("a b", "String")), "blanks");
    EXPECT_FAILS(property->ModifyProperty(PropertyChange::All, Field("X", "Nothing")), "no class");
    EXPECT_FAILS(property->ModifyProperty(PropertyChange::All, Field("X", "Integer", "x")), "integer");
    // The other property is in the same class, so its name cannot be taken over. The next one
    // comes from another class and brings its name and type along.
    EXPECT_EQ(property->ReplaceProperty(Property(Class("Item"), "Taken")), ReplaceResult::NameExists);
    EXPECT_EQ(property->ReplaceProperty(Property(Scenes(), schema::kMaps)), ReplaceResult::Done);
    EXPECT_STREQ(property->TypeClassName(), "xMap");
}

TEST_F(Schema, RemovingASuperclassDropsTheValuesThatCameWithIt) {
    Build("Base", {Field("Note", "String")});
    const auto sub = Build("Sub", {}, "Base");
    const Instance item = Store(sub, {{"Note", "stale"}});
    // Removing and adding the superclass again restores the property but not the value "stale".
    EXPECT_TRUE(sub->RemoveSuperClass("Base"));
    EXPECT_TRUE(sub->AddSuperClass("Base"));
    EXPECT_EQ(Get(item, "Note"), "NIL");
}

TEST_F(Schema, AClassThatIsMovedByCopyDeleteAndRenameIsStillTheTypeOfItsUsers) {
    Define("Parent", {});
    const auto node = Define("Node", {Field("Next", "userCF.Node")});
    node->AddNewMethod(kInstanceMethod);
    const auto user = Define("User", {Field("First", "userCF.Node")});

    // The order is the point: copy, delete the original, then rename the copy.
    const auto moved = Class(User()->CloneSubClass(node, "Parent", nullptr));
    EXPECT_TRUE(User()->DeleteClass(node));
    // Between deletion and renaming the type of First leads nowhere, so User cannot be built. Once
    // the copy is called Node, User and the copy's own Next property both find it.
    EXPECT_FAILS(user->BuildClass(), "no longer exists");
    EXPECT_TRUE(moved->SetName("Node"));
    EXPECT_TRUE(Property(user, "First")->GetClassData() == moved);
    EXPECT_TRUE(Property(moved, "Next")->GetClassData() == moved);
    EXPECT_EQ(Names(moved->GetMethods(/*inherited=*/false, kAllMethods)), Texts{"NewMethod"});
    EXPECT_FAILS(User()->DeleteClass(Class("Parent")), "subclasses");
    // The old handle still exists, but it refuses changes and does not pass them on to the new
    // Node.
    EXPECT_FAILS(node->AddNewProperty(), "deleted");
}

TEST_F(Schema, ACopyIntoAnotherFamilyCanBringItsSuperclasses) {
    // Brings Audio and MMFile along, which is why MMFile is the one top class afterwards. The
    // duplicate then joins its original below Audio and is left unbuilt.
    EXPECT_STREQ(User()->CloneClassIntoFamWithInheritance(Media("MidiAudio"), nullptr), "MidiAudio");
    EXPECT_STREQ(User()->Duplicate(Class("MidiAudio"), "Second"), "Second");
    EXPECT_FAILS(User()->Duplicate(Class("MidiAudio"), "Second"), "already has");
    EXPECT_EQ(Names(User()->GetTopClasses()), Texts{"MMFile"});
    EXPECT_EQ(Names(Class("Audio")->GetSubClasses()), (Texts{"MidiAudio", "Second"}));
    EXPECT_EQ(Class("Second")->GetMultimediaType(), MMType::Audio);
    EXPECT_EQ(Class("Second")->isBuilt(), BuildState::Unbuilt);
}

TEST_F(Schema, TheDefinitionTextEndsEveryLineWithALineFeed) {
    const auto cls = Define("Item", {Field("Tags", "String[]", R"({"a"})")});
    // The description and the source contain carriage returns, and the expected text has none.
    // Each line of the description becomes a comment, and the source is indented by eight blanks.
    cls->SetDescription("Two\r\nlines");
    cls->AddNewMethod(kClassMethod)->SetMethodSource("local a\r\nreturn a");
    EXPECT_EQ(User()->GetClassDef(cls),
              "-- Two\n-- lines\nclass userCF::Item\n    property Tags: Collection of String = {\"a\"}\n"
              "    class method NewMethod()\n        local a\n        return a\nend\n");
}

}  // namespace
