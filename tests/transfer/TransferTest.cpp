/*
 * Exports an application from one database into a folder, imports it from there into a second one
 * and compares what arrives. The fixture fills the source with the application "Shop" and its two
 * scenes, and one mover does both steps. Tests change the source before the export, or the folder
 * and its manifest between the steps. Where a text has letters that the narrow calls cannot
 * express, the database is closed, its file edited through SQLite, and opened again. A refusal has
 * to show a box and also leave nothing half done.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/database/Database.h"
#include "platform/playercore/binding/Binding.h"
#include "platform/transfer/Manifest.h"
#include "platform/transfer/MoveApplication.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Sandbox.h"

namespace {

using Instance = SmartRef<DataInstance>;
using transfer::Manifest;

// The source holds Shop with a queries file, the scene Intro with a description, a page and two
// content files, and the scene Blank with nothing but its name. The target starts empty.
class Transfer : public testing::Test {
protected:
    void SetUp() override {
        m_source = ObjectDatabase::Create(test::TempPath("source.vdb"));
        m_target = ObjectDatabase::Create(test::TempPath("target.vdb"));
        ASSERT_TRUE(m_source && m_target);
        m_shop = New(schema::kApplicationClass, "Shop");
        Attach(m_shop, schema::kQueries, "Shop.qrs", "queries");
        m_intro = NewScene("Intro");
        // A single byte of the code page, which the database file holds as the UTF-8 bytes C3 A9.
        // A later test searches for that form.
        m_intro->GetPropertyInfo(schema::kDescription)->SetValueAsString("Caf\xE9");
        // The length is given because the zero byte would otherwise end the text after "pa".
        // Content must travel as bytes.
        Attach(m_intro, schema::kSdt, "Intro.sdt", std::string("pa\0ge", 5));
        Attach(m_intro, schema::kSceneContent, "~logo.bmp", "logo");
        Attach(m_intro, schema::kSceneContent, "~empty.txt", "");
        // It gets no description, so that a missing value can be told from an empty one after the
        // import.
        NewScene("Blank");
    }
    void TearDown() override {
        m_source->Close();
        m_target->Close();
    }

    Instance New(const char* className, const char* name) const {
        const Instance instance = m_source->GetClassData(schema::kLibraryFamily, className)->NewDataInstance();
        instance->GetPropertyInfo(schema::kName)->SetValueAsString(name);
        instance->Add(kThrowOnError);
        return instance;
    }

    // Scenes keep the order in which they are added, and tests rely on it: Intro is at 0 and Blank
    // at 1.
    Instance NewScene(const char* name) const {
        const Instance scene = New(schema::kSceneClass, name);
        m_shop->GetPropertyInfo(schema::kScenes)->AddValueAsReference(kThrowOnError, scene);
        return scene;
    }

    // Stores the content as a media file named after the temporary file it is read from. A
    // collection gains it as a further member, and a single reference is set to it.
    void Attach(const Instance& owner, const char* propertyName, const char* name, const std::string& content) const {
        const auto files = m_source->GetClassData(schema::kMediaFamily, schema::kMMFileClass);
        const Instance file = files->NewMMDataInstance(test::WriteTempFile(name, content).c_str());
        const auto property = owner->GetPropertyInfo(propertyName);
        EXPECT_TRUE(property->IsCollection() ? property->AddValueAsReference(file)
                                             : property->SetValueAsReference(file));
    }

    // Gives name and content as one text, such as "Shop.qrs=queries", so that one comparison
    // covers both. Each call writes over the same temporary file.
    static std::string Describe(const Instance& file) {
        EXPECT_TRUE(file->GetMMContentToFile(test::TempPath("content").c_str()));
        return file->GetName() + ("=" + test::FileContent(test::TempPath("content")));
    }

    static Instance Referred(const Instance& owner, const char* property) {
        return owner->GetPropertyInfo(property)->GetDataInstance_of_Value();
    }

    static std::vector<Instance> Members(const Instance& owner, const char* property) {
        std::vector<Instance> members;
        for (const auto& value : owner->GetPropertyInfo(property)->GetValue()->GetValueCollection())
            members.push_back(value->GetDataInstance());
        return members;
    }

    SmartRef<Collection<DataInstance>> Imported(const char* className = schema::kApplicationClass,
                                                const char* family = schema::kLibraryFamily) const {
        return m_target->GetClassData(family, className)->GetInstances(/*ownOnly=*/false);
    }

    // The export goes to a folder of the application's name below m_parent, so m_folder fits only
    // those named "Shop".
    bool Export(const char* name = "Shop") { return m_mover.OnExportApp(m_source, name, m_parent.c_str()); }
    // Passes the export's own folder and no name, where other calls pass the parent folder and the
    // name. An empty result does not tell success from refusal: it comes back after a plain import
    // as well as after a refused one, so tests also look at the box or the target.
    std::string Import() { return m_mover.OnImportApp(m_target, m_folder.c_str(), nullptr); }

    CMoveApplication m_mover;
    // Has to stay ahead of m_folder, which is built from it: members are initialized in the order
    // of their declaration.
    const std::string m_parent = test::TempPath("exports");
    const std::string m_folder = m_parent + "\\Shop";
    SmartRef<ObjectDatabase> m_source;
    SmartRef<ObjectDatabase> m_target;
    Instance m_shop;
    Instance m_intro;
};

