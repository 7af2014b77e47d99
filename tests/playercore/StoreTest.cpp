/*
 * Checks how scenes, their files and the application's settings travel between the cache folder
 * and the object database. Many tests edit the open scene, save it, empty the cache and open the
 * scene again, so that what is shown then must come from the database. Others alter the database,
 * the cache files or the registry setting directly and look at what is refused or left alone. The
 * steps within a test depend on their order: a source is deleted or changed after the save that
 * should have captured it.
 */
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "platform/playercore/PreCache.h"
#include "platform/playercore/QueryIterator.h"
#include "platform/playercore/Refresh.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/playercore/binding/BoundPictures.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/playercore/store/StoredScene.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/playercore/CoreFixture.h"
#include "tests/support/UserFolders.h"

namespace {

// Copies the characters without a terminating zero, so BytesOf("x") is a single byte.
win::Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Adds views of the cache folder and of the scene's stored content to the core fixture, so that a
// test can compare them before and after a step.
class StoreTest : public CoreTest {
protected:
    // Changes the database file as another program would, behind the open connection's back.
    void RewriteFile(const std::string& sql) {
        // A failed ASSERT returns from this helper alone and the test goes on. Objects that the
        // open connection has loaded may still hold the old values afterwards, so callers
        // invalidate them before they read again.
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(m_database->GetPath().c_str(), &file), SQLITE_OK);
        // sqlite3_exec runs all statements of the string in turn, which lets a caller pass several
        // updates separated by semicolons.
        EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    }

    // The cache's files with their content.
    std::map<std::string, std::optional<win::Bytes>> CachedFiles() const {
        // Comparing two of these maps shows a file that was added, removed or changed in content;
        // names alone would miss the last.
        std::map<std::string, std::optional<win::Bytes>> files;
        for (const std::string& name : win::ListFiles(Doc().GetVaroCache())) {
            files[name] = win::ReadWholeFile(CachePath(name));
        }
        return files;
    }

    // Leaves out "~default.bmp" and sorts the rest, so a test can compare with a fixed list
    // whatever order the database returns the members in.
    test::Texts ContentNames() const {
        test::Texts names;
        for (const Instance& file : core::MembersOf(m_scene, schema::kSceneContent)) names.push_back(file->GetName());
        std::erase(names, "~default.bmp");
        std::ranges::sort(names);
        return names;
    }

    // Gives the button one file and leaves the other four content arguments empty. The result has
    // to be checked by the caller, since a button without its picture would make the later checks
    // meaningless.
    static bool SetUpBitmap(const KFObject& button, const std::string& file) {
        return Doc().GetAppProp()->SetButtonContent(button.Id(), file.c_str(), "", "", "", "");
    }
};

// Two kinds of pictures are told apart here. The button's own file is stored with the scene, while
// the lamp's price and photo are bound to the database and must be fetched again on opening.
TEST_F(StoreTest, ASceneComesBackIntoAnEmptyCacheWithTodaysValues) {
    ShowByDefault({"Price", "Photo"});
    Drop(m_lamp);
    const std::string face = WriteBitmap("face.bmp", kGreen);
    ASSERT_TRUE(SetUpBitmap(*DropWidget("Button"), face));
    Save();
    Close();
    // The cache is emptied and the bitmap deleted after the save, so the green button can come
    // from the stored copy alone.
    EmptyCache();
    DeleteFileA(face.c_str());
    // Price and photo change while the scene is closed. The page as saved still has the old
    // values, so "15" and blue prove that opening fetched them anew.
    Set(m_lamp, "Price", "15");
    ASSERT_TRUE(Referenced(m_lamp, "Photo")->ReplaceMMContent(WriteBitmap("new.bmp", kBlue).c_str()));

    Open(m_scene);
    EXPECT_EQ(TextOf("Quillon_Price"), "15");
    EXPECT_BECOMES(ColourOf(Object("Quillon_Photo")), kBlue);
    EXPECT_BECOMES(ColourOf(Object("Quillon2")), kGreen);
    // The lamp's photo is absent from the list: a bound picture belongs to its own object and is
    // not stored a second time with the scene.
    EXPECT_EQ(ContentNames(), (test::Texts{"~bindings", "~face.bmp"}));
    // Bringing the bound values up to date while opening is not an edit, so neither flag may be
    // set by it.
    EXPECT_FALSE(Scene().IsSceneDirty());
    EXPECT_FALSE(Project().IsProjectDirty());
}

TEST_F(StoreTest, ASourceThatIsGoneLeavesWhatWasSaved) {
    Drop(m_desk->GetPropertyInfo("Price"));
    // The text was filled with "90" when it was dropped. With the desk erased there is nothing
    // left to fetch, and the saved text has to stay instead of being blanked.
    ASSERT_TRUE(m_desk->Erase());
    SaveAndReopenWithEmptyCache();
    EXPECT_EQ(TextOf("Quillon"), "90");
}

