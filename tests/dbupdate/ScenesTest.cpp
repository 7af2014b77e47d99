/*
 * Copies, pastes, renames and deletes whole scenes and applications, and checks which objects they
 * take along. A scene owns its page, its maps and its content files but shares its palette, so a
 * copy needs new objects for the former and the same object for the latter. Results are compared
 * as text: one helper lists a scene's files with their content, another the names of all stored
 * objects. The failure tests take such a listing before the update and expect the same one after
 * it, and two of them also check that no reference to the fixture's objects is left over.
 */
#include "editor/dbupdate/instances/InstanceDeletion.h"
#include "editor/dbupdate/instances/InstanceRenaming.h"
#include "editor/dbupdate/instances/OwnedObjectCopies.h"
#include "editor/dbupdate/instances/SceneCopies.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "tests/database/WriteInterceptor.h"
#include "tests/dbupdate/UpdateFixture.h"
#include "tests/support/Sandbox.h"

using test::Texts;
using test::ValueOf;

namespace {

// The application Shop has the scene Intro, and Mall the scene Outro. Both scenes use the palette Common.act.
class Scenes : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        m_palette = AddFile("Common.act");
        m_shop = AddApplication("Shop");
        m_mall = AddApplication("Mall");
        m_intro = AddScene(m_shop, "Intro");
        m_outro = AddScene(m_mall, "Outro");
        // Logo.wav is added after Intro.bmp and is therefore the last content file, which tests
        // rely on when they take the back of the list. Its name does not follow the scene's, so a
        // rename of the files must leave it alone.
        OpenCollection(*m_intro, kContentProperty)->AddValueAsReference(AddFile("Logo.wav"));
    }

    SmartRef<ClassData> Library(const char* name) { return m_database->GetClassData(schema::kLibraryFamily, name); }
    // Its content is the name that it starts with.
    Instance AddFile(const std::string& name) { return AddMedia(schema::kMMFileClass, name.c_str(), name); }

    // The query file is named after the application, so that tests can see whether it follows a
    // copy or a rename: Shop gets Shop.qrs.
    Instance AddApplication(const std::string& name) {
        return test::AddInstance(Library(schema::kApplicationClass), name,
                                 {{schema::kQueries, AddFile(name + ".qrs")->GetOID()}});
    }

    // Links the scene both ways: it refers to its owning application, and the application lists it
    // among its scenes. The page and the first content file take the name of the scene, while the
    // palette is the one object that all scenes here share.
    Instance AddScene(const Instance& application, const std::string& name) {
        const Instance scene = test::AddInstance(Library(schema::kSceneClass), name,
                                                 {{schema::kSdt, AddFile(name + ".sdt")->GetOID()},
                                                  {schema::kPalette, m_palette->GetOID()},
                                                  {schema::kSdo, "0102"},
                                                  {schema::kOwningApplication, application->GetOID()}});
        OpenCollection(*scene, kContentProperty)->AddValueAsReference(AddFile(name + ".bmp"));
        OpenCollection(*scene, kMapsProperty)
            ->AddValueAsReference(test::AddInstance(Library(schema::kMapClass), "Map"));
        OpenCollection(*application, kScenesProperty)->AddValueAsReference(scene);
        return scene;
    }

    // A file object without content cannot be copied.
    void Damage(const Instance& scene) {
        const Instance empty = test::AddInstance(MediaClass(schema::kMMFileClass), "Empty.bmp");
        OpenCollection(*scene, kContentProperty)->AddValueAsReference(empty);
    }

    // "name=content" of each file that the scene refers to.
    static Texts FilesOf(const Instance& scene) {
        // The palette and the page come first, then the content in the order of its collection.
        // Expected lists depend on this order.
        std::vector<Instance> files = {ReferencedObject(*scene, schema::kPalette),
                                       ReferencedObject(*scene, schema::kSdt)};
        for (const Instance& file : InstancesIn(OpenCollection(*scene, kContentProperty))) files.push_back(file);
        Texts texts;
        for (const Instance& file : files) texts.push_back(file ? file->GetName() + ("=" + ContentOf(file)) : "NIL");
        return texts;
    }
    // What Intro's files look like once they follow a new name. With 'Second' the page reads
    // 'Second.sdt=Intro.sdt': the new name on the left, the unchanged content on the right. The
    // palette and the logo keep their names.
    static Texts IntroFilesNamed(const std::string& name) {
        return {"Common.act=Common.act", name + ".sdt=Intro.sdt", name + ".bmp=Intro.bmp", "Logo.wav=Logo.wav"};
    }
    static std::vector<Instance> ScenesOf(const Instance& application) {
        return InstancesIn(OpenCollection(*application, kScenesProperty));
    }

    // The names of all that is stored.
    Texts Everything() {
        Texts names;
        // Applications come first, then scenes, maps and files. The lists are compared in order,
        // so an expected list must follow the same sequence.
        for (const auto& cls : {Library(schema::kApplicationClass), Library(schema::kSceneClass),
                                Library(schema::kMapClass), MediaClass(schema::kMMFileClass)}) {
            std::ranges::copy(NamesOf(cls->GetInstances(/*ownOnly=*/false)), std::back_inserter(names));
        }
        return names;
    }

    Instance m_palette, m_shop, m_mall, m_intro, m_outro;
};