TEST_F(Transfer, AnApplicationArrivesInAnotherDatabaseWithItsScenesAndFiles) {
    ASSERT_TRUE(Export());
    EXPECT_EQ(m_mover.OnImportApp(m_target, m_parent.c_str(), "Shop"), "");

    ASSERT_EQ(Imported()->Count(), 1);
    const Instance shop = Imported()->At(0);
    EXPECT_EQ(Describe(Referred(shop, schema::kQueries)), "Shop.qrs=queries");
    const std::vector<Instance> scenes = Members(shop, schema::kScenes);
    ASSERT_EQ(scenes.size(), 2u);
    // The reference back to the application must lead to the new one in the target.
    EXPECT_TRUE(Referred(scenes[0], schema::kOwningApplication) == shop);
    EXPECT_EQ(scenes[0]->GetPropertyInfo(schema::kDescription)->GetValueAsString(), "Caf\xE9");
    // Ten characters for "Intro.sdt=" and the five of the content, with the zero byte among them.
    EXPECT_EQ(Describe(Referred(scenes[0], schema::kSdt)), std::string("Intro.sdt=pa\0ge", 15));
    test::Texts content;
    for (const Instance& file : Members(scenes[0], schema::kSceneContent)) content.push_back(Describe(file));
    EXPECT_EQ(content, (test::Texts{"~logo.bmp=logo", "~empty.txt="}));
    EXPECT_STREQ(scenes[1]->GetName(), "Blank");
    EXPECT_TRUE(scenes[1]->GetPropertyInfo(schema::kDescription)->IsNil());
}

TEST_F(Transfer, ATakenNameGetsANumberAndStaysShortEnough) {
    const std::string name(27, 'n');
    m_shop->GetPropertyInfo(schema::kName)->SetValueAsString(name.c_str());
    ASSERT_TRUE(Export(name.c_str()));
    // The first import takes the name as it is, the second finds it taken and gets "_1", and the
    // third "_2".
    for (int i = 0; i < 3; ++i) m_mover.OnImportApp(m_target, m_parent.c_str(), name.c_str());

    ASSERT_EQ(Imported()->Count(), 3);
    // The name loses as many letters as the number adds: 25 of the 27 remain, and "_2" makes 27
    // again.
    EXPECT_EQ(Imported()->At(2)->GetName(), name.substr(2) + "_2");
    // The queries file was attached as "Shop.qrs". It arrives under the application's new name.
    EXPECT_EQ(Referred(Imported()->At(1), schema::kQueries)->GetName(), name.substr(2) + "_1.qrs");
}

TEST_F(Transfer, ObjectsBoundToOneInstanceAreListedInTheCache) {
    core::Binding direct;
    direct.source = {"userCF", "Book", "abc:1", ""};
    core::Binding byClass;
    byClass.source = {"userCF", "Book", "", ""};
    // The bindings travel as a content file of the scene, under a name of their own.
    Attach(m_intro, schema::kSceneContent, core::kBindingsObjectName,
           core::FormatBindingList({{"Cover", direct}, {"Shelf", byClass}}));
    ASSERT_TRUE(Export());

    const std::string report = Import();
    ASSERT_EQ(win::FileNameOf(report), "MoveInfo.doc");
    // Cover is bound to one instance and Shelf to a class. Shelf would be listed after Cover, so
    // the end of the report shows that it was left out.
    EXPECT_TRUE(test::FileContent(report).ends_with("Scene Intro\r\n    Cover (Book)\r\n"))
        << test::FileContent(report);
}