TEST_F(StoreTest, TheStorageOptionDecidesWhetherAPictureIsWrittenAgain) {
    const Instance photo = Referenced(m_lamp, "Photo");
    // The order of the cases matters. The first writes the red picture, the second finds it
    // already written by this process and keeps it, and the third writes again and shows blue.
    // With the last case first, the others would find a blue picture.
    const struct {
        StorageOption storage;
        COLORREF shown;
    } cases[] = {{kStorageWhenMissing, kRed}, {kStorageOncePerProcess, kRed}, {kStorageEachTime, kBlue}};
    for (const auto& c : cases) {
        SetDefaultPropertyForCache(Definition("Photo"), "Product", c.storage);
        const KFGraphical& picture = *Drop(m_lamp->GetPropertyInfo("Photo"), {100 * c.storage, 20});
        EXPECT_BECOMES(ColourOf(picture), c.shown);
        // The photo is replaced after the check, so the first case still meets red. From then on
        // the database holds blue while the cached picture is red, and the colour shown tells
        // whether it was written again.
        ASSERT_TRUE(photo->ReplaceMMContent(WriteBitmap("new.bmp", kBlue).c_str()));
    }
}

TEST_F(StoreTest, FilesOfOneNameStayApartAndUnusedOnesAreDropped) {
    ASSERT_TRUE(SetUpBitmap(*DropWidget("Button", {20, 20}), WriteBitmap("a\\up.bmp", kRed)));
    ASSERT_TRUE(SetUpBitmap(*DropWidget("Button", {200, 20}), WriteBitmap("b\\up.bmp", kBlue)));
    Save();
    // Both source folders go before the second save, which therefore has to keep the content
    // already stored instead of looking for the files where they came from.
    win::RemoveFolder(test::TempPath("a"));
    win::RemoveFolder(test::TempPath("b"));
    SaveAndReopenWithEmptyCache();
    EXPECT_BECOMES(ColourOf(Object("Quillon")), kRed);
    EXPECT_BECOMES(ColourOf(Object("Quillon2")), kBlue);

    const auto files = m_database->GetClassData(schema::kMediaFamily, schema::kMMFileClass);
    // Counted before the button loses its picture, so that the last check can show that the file
    // object itself is deleted and not just its reference from the scene.
    const int before = files->GetInstances(/*ownOnly=*/true)->Count();
    ASSERT_TRUE(Doc().GetAppProp()->RemoveButtonContent(Object("Quillon2").Id()));
    Save();
    EXPECT_EQ(ContentNames(), (test::Texts{"~bindings", "~up.bmp"}));
    EXPECT_EQ(files->GetInstances(/*ownOnly=*/true)->Count(), before - 1);
}

TEST_F(StoreTest, ATableFromTheDatabaseGetsNoOutsideFileUploaded) {
    const std::string secret = test::TempPath("secret.bmp");
    // The path is set while no such file exists, so the first save has nothing to take up. After
    // reopening, the path is one that the database supplied and the user did not choose in this
    // session.
    DropWidget("Picture")->SetContentFile(prop::kContentId, secret);
    SaveAndReopenWithEmptyCache();
    // The file appears after the scene has come back. If the next save followed the path, the
    // bitmap would be listed beside "~bindings".
    WriteBitmap("secret.bmp", kRed);
    Save();
    EXPECT_EQ(ContentNames(), test::Texts{"~bindings"});
}

TEST_F(StoreTest, AFileThatATableNamesByARelativePathIsNeverUploadedFromTheCurrentFolder) {
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // Restores the current folder even when an ASSERT leaves the test early. The folder belongs to
    // the whole process, so later tests would otherwise run in the wrong place.
    const win::ScopeExit restore([&] { SetCurrentDirectoryA(before); });
    WriteBitmap("current\\up.bmp", kRed);
    ASSERT_TRUE(win::MakeFolders(test::TempPath("current\\sub")));
    SetCurrentDirectoryA(test::TempPath("current\\sub").c_str());
    DropWidget("Picture")->SetContentFile(prop::kContentId, "..\\up.bmp");
    Save();
    EXPECT_EQ(ContentNames(), test::Texts{"~bindings"});
}

TEST_F(StoreTest, NamesFromTheDatabaseReachOnlyHarmlessFilesInTheCache) {
    // Starting from an empty cache makes the listing below show what GetSceneFromDB writes.
    Close();
    EmptyCache();
    // One name climbs out of the cache folder, two are program files and one is the page of
    // another scene. Of the four, just the bitmap is written, with its backslash turned into an
    // underscore: "~..\out.bmp" becomes ".._out.bmp".
    for (const char* name : {"~..\\out.bmp", "~VaroPlay.exe", "~ZTKV7PLY.dll", "~Other.sdt"}) {
        m_scene->GetPropertyInfo(schema::kSceneContent)
            ->AddValueAsReference(kThrowOnError, core::NewFileObject(m_database, name, BytesOf("x")));
    }
    // The scene's own name is treated the same way, which gives the page ".._Front.sdt" inside the
    // cache.
    Set(m_scene, schema::kName, "..\\Front");
    ASSERT_TRUE(Util().GetSceneFromDB(m_database, m_scene->GetOID()));
    test::Texts files = win::ListFiles(Doc().GetVaroCache());
    // std::erase does nothing when the name is absent, so the test holds whether or not these two
    // files are written.
    std::erase(files, "default.bmp");
    std::erase(files, ".._Front.got");
    EXPECT_EQ(files, (test::Texts{".._Front.sdt", ".._out.bmp"}));
}

