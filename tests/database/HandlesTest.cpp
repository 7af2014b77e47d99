/*
 * Checks how handles count references, keep one pointer for one stored item, and refuse with a
 * reason when their object is disconnected or foreign. Raw addresses are compared or passed to
 * IsLiveDbObject, which tells whether an object is still alive without using it.
 */
#include "tests/database/DatabaseFixture.h"

namespace {

using Handles = DatabaseFixture;

TEST_F(Handles, CarryMarkersAndDeadAddressesWithoutTouchingThem) {
    // The only handle is a temporary, so the object is gone at the end of this statement and just
    // its address remains.
    const auto dead = reinterpret_cast<std::uintptr_t>(ByteSequence::Create().Get());
    for (const std::uintptr_t value : {std::uintptr_t{5}, kFreedMemoryPattern, std::uintptr_t{0x1234}, dead}) {
        const ODBBaseClassPtr handle(reinterpret_cast<ODBBaseClass*>(value));
        const ODBBaseClassPtr copy = handle;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.Get()), value);
        EXPECT_FALSE(copy);
        EXPECT_EQ(copy.Kind(), ObjectKind::Other);
    }
}

TEST_F(Handles, KeepAnObjectAliveUntilTheLastOneGoes) {
    SmartRef<ByteSequence> first = ByteSequence::Create();
    const void* address = first.Get();
    const auto& same = first;
    // Assigns the handle to itself through a reference. Letting go of the old object before taking
    // the new one would free it here.
    first = same;
    ODBBaseClassPtr second = first;
    first.Release();
    // The handle is already empty after Release. Counting down a second time would take away the
    // reference that second holds.
    first = nullptr;
    EXPECT_TRUE(IsLiveDbObject(address));
    second.Reset();
    EXPECT_FALSE(IsLiveDbObject(address));
}

TEST_F(Handles, AreOnePointerForOneStoredItemAndNamesStayValid) {
    const Instance scene = Store(Scenes(), {{"Name", "Old"}});
    const auto name = scene->GetPropertyInfo("Name");
    const char* oldName = scene->GetName();
    name->SetValueAsString("New");
    Scenes()->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances);

    EXPECT_TRUE(Scenes()->GetOneInstance(scene->GetOID()) == scene);
    EXPECT_TRUE(scene->GetProperties(/*inherited=*/true, kAllProperties)->Find("Name") == name);
    // The class has a Name property of its own, which is another object than that of the instance.
    EXPECT_FALSE(Scenes()->GetProperties(/*inherited=*/true, kAllProperties)->Find("Name") == name);
    EXPECT_STREQ(scene->GetName(), "New");
    // The pointer taken before the renaming must still show the old text.
    EXPECT_STREQ(oldName, "Old");
}

TEST_F(Handles, DeleteConsumesOneReferenceAlsoWhenItFails) {
    for (const bool stored : {true, false}) {
        // Detach hands over the reference without dropping it, so Delete must use it up. For the
        // unstored instance Delete returns false, yet the object has to be gone as well.
        DataInstance* instance = (stored ? Store(Scenes()) : Scenes()->NewDataInstance()).Detach();
        EXPECT_EQ(instance->Delete(), stored);
        EXPECT_FALSE(IsLiveDbObject(instance));
    }
}

TEST_F(Handles, StaySafeAfterTheDatabaseIsClosed) {
    const Instance scene = Store(Scenes(), {{"Name", "Intro"}});
    const auto name = scene->GetPropertyInfo("Name");
    // Reads the name while the database is open; the same text must still be there after it is
    // closed.
    EXPECT_STREQ(scene->GetName(), "Intro");
    const void* database = db.Get();
    Reopen();

    EXPECT_FAILS(name->SetValueAsString("Late"), "disconnected");
    EXPECT_STREQ(scene->GetName(), "Intro");
    EXPECT_STREQ(scene->GetClassName(), "Scene");
    // Handles to its objects remain, so the closed database object must stay alive behind them.
    EXPECT_TRUE(IsLiveDbObject(database));
}

TEST_F(Handles, OfAnotherDatabaseAreRefused) {
    const auto other = ObjectDatabase::Create(test::TempPath("other.vdb"));
    const Instance foreign = Store(other->GetClassData(schema::kLibraryFamily, schema::kApplicationClass));
    const Instance scene = Store(Scenes());
    EXPECT_FAILS(scene->GetPropertyInfo(schema::kOwningApplication)->SetValueAsReference(foreign), "another database");
    EXPECT_FAILS(User()->CloneClass(foreign->GetCls(), nullptr), "another database");
    EXPECT_FAILS(db->FindInstance(foreign->GetOID()), "no object");
    EXPECT_FAILS(User()->DeleteClass(nullptr), "missing");
    other->Close();
}

TEST_F(Handles, IteratorsMoveByPositionAndByKey) {
    KeyColIterator families(db->GetFamilyDataKeyedCollection());
    EXPECT_TRUE(families.Find("userCF"));
    EXPECT_TRUE(families.Next());
    EXPECT_STREQ(families.GetKey(), "varolibCF");
    EXPECT_FALSE(families.Next());
    // Keys are compared with their case. This failed search and the move out of range must leave
    // the iterator usable for the next move.
    EXPECT_FALSE(families.Find("usercf"));
    EXPECT_FALSE(families.MoveTo(5));
    EXPECT_TRUE(families.MoveTo(1));
    EXPECT_STREQ(families.Get()->GetName(), "mediaCF");
}

}  // namespace
