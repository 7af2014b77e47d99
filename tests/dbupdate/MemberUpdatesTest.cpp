#include "editor/dbupdate/definitions/DefaultDisplay.h"
#include "editor/dbupdate/definitions/MethodUpdates.h"
#include "editor/dbupdate/definitions/PropertyUpdates.h"
#include "platform/playercore/DefaultProperties.h"
#include "tests/dbupdate/UpdateFixture.h"
#include "tests/support/Controls.h"
#include "tests/support/Desktop.h"

using test::Property;
using test::Texts;

namespace {

class MemberUpdates : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        m_book = AddUnbuiltClass("Book", {Property("Pages", "Integer"), Property("Blurb", "String")});
        m_film = AddUnbuiltClass("Film", {Property("Length", "Real")});
        m_root = m_tree->Add("Book", m_book);
    }

    static SmartRef<PropertyInfo> Find(const SmartRef<ClassData>& cls, const char* name) {
        return cls->GetProperties(/*inherited=*/true, kAllProperties)->Find(name);
    }
    static Texts PropertiesOf(const SmartRef<ClassData>& cls) {
        return NamesOf(cls->GetProperties(/*inherited=*/true, kAllProperties));
    }
    static Texts MethodsOf(const SmartRef<ClassData>& cls) {
        return NamesOf(cls->GetMethods(/*inherited=*/true, kAllMethods));
    }
    static SmartRef<MethodInfo> AddMethod(const SmartRef<ClassData>& cls, const char* name, const char* source = "") {
        const auto method = cls->AddNewMethod(kInstanceMethod);
        EXPECT_TRUE(method->SetName(name) && method->SetMethodSource(source));
        return method;
    }
    static Texts DisplayedByDefault() {
        Texts names;
        for (const CDefaultProperty& entry : *GetDefaultProperties(schema::kUserFamily, "Book")) {
            if (entry.shown) names.push_back(entry.name);
        }
        return names;
    }

    Operand Folder(const SmartRef<ClassData>& cls, const ObjectList& members, ItemData code = FolderCode::MethodGroup) {
        const HTREEITEM folder = m_tree->Add("Folder", code, m_root);
        for (const ODBBaseClassPtr& member : members) m_tree->Add(member->GetName(), member, folder);
        return {cls, m_tree, folder, /*isFolder=*/true};
    }

    SmartRef<ClassData> m_book, m_film;
    HTREEITEM m_root = nullptr;
};

TEST_F(MemberUpdates, PropertiesAreDuplicatedCopiedMovedAndRenamed) {
    EXPECT_FALSE(DuplicateProperty({Find(m_book, "Pages"), m_tree}, m_film));
    EXPECT_EQ(PropertiesOf(m_book).size(), 4u) << "the copy goes to the class that the tree shows";

    const Question copy, declined(IDC_CONFIRM_NO), move;
    EXPECT_TRUE(CopyPropertiesToClass({Find(m_book, "Pages")}, m_film));
    EXPECT_FALSE(MoveProperty(Find(m_book, "Blurb"), m_film));
    EXPECT_TRUE(MoveProperty(Find(m_book, "Blurb"), m_film));
    EXPECT_FALSE(Find(m_book, "Blurb"));
    EXPECT_TRUE(RenameProperty("Plot", Find(m_film, "Blurb")));
    EXPECT_EQ(PropertiesOf(m_film), (Texts{"Name", "Length", "Pages", "Plot"}));
}

TEST_F(MemberUpdates, AReferencePropertyIsAddedOrRetargeted) {
    EXPECT_TRUE(AddRefProperty(m_film, m_book));
    EXPECT_EQ(Find(m_book, "Film")->GetClassData(), m_film);
    const auto length = Find(m_film, "Length");
    EXPECT_TRUE(ReplaceRefProperty(m_book, length));
    EXPECT_EQ(length->GetClassData(), m_book);
}

TEST_F(MemberUpdates, PropertyFoldersPairByPositionAndReportANameThatExistsOverTheActiveWindow) {
    const auto rating = test::AddProperty(m_film, Property("Rating", "Integer"));
    test::Activate(m_frame->m_hWnd);
    {
        const Question question;
        const test::ExpectedBox exists;
        EXPECT_FALSE(
            CopyPropertyInfo(Folder(m_book, {Find(m_book, "Name"), Find(m_book, "Blurb"), Find(m_book, "Pages")}),
                             Folder(m_film, {Find(m_film, "Length"), rating})));
        EXPECT_EQ(exists.Text(), "AddProperty Failed : Name already exists.");
    }
    EXPECT_EQ(::GetActiveWindow(), m_frame->m_hWnd) << "the next key goes to the window that was active";
    EXPECT_EQ(PropertiesOf(m_film), (Texts{"Name", "Length", "Blurb"}));
    EXPECT_EQ(rating->GetType(), DbType::String);
}

TEST_F(MemberUpdates, AnEmptyPropertyFolderGetsCopies) {
    const Operand empty = Folder(m_film, {});
    m_tree->Add("<No properties>", FolderCode::None, empty.item);
    const Question information, copies;
    EXPECT_TRUE(CopyPropertyInfo(Folder(m_book, {Find(m_book, "Pages"), Find(m_book, "Blurb")}), empty));
    EXPECT_EQ(copies.Text(), "Are you sure you want to copy the selected property(ies) to class 'Film'?");
    EXPECT_EQ(PropertiesOf(m_film), (Texts{"Name", "Length", "Pages", "Blurb"}));
}