TEST_F(Scenes, ACopiedSceneOutlivesItsSource) {
    const auto initScene = m_intro->GetMethodInfo(schema::kInitScene);
    const std::string parameter = initScene->GetParameters()->At(1)->GetName();
    // Makes InitScene write the name of its parameter at index 1 into the description. The copy's
    // description tells later whether the method ran and with which application.
    ASSERT_TRUE(initScene->SetMethodSource(("self.Description = " + parameter + ".Name").c_str()));

    const Instance copy = CopySceneToApplication(m_mall, m_intro, "Second");
    ASSERT_TRUE(copy);
    EXPECT_EQ(FilesOf(m_intro), IntroFilesNamed("Intro"));
    // The source goes away together with what it owns before the copy is examined. Anything the
    // copy still shared with it, other than the palette, would now be missing.
    EXPECT_TRUE(DeleteDataInstance(m_intro, false, /*cascade=*/true));

    EXPECT_EQ(NamesOf(ScenesOf(m_mall)), (Texts{"Outro", "Second"}));
    EXPECT_EQ(FilesOf(copy), IntroFilesNamed("Second"));
    EXPECT_EQ(ReferencedObject(*copy, schema::kPalette), m_palette);
    EXPECT_EQ(ReferencedObject(*copy, schema::kOwningApplication), m_mall);
    EXPECT_EQ(InstancesIn(OpenCollection(*copy, kMapsProperty)).size(), 1u);
    // The source holds '0102' here, which a copy does not take over.
    EXPECT_EQ(ValueOf(copy, schema::kSdo), "NIL");
    // InitScene ran on the copy and was given the target application Mall, not Shop.
    EXPECT_EQ(ValueOf(copy, schema::kDescription), "Mall");
}

TEST_F(Scenes, ACopyTouchesNoOtherFileInOrNearTheCache) {
    const std::string cache = GetQuildoc()->GetVaroCache();
    // The first path is where a page named Intro.sdt would land in the cache. The second lies one
    // folder above, where the name '..\Logo.wav' would lead if it were used as a path.
    const Texts paths = {cache + "Intro.sdt", cache + "..\\Logo.wav"};
    for (const std::string& path : paths) ASSERT_TRUE(win::WriteWholeFile(path, "unsaved"));
    SetInstanceName(*InstancesIn(OpenCollection(*m_intro, kContentProperty)).back(), "..\\Logo.wav");

    const Instance copy = CopySceneToApplication(m_mall, m_intro, nullptr);
    ASSERT_TRUE(copy);
    // The file object keeps its odd name and its content, although the copying wrote nothing to
    // the place that the name points to.
    EXPECT_EQ(FilesOf(copy).back(), "..\\Logo.wav=Logo.wav");
    for (const std::string& path : paths) EXPECT_EQ(test::FileContent(path), "unsaved");
    // No working folder of this name remains in the cache.
    EXPECT_FALSE(win::IsFolder(cache + "copy1"));
}

TEST_F(Scenes, ACopiedApplicationHasScenesAndFilesOfItsOwn) {
    AddScene(m_shop, "Help");
    const Instance copy = CopyApplication(m_shop, "Store");
    ASSERT_TRUE(copy);
    EXPECT_EQ(NamesOf(ScenesOf(m_shop)), (Texts{"Intro", "Help"}));
    // As with the scene, the source is deleted with its content first, so that the checks below
    // see only what the copy has of its own.
    EXPECT_TRUE(DeleteDataInstance(m_shop, false, /*cascade=*/true));

    ASSERT_EQ(NamesOf(ScenesOf(copy)), (Texts{"Intro", "Help"}));
    EXPECT_EQ(FilesOf(ScenesOf(copy).front()), IntroFilesNamed("Intro"));
    // The back reference of a copied scene must lead to the new application, or the scene would be
    // tied to one that is gone.
    EXPECT_EQ(ReferencedObject(*ScenesOf(copy).back(), schema::kOwningApplication), copy);
    // The query file takes the new application's name, whereas the scenes and their files keep
    // theirs.
    EXPECT_STREQ(ReferencedObject(*copy, schema::kQueries)->GetName(), "Store.qrs");
}