TEST_F(Transfer, ADamagedOrHostileExportCreatesNothing) {
    const std::string manifestPath = win::JoinPath(m_folder, transfer::kManifestFileName);
    const auto lastFile = [&](const Manifest& m) { return m.scenes[0].files.back().PathIn(m_folder); };
    // In order: a missing file, a file with other content, a name that leads out of the folder,
    // two scenes whose names differ only in case, a name one letter longer than the 27 allowed, a
    // file name with a path, and a property that does not hold files.
    const std::function<void(Manifest&)> damages[] = {
        [&](Manifest& m) { DeleteFile(lastFile(m).c_str()); },
        [&](Manifest& m) { win::WriteWholeFile(lastFile(m), "other"); },
        [](Manifest& m) { m.application.name = "..\\Shop"; },
        [](Manifest& m) { m.scenes[1].name = "INTRO"; },
        [](Manifest& m) { m.scenes[1].name = std::string(28, 'n'); },
        [](Manifest& m) { m.scenes[0].files[1].name = "..\\logo.bmp"; },
        [](Manifest& m) { m.scenes[0].files[0].property = schema::kOwningApplication; },
    };
    for (const auto& damage : damages) {
        // A fresh export for each damage, so that the one before does not cause the refusal.
        ASSERT_TRUE(Export());
        Manifest manifest = *transfer::ReadManifest(m_folder);
        damage(manifest);
        // Formatted anew and not patched, so the manifest is well formed and only what it says is
        // wrong.
        win::WriteWholeFile(manifestPath, transfer::FormatManifest(manifest));
        test::ExpectedBox refusal;
        EXPECT_EQ(Import(), "");
    }
    ASSERT_TRUE(Export());
    std::string bytes = test::FileContent(manifestPath);
    // "blank" would be a valid scene name, so only the checksum can give the change away.
    bytes[bytes.find("Blank")] = 'b';
    // The second one breaks off 4 bytes into the block, which begins at byte 16.
    for (const std::string& content : {bytes, bytes.substr(0, 20)}) {
        win::WriteWholeFile(manifestPath, content);
        test::ExpectedBox refusal;
        Import();
        EXPECT_NE(refusal.Text().find("is damaged"), std::string::npos);
    }
    // The target was the same for all the attempts, so a single scene or file left by any of them
    // would show here.
    EXPECT_EQ(Imported()->Count() + Imported(schema::kSceneClass)->Count() +
                  Imported(schema::kMMFileClass, schema::kMediaFamily)->Count(),
              0);
}

TEST_F(Transfer, ANameWithALetterThatTheCodePageLacksIsRefusedAndNotTakenForALookAlike) {
    const std::string manifestPath = win::JoinPath(m_folder, transfer::kManifestFileName);
    // In place of "Blank", as long in UTF-8: "\u0141ank", and "Bl" with a fullwidth "a".
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"\xC5\x81"
                  "ank",
                  "\"?ank\""},
                 {"Bl\xEF\xBD\x81", "\"Bl?\""}};
    for (const auto& [name, shown] : cases) {
        ASSERT_TRUE(Export());
        std::string bytes = test::FileContent(manifestPath);
        bytes.replace(bytes.find("Blank"), 5, name);
        // The signature, the version and the block's length come before the block, and its checksum after it.
        const std::string block = bytes.substr(16, bytes.size() - 20);
        const uint32_t checksum = transfer::Checksum(win::AsBytes(block));
        // With the old checksum the import would stop at a damaged manifest and not get as far as
        // the name.
        bytes.replace(bytes.size() - 4, 4, reinterpret_cast<const char*>(&checksum), 4);
        win::WriteWholeFile(manifestPath, bytes);
        test::ExpectedBox refusal;
        EXPECT_EQ(Import(), "");
        EXPECT_NE(refusal.Text().find(std::string(shown) + " is not a valid name"), std::string::npos)
            << refusal.Text();
    }
    EXPECT_EQ(Imported()->Count() + Imported(schema::kSceneClass)->Count(), 0);
}

