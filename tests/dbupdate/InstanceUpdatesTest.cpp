#include "editor/dbupdate/instances/InstanceDeletion.h"
#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/dbupdate/instances/SceneCopies.h"
#include "tests/dbupdate/UpdateFixture.h"

using test::Property;
using test::Texts;
using test::ValueOf;

namespace {

class InstanceUpdates : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        PropertyDefinition code = Property("Code", "Integer");
        code.mandatory = true;
        m_book = AddClass("Book", {Property("Price", "Integer")});
        m_film = AddClass("Film", {Property("Price", "Integer")});
        m_coded = AddClass("Coded", {code});
        m_emma = test::AddInstance(m_book, "Emma", {{"Price", "12"}});
    }

    static Texts Stored(const SmartRef<ClassData>& cls) { return NamesOf(cls->GetInstances(/*ownOnly=*/false)); }

    SmartRef<ClassData> m_book, m_film, m_coded;
    Instance m_emma;
};

TEST_F(InstanceUpdates, OnlyACompleteInstanceIsAdded) {
    const Instance draft = m_coded->NewDataInstance();
    {
        const ErrorBox incomplete;
        EXPECT_FALSE(AddDataInstance(draft));
    }
    draft->GetPropertyInfo("Code")->SetValueAsString("7");
    EXPECT_TRUE(AddDataInstance(draft));
    EXPECT_TRUE(draft->ValidateOID());
}

TEST_F(InstanceUpdates, AQuietDuplicateIsStoredAndOpensNoWindow) {
    EXPECT_EQ(ValueOf(DuplicateDataInstance(m_tree, m_emma, false, /*quiet=*/true), "Price"), "12");
    EXPECT_EQ(Stored(m_book), (Texts{"Emma", "Emma"}));
    EXPECT_EQ(FramesNewestFirst.size(), 1u);
    EXPECT_FALSE(DuplicateDataInstance(m_tree, m_book));
}

TEST_F(InstanceUpdates, AMovedInstanceLeavesItsClassAndIsNotHeldAnyLonger) {
    EXPECT_TRUE(MoveDataInstance(m_tree, m_emma, m_film));
    EXPECT_EQ(Stored(m_book), Texts{});
    EXPECT_EQ(ValueOf(m_film->GetInstances(/*ownOnly=*/false)->At(0), "Price"), "12");

    const void* address = std::exchange(m_emma, nullptr).Get();
    EXPECT_FALSE(IsLiveDbObject(address));
}

TEST_F(InstanceUpdates, AReplacementThatCannotBeAddedGivesTheStoredInstanceBack) {
    Instance clone = m_emma->Clone(m_coded);
    {
        const ErrorBox incomplete;
        EXPECT_FALSE(ReplaceDataInstanceRecord(m_emma, clone));
    }
    EXPECT_EQ(Stored(m_book), Texts{"Emma"});
    EXPECT_EQ(ValueOf(m_emma, "Price"), "12");
    EXPECT_FALSE(IsHeldElsewhere(clone));
    EXPECT_FALSE(IsHeldElsewhere(m_emma));
}

TEST_F(InstanceUpdates, AnOverwrittenInstanceKeepsItsIdentity) {
    const Instance jaws = test::AddInstance(m_film, "Jaws");
    const Instance kim = test::AddInstance(m_book, "Kim");
    const Question replace, copy;
    EXPECT_TRUE(ReplaceDataInstance(m_tree, m_emma, jaws));
    EXPECT_EQ(replace.Text(),
              "Are you sure you want to replace the selected data Instance 'Jaws' with data instance 'Emma'?");
    EXPECT_TRUE(CopyInstanceData(m_tree, m_emma, kim));
    EXPECT_EQ(copy.Text(),
              "Are you sure you want to copy data from the selected data instance 'Emma' to data instance  'Kim'?");
    EXPECT_EQ(ValueOf(jaws, "Price"), "12");
    EXPECT_EQ(ValueOf(kim, "Price"), "12");
    EXPECT_EQ(Stored(m_film).size() + Stored(m_book).size(), 3u);
}

TEST_F(InstanceUpdates, ABitmapReplacesContentOrBecomesAnInstance) {
    const Instance photo = AddMedia(schema::kImageClass, "photo.jpg", "old");
    const win::UniqueGlobal dib = OnePixelDib();
    const Question no(IDC_CONFIRM_NO), replace, create;
    EXPECT_FALSE(ReplaceMMContentWithBitmap(dib.Get(), photo));
    EXPECT_EQ(ContentOf(photo), "old");
    EXPECT_TRUE(ReplaceMMContentWithBitmap(dib.Get(), photo));
    EXPECT_TRUE(ContentOf(photo).starts_with("BM"));
    EXPECT_EQ(ValueOf(photo, schema::kMinorType), "x-MS-bmp");

    NewInstanceFromBitmap(dib.Get(), MediaClass(schema::kImageClass));
    EXPECT_EQ(Stored(MediaClass(schema::kImageClass)).size(), 2u);
}

}  // namespace