TEST_F(MemberUpdates, DeletingAPropertyHeedsTheLocksAndWarnsOfABuiltClass) {
    for (bool* editable : {&ClassDefinitionsEditable, &InstanceDataEditable}) {
        const win::ScopedValue locked(*editable, false);
        EXPECT_FALSE(DeleteProperty(*m_tree, Find(m_book, "Pages")));
    }
    const Question question, warning;
    EXPECT_TRUE(DeleteProperty(*m_tree, Find(m_book, "Pages")));
    EXPECT_EQ(question.Text(), "Are you sure you want to delete the selected property?");

    m_book->BuildClass();
    EXPECT_TRUE(DeleteProperty(*m_tree, Find(m_book, "Blurb")));
    EXPECT_TRUE(warning.Text().starts_with("WARNING:  Deleting"));
    EXPECT_EQ(PropertiesOf(m_book), Texts{"Name"});
    EXPECT_EQ(m_tree->events.back(), std::pair(DbEvent::InstancesChanged, m_root));
}

TEST_F(MemberUpdates, TheDefaultDisplayFolderAndTheProjectChangeTogether) {
    OpenProject();
    const HTREEITEM folder = Folder(m_book, {Find(m_book, "Name")}, FolderCode::DefaultDisplay).item;
    const auto first = [&] { return m_tree->GetTreeCtrl().GetChildItem(folder); };
    EXPECT_TRUE(AddDefaultDisplayProperties(*m_tree, folder, Find(m_book, "Pages"), m_book));
    EXPECT_FALSE(AddDefaultDisplayProperties(*m_tree, folder, Find(m_book, "Name"), m_book));
    EXPECT_EQ(m_tree->GetSelectedItem(), first());

    EXPECT_TRUE(ReplaceDefaultDisplayProperty(*m_tree, first(), Find(m_book, "Blurb")));
    EXPECT_EQ(test::TreeTexts(m_tree->m_hWnd, folder),
              (Texts{"Blurb - systemCF::String", "Pages - systemCF::Integer"}));
    EXPECT_EQ(DisplayedByDefault(), (Texts{"Blurb", "Pages"}));

    m_tree->SelectItemByCode(first());
    const Question question;
    EXPECT_TRUE(DeleteProperty(*m_tree, Find(m_book, "Blurb")));
    EXPECT_TRUE(Find(m_book, "Blurb"));

    const test::ExpectedBox last;
    EXPECT_FALSE(RemoveDefaultDisplayProperty(*m_tree, first()));
    EXPECT_EQ(last.Text(), "Cannot delete the last/only default visible property.");
    EXPECT_EQ(DisplayedByDefault(), Texts{"Pages"});
}

TEST_F(MemberUpdates, AFolderOfAnotherClassChoosesDefaultDisplayPropertiesByName) {
    OpenProject();
    const Operand target = Folder(m_book, {Find(m_book, "Pages")}, FolderCode::DefaultDisplay);
    ReplaceProperty({Find(m_film, "Name")}, target);

    const Question question;
    ReplaceProperty(Folder(m_film, {Find(m_film, "Length"), Find(m_film, "Name")}), target);
    EXPECT_EQ(DisplayedByDefault(), (Texts{"Pages", "Name"}));
}

TEST_F(MemberUpdates, MethodsAreCreatedCopiedMovedRenamedAndDeleted) {
    EXPECT_TRUE(NewMethod(m_book));
    const auto read = AddMethod(m_book, "Read");
    const Question copy, move, remove;
    EXPECT_TRUE(CopyMethodsToClass(Folder(m_book, {read}), m_film));
    EXPECT_FALSE(RenameMethod("", read));
    EXPECT_TRUE(RenameMethod("Skim", read));
    EXPECT_TRUE(MoveMethod(read, m_film));
    EXPECT_EQ(MethodsOf(m_book), Texts{"NewMethod"});
    EXPECT_TRUE(DeleteMethod(m_film->GetMethods(/*inherited=*/true, kAllMethods)->Find("Read")));
    EXPECT_EQ(MethodsOf(m_film), Texts{"Skim"});
}

TEST_F(MemberUpdates, MethodFoldersPairByName) {
    const auto play = AddMethod(m_film, "Play", "return 1");
    const auto sell = AddMethod(m_film, "Sell", "return 2");
    const Operand target = Folder(m_film, {play, sell});
    const Question matching, strange;
    EXPECT_TRUE(CopyMethodInfo(Folder(m_book, {AddMethod(m_book, "Sell", "return 3")}), target));
    EXPECT_STREQ(play->GetMethodSource(), "return 1");
    EXPECT_STREQ(sell->GetMethodSource(), "return 3");

    const test::ExpectedBox none;
    EXPECT_TRUE(CopyMethodInfo({AddMethod(m_book, "play")}, target));
    EXPECT_EQ(none.Text(), "There are no matched methods to copy the information over.");
}

}  // namespace