TEST_F(StoreTest, ANameThatTheCodePageLacksReachesNoFileOfAnotherScene) {
    // "\u0141ukasz", as another machine stored it, beside its look-alike and the name that its question mark would
    // make.
    const Instance other = NewScene("Xukasz");
    std::vector<Instance> neighbours;
    for (const char* name : {"Lukasz", "_ukasz"}) neighbours.push_back(NewScene(name));
    // Each file contains its own name. If one scene's picture were written over another's, the
    // content would differ even though the list of files stayed the same.
    for (const Instance& scene : {other, neighbours[0], neighbours[1]}) {
        const std::string name = '~' + std::string(scene->GetName()) + ".bmp";
        scene->GetPropertyInfo(schema::kSceneContent)
            ->AddValueAsReference(kThrowOnError, core::NewFileObject(m_database, name, BytesOf(name)));
    }
    Close();
    EmptyCache();
    // Fetches the two neighbours first, so that their pages and pictures lie in the cache where a
    // mistaken name could reach them.
    for (const Instance& scene : neighbours) {
        ASSERT_TRUE(Util().GetSceneFromDB(m_database, scene->GetOID()));
        Util().GetSceneContent(scene);
    }
    // The bytes C5 81 are the letter in UTF-8. They are written straight into the file because a
    // string in this code page cannot carry the letter; "Xukasz" merely marks the rows to change.
    RewriteFile(
        "UPDATE value SET value = '\xC5\x81ukasz' WHERE value = 'Xukasz';"
        "UPDATE value SET value = '~\xC5\x81ukasz.bmp' WHERE value = '~Xukasz.bmp'");
    // Drops what the connection has loaded, so that the next read sees the rewritten rows. The
    // letter then comes back as a question mark.
    ASSERT_TRUE(other->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances));
    EXPECT_STREQ(other->GetName(), "?ukasz");
    const auto before = CachedFiles();
    for (const char* file : {"Lukasz.sdt", "Lukasz.bmp", "_ukasz.sdt", "_ukasz.bmp"})
        ASSERT_TRUE(before.contains(file));

    // Turns the outcome into text. A fetch that throws nothing yields "fetched", which fails the
    // check below with a readable message instead of ending the test.
    const auto refusal = [](const auto& fetch) -> std::string {
        try {
            fetch();
        } catch (const ErrorInfo& error) {
            return error.what();
        }
        return "fetched";
    };
    for (const std::string& text : {refusal([&] { Util().GetSceneFromDB(m_database, other->GetOID()); }),
                                    refusal([&] { Util().GetSceneContent(other); })}) {
        EXPECT_TRUE(Contains(text, "?ukasz.bmp could not be written: its name has letters")) << text;
    }
    // In a Windows file search a question mark matches any one character, so "?ukasz" used as a
    // pattern would also match "Lukasz" and "_ukasz". The comparison shows that the neighbours'
    // files survive the cleaning.
    Util().CleanFiles(other->GetName(), nullptr);
    EXPECT_EQ(CachedFiles(), before);
}

TEST_F(StoreTest, ASharedFileObjectIsNeverOverwritten) {
    // The palette object is named "Common.act" and not after the scene, as one that several scenes
    // refer to would be.
    const Instance shared = core::NewFileObject(m_database, "Common.act", win::Bytes(768, 1));
    m_scene->GetPropertyInfo(schema::kPalette)->SetValueAsReference(kThrowOnError, shared);
    Open(m_scene);
    const Instance page = Referenced(m_scene, schema::kSdt);
    Save();
    // Saving a palette that has not changed keeps the reference, and no copy under the scene's
    // name is made.
    EXPECT_TRUE(Referenced(m_scene, schema::kPalette) == shared);

    // Now the cached palette differs from the stored one. Writing it into the shared object would
    // change it for whoever else refers to it, so the scene gets a new object "Front.act" and the
    // shared one keeps its bytes of 1.
    win::WriteWholeFile(CachePath("Front.act"), win::Bytes(768, 2));
    DropWidget("Text");
    Save();
    EXPECT_STREQ(Referenced(m_scene, schema::kPalette)->GetName(), "Front.act");
    EXPECT_EQ(core::ContentOf(shared), win::Bytes(768, 1));
    // The page is the contrast: that object is the scene's own, so its new content goes into the
    // same object and the reference stays.
    EXPECT_TRUE(Referenced(m_scene, schema::kSdt) == page);
}