TEST_F(Scenes, AFailedCopyIsReportedOnceAndLeavesEverythingAsItWas) {
    // The empty file goes to the end of the content, behind two files that can be copied, so the
    // copy fails only when part of the work may already be done.
    Damage(m_intro);
    const Texts before = Everything();
    const Texts outroFiles = FilesOf(m_outro);
    // Only the two pastes through CopyInstanceData ask a question, first the one onto the scene
    // and then the one onto the application. Both answers are set up here, ahead of the loop.
    const Question ontoScene, ontoApplication;
    const std::function<bool()> copies[] = {
        [&] { return CopySceneToApplication(m_mall, m_intro, "Second").IsLive(); },
        [&] { return CopyApplication(m_shop, "Store").IsLive(); },
        [&] { return CopyInstanceData(m_tree, m_intro, m_outro, false, /*withContent=*/true, "Second"); },
        [&] { return CopyInstanceData(m_tree, m_shop, m_mall, false, /*withContent=*/true, "Store"); },
    };
    for (const auto& copy : copies) {
        // A new box is expected in each round, one for each failed copy.
        const ErrorBox noContent;
        EXPECT_FALSE(copy());
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(FilesOf(m_outro), outroFiles);
        EXPECT_EQ(ScenesOf(m_mall), std::vector{m_outro});
    }
    // Pointers, because a list of Instance values would hold references of its own to the objects
    // being checked.
    for (Instance* held : {&m_palette, &m_shop, &m_mall, &m_intro, &m_outro}) EXPECT_FALSE(IsHeldElsewhere(*held));
}

TEST_F(Scenes, AFullDiskIsReportedAndChangesNothing) {
    const Texts before = Everything();
    const Question question;
    const std::function<bool()> updates[] = {
        [&] { return CopySceneToApplication(m_mall, m_intro, "Second").IsLive(); },
        [&] { return CopyInstanceData(m_tree, m_shop, m_mall, false, /*withContent=*/true, "Store"); },
        [&] { return SetDataInstanceName("Start", m_intro, false, /*renameFiles=*/true); },
    };
    for (const auto& update : updates) {
        const ErrorBox full;
        {
            // The interceptor picks the write numbered 1. It lives only in the inner block, so
            // that the listing below is read with normal disk access again.
            const WriteInterceptor disk([](int write) { return write == 1; });
            EXPECT_FALSE(update());
        }
        EXPECT_EQ(Everything(), before);
    }
    for (Instance* held : {&m_palette, &m_shop, &m_mall, &m_intro, &m_outro}) EXPECT_FALSE(IsHeldElsewhere(*held));
}

TEST_F(Scenes, ACloneThatIsNotReadyIsNoCopy) {
    PropertyDefinition code = test::Property("Code", "Integer");
    code.unique = true;
    // A clone of Only would have the Code 1 a second time, which the unique property forbids. The
    // clone is never completed, and both kinds of copy must return an empty result.
    const Instance unique = test::AddInstance(AddClass("Scene", {code}), "Only", {{"Code", "1"}});
    const ErrorBox scene, application;
    EXPECT_FALSE(CopySceneToApplication(m_mall, unique, "Second"));
    EXPECT_FALSE(CopyApplication(unique, "Second"));
}

TEST_F(Scenes, AnErrorInInitSceneIsThrownAndUndoesTheCopy) {
    // A script error leaves the function as an exception, unlike the failures above, which give an
    // empty result and a box. The half-made copy has to be removed all the same.
    ASSERT_TRUE(m_intro->GetMethodInfo(schema::kInitScene)->SetMethodSource("error('no')"));
    const Texts before = Everything();
    EXPECT_THROW(CopySceneToApplication(m_mall, m_intro, "Second"), ErrorInfo);
    EXPECT_EQ(Everything(), before);
}

