#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "tests/dbupdate/UpdateFixture.h"

using test::Property;
using test::Texts;

namespace {

class ClassUpdates : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        m_shape = AddUnbuiltClass("Shape");
        m_oval = AddUnbuiltClass("Oval", {}, "Shape");
        m_rect = AddUnbuiltClass("Rect", {Property("Width", "Integer")});
        m_ovalItem = m_tree->Add("Oval", m_oval, m_tree->Add("Shape", m_shape));
    }

    Texts Classes() { return NamesOf(m_family->GetAllClasses()); }
    Texts SuperClassesOf(const char* name) { return NamesOf(m_family->GetClassData(name)->GetSuperClasses()); }

    SmartRef<ClassData> m_shape, m_oval, m_rect;
    HTREEITEM m_ovalItem = nullptr;
};

TEST_F(ClassUpdates, NewAndDuplicatedClassesAreNamedAndPlaced) {
    EXPECT_EQ(NewSubClass(m_family, nullptr)->GetSuperClasses()->Count(), 0);
    EXPECT_TRUE(NewSubClass(m_family, m_rect)->IsSubClassOf(m_rect));
    EXPECT_TRUE(DuplicateClass(m_oval, m_family));
    EXPECT_EQ(SuperClassesOf("Oval_1"), Texts{"Shape"});

    const ErrorBox nameTaken;
    EXPECT_FALSE(DuplicateClass(m_oval, m_family));
}

TEST_F(ClassUpdates, ACopyWithInheritanceBringsTheSuperclassesToAnotherFamilyOnly) {
    EXPECT_FALSE(CopyClassToFamily(m_oval, m_family, /*withInheritance=*/true));

    const auto library = m_database->GetFamilyData(schema::kLibraryFamily);
    const Question question;
    EXPECT_TRUE(CopyClassToFamily(m_oval, library, /*withInheritance=*/true));
    EXPECT_EQ(question.Text(),
              "Are you sure you want to copy the selected class with inheritance to class family 'varolibCF'?");
    EXPECT_TRUE(library->GetClassData("Oval")->IsSubClassOf(library->GetClassData("Shape")));
}

TEST_F(ClassUpdates, ACopiedDefinitionTakesThePlaceOfTheTarget) {
    const Question question;
    EXPECT_TRUE(CopyClassDefinition(m_tree, m_ovalItem, m_rect, m_oval, m_family));
    EXPECT_EQ(Classes(), (Texts{"Rect", "Rect_1", "Shape"}));
    EXPECT_EQ(SuperClassesOf("Rect_1"), Texts{"Shape"});
}

TEST_F(ClassUpdates, AReplacementKeepsItsOwnName) {
    const Question question;
    EXPECT_TRUE(ReplaceClass(nullptr, nullptr, m_database->GetClassData(schema::kLibraryFamily, schema::kMapClass),
                             m_rect, m_family));
    EXPECT_EQ(question.Text(), "Are you sure you want to replace the selected class 'Rect' with class 'xMap'?");
    EXPECT_EQ(Classes(), (Texts{"Oval", "Shape", "xMap"}));
}

TEST_F(ClassUpdates, AFailedCloneGivesTheTargetBack) {
    AddUnbuiltClass("Rect_1");
    m_oval->BuildClass();
    Instance egg = test::AddInstance(m_oval, "Egg");
    m_tree->events.clear();
    for (const auto replace : {CopyClassDefinition, ReplaceClass}) {
        const Question question;
        const ErrorBox nameTaken;
        EXPECT_FALSE(replace(m_tree, m_ovalItem, m_rect, m_oval, m_family, /*callerHoldsBlock=*/false));
        EXPECT_EQ(Classes(), (Texts{"Oval", "Rect", "Rect_1", "Shape"}));
        EXPECT_TRUE(egg->ValidateOID());
        EXPECT_TRUE(m_tree->events.empty());
    }
    EXPECT_FALSE(IsHeldElsewhere(m_rect));
    EXPECT_FALSE(IsHeldElsewhere(egg));
}

TEST_F(ClassUpdates, AMovedClassKeepsItsNameAndAFailedMoveLeavesNoClone) {
    const Question down, up, refused;
    EXPECT_TRUE(MoveClassToSubclass(m_rect, m_shape, m_family));
    EXPECT_EQ(SuperClassesOf("Rect"), Texts{"Shape"});
    EXPECT_TRUE(MoveClassInFamily(m_oval, m_family));
    EXPECT_EQ(SuperClassesOf("Oval"), Texts{});

    const ErrorBox hasSubclasses;
    EXPECT_FALSE(MoveClassToSubclass(m_shape, m_family->GetClassData("Oval"), m_family));
    EXPECT_EQ(Classes(), (Texts{"Oval", "Rect", "Shape"}));
}

TEST_F(ClassUpdates, BuildingDecidesWhatElseIsAllowed) {
    EXPECT_FALSE(CompileClass(m_rect));
    EXPECT_FALSE(UnbuildClass(m_rect));
    EXPECT_TRUE(BuildClass(m_rect));
    EXPECT_FALSE(BuildClass(m_rect));
    EXPECT_FALSE(CountClassInstances(m_rect));
    test::AddInstance(m_rect, "Door");
    EXPECT_TRUE(CountClassInstances(m_rect));

    const test::ExpectedBox report, built, blank;
    EXPECT_TRUE(CompileClass(m_rect));
    EXPECT_TRUE(report.Text().starts_with("Info: - "));
    RenameClass("Box", m_rect);
    EXPECT_EQ(built.Text(), "No update on a built class is allowed.");

    const Question unbuild;
    EXPECT_TRUE(UnbuildClass(m_rect));
    RenameClass("A box", m_rect);
    EXPECT_EQ(blank.Text(), "Space characters cannot be part of the object name.");
    EXPECT_STREQ(m_rect->GetName(), "Rect");
    RenameClass("Box", m_rect);
    EXPECT_STREQ(m_rect->GetName(), "Box");
}

TEST_F(ClassUpdates, DeletingABuiltClassGetsAWarning) {
    m_rect->BuildClass();
    const Question warning(IDC_CONFIRM_NO), question;
    EXPECT_FALSE(DeleteClass(m_rect));
    EXPECT_EQ(warning.Text(), "WARNING: Are you sure you want to delete the selected built class 'Rect'?");
    EXPECT_TRUE(DeleteClass(m_oval));
    EXPECT_EQ(question.Text(), "Are you sure you want to delete the selected class?");
    EXPECT_EQ(Classes(), (Texts{"Rect", "Shape"}));
}

TEST_F(ClassUpdates, SuperclassesAreAddedAndRemoved) {
    const auto round = m_family->GetClassData(m_family->NewClass());
    round->SetName("Round");
    const Question add, remove;
    EXPECT_TRUE(AddSuperClass(m_tree, round, m_oval));
    EXPECT_EQ(SuperClassesOf("Oval").size(), 2u);

    m_tree->SelectItemByCode(m_tree->Add("Shape", m_shape, m_ovalItem));
    EXPECT_TRUE(RemoveSuperClass(*m_tree, m_shape));
    EXPECT_EQ(SuperClassesOf("Oval"), Texts{"Round"});
}

}  // namespace