TEST_F(StoreTest, ASceneThatWasRenamedWhileOpenIsSavedAndFetchedUnderItsNewName) {
    Drop(m_desk);
    // The names change while the cache still holds files made under the old ones. Reopening from
    // an empty cache works if the save stores under the very names that the fetch asks for, for
    // the scene as for the application's queries.
    Set(m_scene, schema::kName, "Entrance");
    Set(m_application, schema::kName, "Market");
    AddQuery("Dear", "Price > 50");
    SaveAndReopenWithEmptyCache();
    EXPECT_EQ(Scene().GetSceneName(), "Entrance");
    EXPECT_EQ(TextOf("Quillon"), "Desk");
    EXPECT_EQ(Project().GetQueryManager()->GetQueryCount(), 1);
}

TEST_F(StoreTest, TheApplicationKeepsItsQueriesDisplayPropertiesPaletteAndWebPage) {
    AddQuery("Dear", "Price > 50");
    // One number carries both settings, added together. After reopening, GetCacheType takes each
    // part out again with its own selector.
    SetDefaultPropertyForCache(Definition("Photo"), "Product", kStorageOncePerProcess + kPreCacheSelector);
    SetDefaultPropertyForWidget(Definition("Price"), "Product", {"Button", plugin::kButton}, "");
    ShowByDefault({"Name", "Price"});
    // The pointer is kept while the defaults are replaced. Its list must stay readable and
    // unchanged, because a caller may still be walking through it.
    const DefaultPropertyList* earlier = GetDefaultProperties(schema::kUserFamily, "Product");
    ShowByDefault({"Price", "Tags"});
    EXPECT_EQ(earlier->at(0).name, "Name");
    win::WriteWholeFile(CachePath("Win256.act"), win::Bytes(768, 9));
    win::WriteWholeFile(CachePath("Shop.htm"), std::string_view("<p>Welcome</p>"));
    SaveAndReopenWithEmptyCache();

    EXPECT_NE(Project().GetQueryManager()->GetQueryIDOf("Dear"), 0u);
    EXPECT_EQ(test::FileContent(CachePath("Shop.htm")), "<p>Welcome</p>");
    PALETTEENTRY colour = {};
    // The palette file is filled with the byte 9, so the red part is 9 whichever entry is read.
    GetPaletteEntries(Screen().CurrentPalette(), 100, 1, &colour);
    EXPECT_EQ(colour.peRed, 9);

    const DefaultPropertyList* list = GetDefaultProperties(schema::kUserFamily, "Product");
    ASSERT_TRUE(list);
    test::Texts entries;
    for (const CDefaultProperty& entry : *list) entries.push_back(entry.name + (entry.shown ? "" : " (not shown)"));
    // Shown properties come first, in the order last given. "Name" was shown before and "Photo"
    // has just a cache setting; both stay in the list as not shown, so that their settings are not
    // lost.
    EXPECT_EQ(entries, (test::Texts{"Price", "Tags", "Name (not shown)", "Photo (not shown)"}));
    EXPECT_EQ(list->back().GetCacheType(kStorageSelector), kStorageOncePerProcess);
    EXPECT_EQ(list->back().GetCacheType(kPreCacheSelector), 1);
    EXPECT_TRUE(IsWidgetInList(Definition("Price"), "Product", plugin::kButton));
    EXPECT_FALSE(IsWidgetInList(Definition("Price"), "Product", plugin::kText));

    // An empty list hides the properties but does not remove them: the list still has a first
    // entry.
    SetDefaultProperties({}, "Product");
    EXPECT_FALSE(GetDefaultProperties(schema::kUserFamily, "Product")->front().shown);
}

TEST_F(StoreTest, ASceneNamedLikeTheApplicationsPaletteLeavesThatPaletteAlone) {
    const Instance front = m_scene;
    const Instance win256 = NewScene("Win256");
    Open(front);
    const win::Bytes palette(768, 9);
    // The application's palette and a palette of the scene "Win256" would have the same file name,
    // so opening or saving that scene could overwrite the one or store it as the other.
    win::WriteWholeFile(CachePath("Win256.act"), palette);
    Save();

    Open(win256);
    EXPECT_EQ(win::ReadWholeFile(CachePath("Win256.act")), palette);
    Save();
    // The file in the cache might be right by chance. Fetching it into an empty cache checks the
    // copy in the database too.
    Open(front);
    Close();
    EmptyCache();
    Open(front);
    EXPECT_EQ(win::ReadWholeFile(CachePath("Win256.act")), palette);
    // The scene has no palette object, which shows that the application's file was not taken for
    // its own.
    EXPECT_FALSE(Referenced(win256, schema::kPalette).IsLive());
}