TEST_F(Scenes, APasteOntoASceneExchangesItsContent) {
    // Holding the old page keeps its object reachable, so that it can be asked below whether it
    // still exists in the database.
    const Instance oldPage = ReferencedObject(*m_outro, schema::kSdt);
    m_tree->SelectItemByCode(m_tree->Add("Outro", m_outro, m_tree->Add("Mall", m_mall)));
    const Question question, ontoItself;
    EXPECT_TRUE(CopyInstanceData(m_tree, m_intro, m_outro, false, /*withContent=*/true, "Second"));
    EXPECT_EQ(question.Text(), "Are you sure you want to replace the selected scene 'Outro' with scene 'Intro'?");
    // Outro stays the same object in the same application. Its content now comes from Intro, with
    // files named after the text passed as the new name.
    EXPECT_EQ(FilesOf(m_outro), IntroFilesNamed("Second"));
    EXPECT_EQ(ReferencedObject(*m_outro, schema::kOwningApplication), m_mall);
    EXPECT_FALSE(oldPage->ValidateOID());

    // Here source and target are one scene. Its files have to be copied before the old ones are
    // dropped, or there would be nothing left to copy. The content still reads Intro.sdt and so on
    // after the second paste.
    EXPECT_TRUE(CopyInstanceData(m_tree, m_outro, m_outro, false, /*withContent=*/true, "Third"));
    EXPECT_EQ(FilesOf(m_outro), IntroFilesNamed("Third"));
}

TEST_F(Scenes, APasteOntoAnApplicationExchangesItsScenes) {
    const Question question;
    EXPECT_TRUE(CopyInstanceData(m_tree, m_shop, m_mall, false, /*withContent=*/true, "Store"));
    EXPECT_FALSE(m_outro->ValidateOID());
    ASSERT_EQ(NamesOf(ScenesOf(m_mall)), Texts{"Intro"});
    // The names are equal but the objects are not: Mall has a copy of Intro, and Shop keeps its
    // own.
    EXPECT_NE(ScenesOf(m_mall), ScenesOf(m_shop));
    EXPECT_EQ(ContentOf(ReferencedObject(*m_mall, schema::kQueries)), "Shop.qrs");
}

TEST_F(Scenes, ARenameTakesTheOwnedFilesAlongWhenAskedTo) {
    EXPECT_FALSE(SetDataInstanceName("", m_intro));
    // A change of case alone is accepted as a new name. Without renameFiles the files stay as they
    // were.
    EXPECT_TRUE(SetDataInstanceName("INTRO", m_intro));
    EXPECT_EQ(FilesOf(m_intro), IntroFilesNamed("Intro"));
    // The scene is called INTRO by now and its files still begin with Intro, yet they are renamed
    // to Start. Logo.wav and the shared palette are not.
    EXPECT_TRUE(SetDataInstanceName("Start", m_intro, false, /*renameFiles=*/true));
    EXPECT_EQ(FilesOf(m_intro), IntroFilesNamed("Start"));
    EXPECT_TRUE(SetDataInstanceName("Store", m_shop, false, /*renameFiles=*/true));
    EXPECT_STREQ(ReferencedObject(*m_shop, schema::kQueries)->GetName(), "Store.qrs");
}

TEST_F(Scenes, FilesKeepTheirNamesWhenTheOwnersIsNotWritten) {
    const auto cls = AddUnbuiltClass("Scene", {test::Property(schema::kSdt, MediaClass(schema::kMMFileClass))});
    PropertyDefinition name = test::Property(schema::kName, "String");
    name.unique = true;
    // The name must be made unique before the class is built, so that the second use of 'Taken'
    // below is rejected.
    ASSERT_TRUE(
        cls->GetProperties(true, kAllProperties)->Find(schema::kName)->ModifyProperty(PropertyChange::All, name));
    cls->BuildClass();
    test::AddInstance(cls, "Taken");
    const Instance page = AddFile("Mine.sdt");
    const Instance scene = test::AddInstance(cls, "Mine", {{schema::kSdt, page->GetOID()}});

    const ErrorBox taken;
    EXPECT_FALSE(SetDataInstanceName("Taken", scene, false, /*renameFiles=*/true));
    // The page would have become Taken.sdt. As the scene's own name was refused, its file must not
    // change either.
    EXPECT_STREQ(page->GetName(), "Mine.sdt");

    const auto nameless = m_family->GetClassData(m_family->NewClass());
    nameless->BuildClass();
    EXPECT_FALSE(SetDataInstanceName("Any", nameless->NewDataInstance()));
}

TEST_F(Scenes, OnlyACascadeDeletesContentAndItSparesSharedFiles) {
    // Takes Shop, Shop.qrs, Intro, its map, its page, Intro.bmp and Logo.wav. Common.act remains
    // because Outro refers to it too.
    EXPECT_TRUE(DeleteDataInstance(m_shop, false, /*cascade=*/true));
    // Without a cascade only the scene object goes, so its map, page and picture are still in the
    // list below.
    EXPECT_TRUE(DeleteDataInstance(m_outro));
    EXPECT_EQ(Everything(), (Texts{"Mall", "Map", "Common.act", "Mall.qrs", "Outro.sdt", "Outro.bmp"}));
}

}  // namespace