// The first column of the first row, as the file holds it, after the SQL given.
std::string InFile(const std::string& path, const std::string& sql) {
    sqlite3* file = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(file, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    std::string text;
    // A statement that gives no rows, such as an UPDATE, is carried out by the first step and
    // leaves the text empty.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite gives a null pointer for NULL. The length is asked for after the text, as it
        // counts the bytes of the form that was fetched last.
        if (const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
            text.assign(bytes, sqlite3_column_bytes(statement, 0));
    }
    // The statement goes first, because SQLite refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(file);
    return text;
}

TEST_F(Transfer, DescriptionsWithLettersThatTheCodePageLacksArriveAsTheyWereStored) {
    // As another machine stored them: "\u5199\u771F \u0141ukasz" and "\u97F3\u697D \u017Bukasz", which both show here
    // as "?? ?ukasz".
    const std::string stored = "\xE5\x86\x99\xE7\x9C\x9F \xC5\x81ukasz";
    const std::string other = "\xE9\x9F\xB3\xE6\xA5\xBD \xC5\xBBukasz";
    // A mark for the SQL below to find, since Blank has no description of its own to replace.
    Members(m_shop, schema::kScenes)[1]->GetPropertyInfo(schema::kDescription)->SetValueAsString("Other");
    const std::string path = m_source->GetPath();
    m_source->Close();
    // "Caf\xC3\xA9" is Intro's description as the file holds it. Without the ELSE the other values
    // would become NULL.
    InFile(path, "UPDATE value SET value = CASE value WHEN 'Caf\xC3\xA9' THEN '" + stored + "' WHEN 'Other' THEN '" +
                     other + "' ELSE value END");
    // m_shop and m_intro come from the database that was closed, so from here on the test reads
    // its objects anew.
    m_source = ObjectDatabase::Open(path);
    ASSERT_TRUE(m_source);

    ASSERT_TRUE(Export());
    const std::string manifest = test::FileContent(win::JoinPath(m_folder, transfer::kManifestFileName));
    for (const std::string& text : {stored, other}) EXPECT_NE(manifest.find(text), std::string::npos) << text;
    EXPECT_EQ(Import(), "");
    ASSERT_EQ(Imported(schema::kSceneClass)->Count(), 2);
    // Both descriptions look the same through the narrow calls, so this cannot show that the
    // letters survived. The look into the file below does.
    for (const Instance& scene : Members(Imported()->At(0), schema::kScenes))
        EXPECT_EQ(scene->GetPropertyInfo(schema::kDescription)->GetValueAsString(), "?? ?ukasz");
    const std::string target = m_target->GetPath();
    m_target->Close();
    EXPECT_EQ(InFile(target, "SELECT group_concat(value, ' ') FROM value WHERE value LIKE '%ukasz'"),
              stored + " " + other);
    // TearDown closes m_target, so it has to be an open database again.
    m_target = ObjectDatabase::Open(target);
}

TEST_F(Transfer, AFileNameWithALetterThatTheCodePageLacksIsRefusedAndNotExportedAsALookAlike) {
    // "~\u0141ogo.bmp" would otherwise travel as "~_ogo.bmp", and meet that file.
    Attach(m_intro, schema::kSceneContent, "~_ogo.bmp", "other");
    const std::string path = m_source->GetPath();
    m_source->Close();
    // Only the logo's name is changed. Its look-alike, attached above, keeps its own.
    InFile(path, "UPDATE value SET value = '~\xC5\x81ogo.bmp' WHERE value = '~logo.bmp'");
    m_source = ObjectDatabase::Open(path);
    ASSERT_TRUE(m_source);

    test::ExpectedBox refusal;
    EXPECT_FALSE(Export());
    EXPECT_NE(refusal.Text().find("\"~?ogo.bmp\" is not a valid file"), std::string::npos) << refusal.Text();
    // Without a manifest the folder does not pass for an export that could be imported.
    EXPECT_FALSE(win::IsFile(win::JoinPath(m_folder, transfer::kManifestFileName)));
}

TEST_F(Transfer, AnApplicationNameWithALetterThatTheCodePageLacksFindsNoOtherExport) {
    // "?ukasz", as "\u0141ukasz" shows here, beside the export of "_ukasz", which a safe file name would make of it.
    m_shop->GetPropertyInfo(schema::kName)->SetValueAsString("_ukasz");
    ASSERT_TRUE(Export("_ukasz"));
    test::ExpectedBox refusal;
    EXPECT_EQ(m_mover.OnImportApp(m_target, m_parent.c_str(), "?ukasz"), "");
    EXPECT_NE(refusal.Text().find("holds no exported application"), std::string::npos) << refusal.Text();
    EXPECT_EQ(Imported()->Count(), 0);
}

TEST_F(Transfer, AnEarlierExportIsReplacedWholeOrNotAtAll) {
    ASSERT_TRUE(Export());
    win::WriteWholeFile(m_folder + "\\notes.txt", "mine");
    // The count includes notes.txt, which is not part of the export. It must be the same after the
    // second export, with neither the note lost nor old files left beside new ones.
    const size_t fileCount = win::ListFiles(m_folder).size();
    ASSERT_TRUE(Export());
    const std::vector<std::string> files = win::ListFiles(m_folder);
    EXPECT_EQ(files.size(), fileCount);

    // Windows allows no "|" in a file name, and the scene makes the whole export fail.
    NewScene("bad|name");
    test::ExpectedBox refusal;
    EXPECT_FALSE(Export());
    EXPECT_EQ(win::ListFiles(m_folder), files);
    Import();
    // Intro and Blank arrive without the third scene, so the earlier export is still complete and
    // usable.
    EXPECT_EQ(Imported(schema::kSceneClass)->Count(), 2);
}

}  // namespace