TEST_F(StoreTest, ChangesThatHaveNotReachedTheDatabaseCountAsUnsaved) {
    const std::function<void()> changes[] = {
        [] { AddQuery("All", ""); },
        [this] { ShowByDefault({"Name"}); },
        [] { win::WriteWholeFile(CachePath("Shop.htm"), std::string_view("edited")); },
        [] { Doc().SetSize(500, 400); },
        [] {
            // DTSaveScene writes the page without storing it in the database, so the scene must
            // still count as unsaved afterwards.
            DropWidget("Text");
            DTSaveScene(nullptr);
        },
    };
    for (const auto& change : changes) {
        // The loop variable refers to the array element itself, so the subtraction gives its index
        // and a failure names the change, from 0 to 4.
        SCOPED_TRACE(&change - changes);
        EXPECT_FALSE(Project().IsProjectDirty() || Scene().IsSceneDirty());
        change();
        EXPECT_TRUE(Project().IsProjectDirty() || Scene().IsSceneDirty());
        // Saving brings both flags back to clean, which the first check of the next round relies
        // on.
        Save();
    }
}

TEST_F(StoreTest, AnotherPageOnTheStageIsNotSavedAsTheScene) {
    // Puts a different page on the stage while the project still has its scene open. Saving to the
    // scene's path now would overwrite that scene with the other page, so SaveScene has to return
    // false.
    ASSERT_TRUE(DTNewScene(test::TempPath("Other.sdt").c_str()));
    EXPECT_FALSE(Project().SaveScene(Scene().PagePath().c_str()));
}

TEST_F(StoreTest, DamagedFilesAreRefusedAndChangeNothing) {
    // The address is remembered to show that a failed NewProject leaves the current project in
    // place instead of replacing it with a half-read one.
    const CProject* project = &Project();
    // The length of 16 is given because the text contains zero bytes. Without it the view would
    // end at the first of them, after nine characters.
    win::WriteWholeFile(CachePath("Broken.qrs"), std::string_view("VAROFILE\1\0\0\0\xFF\xFF\xFF\x7F", 16));
    win::WriteWholeFile(CachePath("Torn.ini"), std::string_view("[Varo]\r\nDisplayProperty=a|b"));
    for (const char* name : {"Broken", "Torn"}) {
        // Each refusal gets its own box, so the text that is checked belongs to the file of this
        // round.
        const test::ExpectedBox box;
        EXPECT_FALSE(Doc().NewProject(name, "1:1"));
        EXPECT_TRUE(Contains(box.Text(), "damaged")) << box.Text();
    }
    win::WriteWholeFile(CachePath("Bad.sdt"), std::string_view("no page"));
    EXPECT_FALSE(Project().OpenScene(CachePath("Bad.sdt").c_str(), "1:1"));
    EXPECT_EQ(&Project(), project);
    EXPECT_EQ(Scene().GetSceneName(), "Front");
}

TEST_F(StoreTest, AFailingStoreKeepsEveryOldFile) {
    const auto storedPage = core::StoredFile(m_scene, schema::kSdt);
    DropWidget("Text");
    // The changed page is now in the cache but not yet in the database, so there is something new
    // that a partial store could write.
    ASSERT_TRUE(Project().SaveScene(Scene().PagePath().c_str()));
    // The handle stays open with no sharing, so Windows refuses other attempts to open the palette
    // until the end of the test.
    const win::UniqueHandle lockedPalette =
        win::OwnFile(CreateFileA(CachePath("Front.act").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    EXPECT_THROW(Util().SaveSceneToDB(m_database, m_scene->GetOID()), ErrorInfo);
    // The page could have been stored, but it still has its old content: one file that cannot be
    // read holds back the whole store.
    EXPECT_EQ(core::StoredFile(m_scene, schema::kSdt), storedPage);
}

TEST_F(StoreTest, AStoredSceneCanBeReadWithoutOpeningIt) {
    DropQuery(AddQuery("Dear", "Price > 50"));
    Save();
    const Instance front = m_scene;
    NewScene("Back");
    // The query is deleted from the open project while the database still has it. Finding it after
    // JustOpenScene therefore shows that the stored queries were read along with the scene.
    Project().GetQueryManager()->DeleteQuery(Project().GetQueryManager()->GetQueryIDOf("Dear"));

    ASSERT_TRUE(Util().JustOpenScene(m_application, front));
    std::string query;
    EXPECT_TRUE(QueryIterator(&Scene()).First(&query));
    EXPECT_NE(Project().GetQueryManager()->GetQueryIDOf(query.c_str()), 0u);
    EXPECT_TRUE(Util().JustCloseScene(m_application, front));

    // Closing puts back what was open before: the scene "Back", and a project without the deleted
    // query. The page that was fetched for reading is also gone from the cache.
    EXPECT_EQ(Scene().GetSceneName(), "Back");
    EXPECT_EQ(Project().GetQueryManager()->GetQueryCount(), 0);
    EXPECT_FALSE(win::IsFile(CachePath("Front.sdt")));
}

TEST_F(StoreTest, TheSceneAsStoredChangesWithItsContentAndItsBindingsAlone) {
    const std::string face = WriteBitmap("face.bmp", kGreen);
    ASSERT_TRUE(SetUpBitmap(*DropWidget("Button"), face));
    Save();
    const core::SceneAsStored saved = core::ReadSceneAsStored(m_scene);
    // Storing unchanged content must give an equal result, so the comparison cannot depend on when
    // or how often a scene was saved.
    Scene().SaveScnCnt(m_scene);
    EXPECT_TRUE(core::ReadSceneAsStored(m_scene) == saved) << "stored again as it was";
    Close();
    EmptyCache();
    Open(m_scene);
    EXPECT_TRUE(core::ReadSceneAsStored(m_scene) == saved) << "read again by a scene opened anew";

    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"the button's picture", [&] { WriteBitmap("face.bmp", kBlue); }},
        {"a binding", [&] { Drop(m_lamp); }},
    };
    for (const auto& c : cases) {
        // Read afresh in each round, because the second change builds on what the first one
        // stored.
        const core::SceneAsStored before = core::ReadSceneAsStored(m_scene);
        c.make();
        Scene().SaveScnCnt(m_scene);
        const core::SceneAsStored after = core::ReadSceneAsStored(m_scene);
        EXPECT_FALSE(after == before) << c.change;
        EXPECT_TRUE(core::ReadSceneAsStored(m_scene) == after) << c.change << ", read twice";
    }
    // The blue picture has taken the place of the green one; a second file object would appear
    // here as another name.
    EXPECT_EQ(ContentNames(), (test::Texts{"~bindings", "~face.bmp"}));
}

TEST_F(StoreTest, CompilingNeedsEveryQueryAndLastsUntilTheNextSave) {
    // A scene counts as compiled as long as this property holds a value.
    const auto isCompiled = [this] { return !m_scene->GetPropertyInfo(schema::kSdo)->IsNil(); };
    const unsigned dear = AddQuery("Dear", "Price > 50");
    DropQuery(dear);
    Save();
    EXPECT_EQ(Util().CompileScene(m_database, m_scene->GetOID()), "Front");
    EXPECT_TRUE(isCompiled());
    // Preparing a move discards the compiled form, and compiling the application afterwards makes
    // it again for its scenes.
    EXPECT_TRUE(Util().PrepareToMoveApplication(m_database, m_application));
    EXPECT_FALSE(isCompiled());
    EXPECT_TRUE(Util().CompileApplication(m_database, m_application->GetOID()));
    EXPECT_TRUE(isCompiled());

    // The scene still binds to the query after it is deleted. The save clears the compiled form,
    // and the failed compilation must not leave a new one.
    Project().GetQueryManager()->DeleteQuery(dear);
    Save();
    const test::ExpectedBox box;
    EXPECT_FALSE(Util().CompileApplication(m_database, m_application->GetOID()));
    EXPECT_EQ(box.Text(), "The scene \"Front\" binds \"Quillon\" to the query \"Dear\", which does not exist.");
    EXPECT_FALSE(isCompiled());
}

TEST_F(StoreTest, TheStaticCacheHoldsTheScenesAndThePreCachePictures) {
    // An image dropped by itself has no pre-cache setting and serves as the counterexample: its
    // picture must not appear in the result.
    Drop(NewImage("later.bmp", kBlue));
    SetDefaultPropertyForCache(Definition("Photo"), "Product", kStorageWhenMissing + kPreCacheSelector);
    Drop(m_lamp->GetPropertyInfo("Photo"));
    // The file name is noted before the cache is emptied, since the widget cannot be asked once
    // the scene is closed.
    const std::string picture = win::FileNameOf(Object("Quillon2").GetContentFile(prop::kContentId));
    Save();
    Close();
    EmptyCache();

    EXPECT_EQ(DoPreCacheApp(m_database, m_application->GetOID()), kPreCacheDone);
    EXPECT_TRUE(win::IsFile(CachePath("Play\\Front.sdt")));
    EXPECT_EQ(win::ListFiles(Doc().GetVaroCache()), test::Texts{picture});
    // A malformed identifier is answered with a result code and not with an exception.
    EXPECT_EQ(DoPreCacheScene(m_database, m_application->GetOID(), "no:scene"), kPreCacheFailed);
}

TEST_F(StoreTest, AnswersQuestionsAboutTheDatabase) {
    // Names are compared without regard to case, and each question looks at its own kind: "Front"
    // is a scene and so no duplicate among applications.
    EXPECT_TRUE(Util().ChkForDupAppName(m_database, "SHOP"));
    EXPECT_FALSE(Util().ChkForDupAppName(m_database, "Front"));
    EXPECT_TRUE(Util().ChkForDupScnName(m_application, "front"));
    EXPECT_FALSE(Util().ChkForDupScnName(m_application, "Shop"));

    std::string description;
    Util().GetDesc(m_scene, &description);
    EXPECT_EQ(description, kNoDescriptionText);
    Util().SetDesc(m_scene, "The \"first\" one");
    Util().GetDesc(m_scene, &description);
    EXPECT_EQ(description, "The \"first\" one");

    // With the lamp's price emptied, the search has to pass over it and find the desk's 90.
    Set(m_lamp, "Price", kNilText);
    EXPECT_EQ(Util().GetRealProperty(Definition("Price"), m_products)->GetValueAsString(), "90");
    EXPECT_EQ(Util().GetPropertyOfSet(Definition("Tags"), m_products)->GetValueAsString(), "bright");
}

TEST_F(StoreTest, ARefreshShowsWhatAnotherConnectionHasWritten) {
    const SmartRef<ObjectDatabase> other = ObjectDatabase::Open(m_database->GetPath());
    const auto price = [this] { return m_desk->GetPropertyInfo("Price")->GetValueAsString(); };
    // Reading the price first loads it into this connection, so the 99 at the end has to come from
    // the refresh.
    ASSERT_EQ(price(), "90");
    Set(other->FindInstance(m_desk->GetOID()), "Price", "99");
    other->Close();

    CRefresh refresh;
    refresh.SetpOdb(m_database);
    // Names that the database does not have must be passed over without an error.
    refresh.RefreshClassData(schema::kUserFamily, "Unknown", 0);
    refresh.RefreshFamilyData("Unknown", 0);
    refresh.RefreshClassData(schema::kUserFamily, "Product", 0);
    EXPECT_EQ(price(), "99");
}

TEST_F(StoreTest, AQueryFileThatIsStoredOnItsOwnIsTheApplicationsFromThenOn) {
    AddQuery("Dear", "Price > 50");
    ASSERT_TRUE(Project().SaveAppFiles());
    // The file is written to the cache and stored by this call, with no save of the project. The
    // one query found after opening thus comes from the stored file.
    ASSERT_TRUE(Util().ObjectPropertyFiletoDB(m_database, m_application, schema::kQueries, "Shop", ".qrs",
                                              Doc().GetVaroCache().c_str()));
    Open(m_scene);
    EXPECT_EQ(Project().GetQueryManager()->GetQueryCount(), 1);
}

TEST_F(StoreTest, AnUnusableCacheSettingIsReplaced) {
    const win::UniqueKey key = GetQuillonGeneralKey();
    // The folder is given without its closing backslash. It is usable, so the setting is accepted
    // and the backslash is added in the answer.
    std::string folder = test::TempPath();
    folder.pop_back();
    win::WriteText(key.Get(), kVaroCacheValue, folder);
    EXPECT_EQ(Doc().GetVaroCache(), test::TempPath());

    // Stored by a run whose temporary folder was given in the device space, or left no room for the pages, or the
    // temporary folder itself, where cleaning the cache would delete other programs' files. A relative path would
    // name a folder in whatever folder is current, which changes with every page.
    const std::string cache = test::TempPath("cache\\");
    ASSERT_TRUE(win::MakeFolders(cache));
    // Makes the plain name "cache" lead to a folder that exists, so it is refused for being
    // relative and not for being missing.
    ASSERT_TRUE(::SetCurrentDirectoryA(test::TempPath().c_str()));
    const std::wstring tooLong = test::FolderOfLength(win::kLongestCacheFolder + 1);
    ASSERT_TRUE(test::MakeWideFolders(tooLong));
    // The last two are relative as well: for a cache on drive C they have the forms "C:cache",
    // which depends on the current folder of that drive, and "\...\cache\", which depends on the
    // current drive.
    for (const std::string& stored :
         {test::TempPath("missing"), "\\\\?\\" + cache, "\\\\.\\" + cache, win::FromWide(tooLong),
          win::TemporaryFolder(), std::string("cache"), cache.substr(0, 2) + "cache", cache.substr(2)}) {
        win::WriteText(key.Get(), kVaroCacheValue, stored);
        EXPECT_EQ(Doc().GetVaroCache(), win::TemporaryFolder() + "Varo\\") << stored;
        // The replacement is also written back to the registry, so later readers of the setting do
        // not meet the unusable folder again.
        EXPECT_EQ(win::ReadText(key.Get(), kVaroCacheValue), win::TemporaryFolder() + "Varo\\");
    }
}

TEST_F(StoreTest, ATemporaryFolderWithoutAUsablePathGivesNoCacheAndIsNamed) {
    // The code page lacks "Ł", and a folder that is not there has no short name either.
    const test::ScopedTemporaryFolder redirected(test::WideTempPath(test::kForeignName));
    ::RegDeleteValueA(GetQuillonGeneralKey().Get(), kVaroCacheValue);
    // Without a stored setting the answer depends on the temporary folder. An empty string says
    // that there is no cache, and nothing is written to the registry.
    EXPECT_EQ(Doc().GetVaroCache(), "");
    EXPECT_EQ(win::ReadText(GetQuillonGeneralKey().Get(), kVaroCacheValue), std::nullopt);
    try {
        core::CacheFolder();
        ADD_FAILURE() << "no refusal";
    } catch (const ErrorInfo& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Could not find/create the VARO cache directory.\n\nVaro cannot use the "
                  "temporary folder " +
                      test::TempPath("?ukasz\\") +
                      ": its path has letters that the system's code page for non-Unicode "
                      "programs lacks, and Windows keeps no short name for it without them.");
    }
    // Windows may turn the letter into a plain L when it converts to the code page. No folder may
    // have been made under that look-alike name.
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
}

TEST_F(StoreTest, ATemporaryFolderThatLeavesNoRoomForTheCacheIsNamed) {
    {
        // The longest that leaves room for the files that the cache names: a page named after a scene whose name is as
        // long as the names may be, and a picture named after the object whose image it shows.
        const std::wstring folder = test::FolderOfLength(192);
        ASSERT_TRUE(test::MakeWideFolders(folder));
        const test::ScopedTemporaryFolder redirected(folder);
        ::RegDeleteValueA(GetQuillonGeneralKey().Get(), kVaroCacheValue);
        // The cache folder being accepted is not enough: the longest page name has to fit behind
        // it and still be writable.
        const std::string page = core::PlayFolder() + std::string(win::kLongestOwnerName, 'n') + ".sdt";
        EXPECT_TRUE(win::WriteWholeFile(page, std::string_view("page"))) << page.size();
        const std::string picture = core::WriteBoundPicture(Referenced(m_lamp, "Photo"), kStorageEachTime);
        EXPECT_TRUE(win::IsFile(picture)) << win::FromWide(folder);
        // A database's 32 hexadecimal digits, and the largest number that an object can have.
        const std::string longestId = std::string(32, 'f') + ":9223372036854775807";
        // With 32 digits, a colon and 19 digits the identifier has 52 characters, and the ending
        // adds 10 more.
        const std::string named = Doc().GetCacheFilePath(longestId.c_str(), ".bound.bmp");
        ASSERT_TRUE(win::WriteWholeFile(named, std::string_view("picture"))) << named.size();
        EXPECT_TRUE(win::ReadWholeFile(named)) << named.size();
    }
    // A length of 193 is the first one beyond the limit that the message names.
    for (const size_t length : {193, 218}) {
        const std::wstring folder = test::FolderOfLength(length);
        ASSERT_TRUE(test::MakeWideFolders(folder));
        const test::ScopedTemporaryFolder redirected(folder);
        ::RegDeleteValueA(GetQuillonGeneralKey().Get(), kVaroCacheValue);
        EXPECT_EQ(Doc().GetVaroCache(), "") << length;
        EXPECT_EQ(core::NoCacheFolderText(),
                  "Could not find/create the VARO cache directory.\n\nVaro cannot use the "
                  "temporary folder " +
                      win::FromWide(folder) +
                      "\\: its path is longer than 192 characters, and Windows keeps no "
                      "shorter name for it.");
        // The refusal must come before anything is made on disk, so no "Varo" folder may be left
        // behind.
        EXPECT_EQ(::GetFileAttributesW((folder + L"\\Varo").c_str()), INVALID_FILE_ATTRIBUTES) << length;

        // Stored by an earlier version as the temporary folder itself, where cleaning the cache would delete other
        // programs' files. It is no cache though Varo cannot use the folder.
        win::WriteText(GetQuillonGeneralKey().Get(), kVaroCacheValue, win::FromWide(folder) + "\\");
        EXPECT_EQ(Doc().GetVaroCache(), "") << length;
    }
}

TEST_F(StoreTest, AnApplicationNameWithALetterThatTheCodePageLacksIsExportedIntoNoOtherFolder) {
    const std::string folder = test::TempPath("out");
    // "\u0141ukasz", as another machine stored it, beside the export of "_ukasz".
    test::WriteTempFile("out\\_ukasz\\earlier", "");
    // Changes the stored name behind the connection, which is why the application is invalidated
    // before its name is read.
    RewriteFile("UPDATE value SET value = '\xC5\x81ukasz' WHERE value = 'Shop'");
    ASSERT_TRUE(m_application->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances));
    ASSERT_STREQ(m_application->GetName(), "?ukasz");
    const test::ExpectedBox refusal;
    // Windows allows no question mark in a folder name. The export has to fail with that name in
    // its message and must not fall back to the existing folder "_ukasz".
    EXPECT_FALSE(Util().PrepareToExportApplication(m_database, m_application, folder.c_str()));
    EXPECT_TRUE(Contains(refusal.Text(), "?ukasz could not be made")) << refusal.Text();
}

TEST_F(StoreTest, AnEarlierExportIsReplacedOnlyWhenTheAuthorAgrees) {
    const std::string folder = test::TempPath("out");
    EXPECT_TRUE(Util().PrepareToExportApplication(m_database, m_application, folder.c_str()));
    // Puts a file where the export would go, so the calls from here on find an earlier export and
    // ask. The first call found none and needed no box.
    test::WriteTempFile("out\\Shop\\earlier", "");
    // No comes first: the refusal leaves the folder as it was, so the second round is asked again.
    for (const int answer : {IDNO, IDYES}) {
        const test::ExpectedBox box(answer);
        EXPECT_EQ(Util().PrepareToExportApplication(m_database, m_application, folder.c_str()), answer == IDYES);
    }
}

}  // namespace
