/*
 * Tests the query manager against a small object database: naming, copying, moving between
 * classes, storing, loading and editing in a dialog. SetUp fills the database with three named
 * scenes and registers it as the manager's source. Most tests add queries to m_manager and judge a
 * condition by the names of the scenes it selects. Stored data takes two ways in: Store writes
 * what a manager holds, and WrittenByHand builds bytes that no manager would write; Load feeds
 * either to m_manager. Dialogs and boxes are announced before the call that opens them.
 */
#include <gtest/gtest.h>

#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/database/Database.h"
#include "platform/queries/QueryIds.h"
#include "platform/queries/QueryManager.h"
#include "platform/win/Bytes.h"
#include "platform/win/Handles.h"
#include "tests/support/Controls.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace {

// Global because the source registered in SetUp captures nothing and answers this reference.
SmartRef<ObjectDatabase> g_database;
// Written by the viewer callback while the dialog test polls it, hence atomic. It is a bare
// pointer, used for comparison and never followed.
std::atomic<ODBBaseClass*> g_viewed;

// Scenes and applications both have a name, but only scenes have a description.
class Queries : public testing::Test {
protected:
    void SetUp() override {
        g_database = ObjectDatabase::Create(test::TempPath("queries.vdb"), "Shop");
        ASSERT_TRUE(g_database);
        m_scenes = g_database->GetClassData(schema::kLibraryFamily, schema::kSceneClass);
        m_applications = g_database->GetClassData(schema::kLibraryFamily, schema::kApplicationClass);
        for (const char* name : {"Intro", "Menu", "Outro"}) {
            const auto scene = m_scenes->NewDataInstance();
            scene->GetPropertyInfo(schema::kName)->SetValueAsString(name);
            ASSERT_EQ(scene->Add(), 0);
        }
        CQueryManager::RegisterDatabaseSource([] { return g_database; });
    }
    // The global is emptied before the database closes, so the registered source no longer hands
    // out one that is closing.
    void TearDown() override { std::exchange(g_database, nullptr)->Close(); }

    static unsigned Add(CQueryManager& manager, const char* name, const char* condition,
                        const char* className = schema::kSceneClass) {
        return manager.AddQuery({name, schema::kLibraryFamily, className, condition});
    }

    // Names come in the order of the results, and the tests compare them in that order.
    test::Texts ResultsOf(unsigned id) const {
        test::Texts names;
        for (const auto& instance : m_manager.RunQuery(g_database, id)) names.push_back(instance->GetName());
        return names;
    }

    static win::Bytes Store(CQueryManager& manager) {
        CMemFile file;
        CArchive archive(&file, CArchive::store);
        EXPECT_TRUE(manager.SerializeQueries("App", archive));
        // The archive buffers what it writes; closing it moves the rest into the file before the
        // bytes are taken.
        archive.Close();
        return file.Detach();
    }

    // The queries as a file holds them, with each text in the bytes given.
    static win::Bytes WrittenByHand(const std::vector<QueryDefinition>& queries) {
        // Holds a count, then four texts for each query, each as a 32-bit length and its bytes:
        // the name "Menus" takes 4 + 5 bytes. Going past the manager allows repeated names and
        // bytes that the code page cannot show.
        CMemFile file;
        CArchive storing(&file, CArchive::store);
        storing << static_cast<uint32_t>(queries.size());
        for (const QueryDefinition& query : queries) {
            for (const std::string* text : {&query.name, &query.familyName, &query.className, &query.condition}) {
                storing << static_cast<uint32_t>(text->size());
                storing.Write(text->data(), static_cast<UINT>(text->size()));
            }
        }
        storing.Close();
        return file.Detach();
    }

    bool Load(win::ByteView bytes) {
        CMemFile file(bytes.data(), bytes.size());
        CArchive archive(&file, CArchive::load);
        return m_manager.SerializeQueries("App", archive);
    }

    CQueryManager m_manager;
    SmartRef<ClassData> m_scenes;
    SmartRef<ClassData> m_applications;
};

TEST_F(Queries, NamesAreUniqueWithoutBlanksAndCopiesAreNumbered) {
    const unsigned all = Add(m_manager, "All", "");
    // An empty condition answers "", whereas a deleted query answers null, as the end of this test
    // shows.
    EXPECT_STREQ(m_manager.GetQueryBrevix(all), "");
    EXPECT_EQ(m_manager.GetQueryName(m_manager.CopyQuery(all)), "All_1");
    const unsigned second = m_manager.CopyQuery(all);
    EXPECT_EQ(m_manager.GetQueryIDOf("ALL_2"), second);

    m_manager.SetChanged(false);
    // "all" differs from the first query's name in case alone, "two words" has a blank and the
    // last is empty. Each refusal shows a box and must leave the manager unchanged.
    for (const char* name : {"all", "two words", ""}) {
        test::ExpectedBox refusal;
        EXPECT_FALSE(m_manager.SetQueryName(second, name)) << name;
    }
    EXPECT_FALSE(m_manager.IsChanged());
    // The name is taken just by the query itself, so changing its case is allowed.
    EXPECT_TRUE(m_manager.SetQueryName(all, "ALL"));
    EXPECT_TRUE(m_manager.IsChanged());

    EXPECT_TRUE(m_manager.DeleteQuery(second));
    // The copy must not get the id of the query just deleted, so an id kept by someone cannot come
    // to mean another query.
    EXPECT_NE(m_manager.CopyQuery(all), second);
    EXPECT_EQ(m_manager.GetQueryBrevix(second), nullptr);
}

TEST_F(Queries, MoveOnlyToAClassThatTheyFit) {
    const unsigned named = Add(m_manager, "Named", "Name ~= nil");
    const unsigned described = Add(m_manager, "Described", "Description ~= nil");
    const unsigned target = Add(m_manager, "Target", "", schema::kApplicationClass);
    // The destination is given either as a class or as the id of a query in that class; the other
    // argument stays empty. Both ways must give the same answer.
    EXPECT_TRUE(m_manager.IsDroppable(named, m_applications, 0));
    EXPECT_TRUE(m_manager.IsDroppable(named, nullptr, target));
    EXPECT_FALSE(m_manager.IsDroppable(described, m_applications, 0));
    EXPECT_FALSE(m_manager.IsDroppable(described, nullptr, target));

    EXPECT_TRUE(m_manager.MutateQuery(named, m_applications));
    test::ExpectedBox refusal;
    EXPECT_FALSE(m_manager.MutateQuery(described, m_applications));
    std::vector<unsigned> ids;
    // The moved query and the target are found, and the refused one has stayed with the scenes.
    EXPECT_EQ(m_manager.FindQueries(schema::kLibraryFamily, schema::kApplicationClass, ids), 2);
    EXPECT_EQ(ids, (std::vector{named, target}));
}

TEST_F(Queries, LoadingAppendsAndKeepsTheQueryAlreadyHeld) {
    CQueryManager other;
    Add(other, "Menus", "Name == 'Other'");
    Add(other, "Caf\xE9", "Name ~= 'Menu'");
    // Has the same name as the stored "Menus" but another condition. Were the stored one to win,
    // the query would look for 'Other' and select nothing instead of "Menu".
    const unsigned held = Add(m_manager, "MENUS", "Name == 'Menu'");
    ASSERT_TRUE(Load(Store(other)));
    EXPECT_EQ(m_manager.GetQueryCount(), 2);
    EXPECT_EQ(ResultsOf(held), test::Texts{"Menu"});
    // The name's last byte is above 127 and has to come through storing and loading for the lookup
    // to find it.
    EXPECT_EQ(ResultsOf(m_manager.GetQueryIDOf("Caf\xE9")), (test::Texts{"Intro", "Outro"}));
}

TEST_F(Queries, OfTwoQueriesWhoseNamesDifferInCaseTheSecondIsNamedAsNotLoaded) {
    // No manager holds both.
    const win::Bytes bytes = WrittenByHand({{"Menus", schema::kLibraryFamily, schema::kSceneClass, "Name == 'Menu'"},
                                            {"MENUS", schema::kLibraryFamily, schema::kSceneClass, "true"},
                                            {"Intro", schema::kLibraryFamily, schema::kSceneClass, "Name == 'Intro'"},
                                            {"Intro", schema::kLibraryFamily, schema::kSceneClass, "true"}});

    const test::ExpectedBox report;
    // Loading succeeds although two queries are left out; the box alone tells of them. Their
    // condition "true" would select three scenes, so a single result below shows that the first of
    // each pair was kept.
    EXPECT_TRUE(Load(bytes));
    EXPECT_NE(report.Text().find("\"MENUS\" was not loaded: it has the name of the query \"Menus\", since names that "
                                 "differ only in case are the same name."),
              std::string::npos)
        << report.Text();
    EXPECT_NE(report.Text().find("\"Intro\" was not loaded: it has the name of the query \"Intro\" read before it."),
              std::string::npos)
        << report.Text();
    EXPECT_EQ(m_manager.GetQueryCount(), 2);
    EXPECT_EQ(ResultsOf(m_manager.GetQueryIDOf("Menus")), test::Texts{"Menu"});
    EXPECT_EQ(ResultsOf(m_manager.GetQueryIDOf("Intro")), test::Texts{"Intro"});
}

TEST_F(Queries, TextsThatTheCodePageLacksAreNeverReadAsLookAlikesAndAreStoredAgainAsTheyWere) {
    // Written where the code page held "\u0141" and the fullwidth apostrophe "\uFF07", which best fit makes a quote.
    const std::string lukasz = "\xC5\x81ukasz";
    // Shown with "?", this is one long text between its first and last quote, which no scene is
    // named. If the fullwidth apostrophes were read as quotes, it would be two comparisons and
    // select "Menu" and "Intro".
    const std::string condition = "Name == 'Menu\xEF\xBC\x87 or Name == \xEF\xBC\x87Intro'";
    // A name and a condition that both show as "??": "\u5199\u771F" and "\u97F3\u697D".
    const std::string photo = "\xE5\x86\x99\xE7\x9C\x9F";
    const std::string music = "\xE9\x9F\xB3\xE6\xA5\xBD";
    ASSERT_TRUE(Load(WrittenByHand({{lukasz, schema::kLibraryFamily, schema::kSceneClass, condition},
                                    {"Lukasz", schema::kLibraryFamily, schema::kSceneClass, "Name == 'Menu'"},
                                    {photo, schema::kLibraryFamily, schema::kSceneClass, music}})));
    EXPECT_EQ(m_manager.GetQueryCount(), 3);
    // The letter that the code page lacks shows as "?", so this name stays apart from the real
    // "Lukasz" loaded beside it.
    const unsigned foreign = m_manager.GetQueryIDOf("?ukasz");
    EXPECT_STREQ(m_manager.GetQueryBrevix(foreign), "Name == 'Menu? or Name == ?Intro'");
    EXPECT_EQ(ResultsOf(foreign), test::Texts{});
    EXPECT_EQ(ResultsOf(m_manager.GetQueryIDOf("Lukasz")), test::Texts{"Menu"});

    const win::Bytes bytes = Store(m_manager);
    const std::string_view stored = win::AsText(bytes);
    // The bytes are stored as they were read, not as the "?" they show as.
    for (const std::string& text : {lukasz, condition, photo, music})
        EXPECT_NE(stored.find(text), std::string::npos) << text;
    // A new name replaces the stored bytes too; otherwise the old name would come back at the next
    // loading.
    ASSERT_TRUE(m_manager.SetQueryName(foreign, "Renamed"));
    const win::Bytes renamed = Store(m_manager);
    EXPECT_EQ(win::AsText(renamed).find(lukasz), std::string::npos);
}

TEST_F(Queries, SingleQueriesAreReadBackOneAtATime) {
    CQueryManager source;
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    for (const char* name : {"One", "Two"}) EXPECT_TRUE(source.SerializeQuery(Add(source, name, "true"), storing));
    storing.Close();

    // Storing left the position at the end, so without this the reading would find nothing.
    file.SeekToBegin();
    CArchive loading(&file, CArchive::load);
    // The third read finds the archive at its end, and the id it answers has an empty name.
    for (const char* name : {"One", "Two", ""}) EXPECT_EQ(m_manager.GetQueryName(m_manager.CreateQuery(loading)), name);
}

TEST_F(Queries, DamagedDataAddsNothing) {
    CQueryManager other;
    Add(other, "One", "true");
    Add(other, "Two", "false");
    win::Bytes bytes = Store(other);
    // Tries each length short of the whole. Many of the cuts fall after the complete first query,
    // yet the count below must be 0, so a failed load may not keep what it had already read.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Load({bytes.data(), size})) << size;
    // Bytes 4 to 7 follow the count and hold the length of the first name, which becomes
    // 4294967295, far more than the data has.
    std::fill_n(bytes.begin() + 4, 4, 0xFF);
    EXPECT_FALSE(Load(bytes));
    EXPECT_EQ(m_manager.GetQueryCount(), 0);
}

TEST_F(Queries, TheDialogRunsTheConditionAndShowsAResultInTheViewer) {
    const SmartRef<DataInstance> outro = m_scenes->GetInstances(/*ownOnly=*/false)->At(2);
    // A fourth scene without a name. It also passes the condition "Name ~= 'Menu'", and the list
    // has to show it as "<No name>".
    ASSERT_EQ(m_scenes->NewDataInstance()->Add(), 0);
    CQueryManager::RegisterObjectInstanceViewer([](ODBBaseClassPtr object) { g_viewed = object.Get(); });
    // Must exist before CreateQuery, which returns once the dialog is closed; this function works
    // the dialog in the meantime.
    test::ExpectedDialog editing("Query", [&](HWND dialog) {
        test::SetText(dialog, IDC_QUERY_CONDITION, "Name ~= 'Menu'");
        test::Press(dialog, IDC_QUERY_RUN);
        const HWND list = test::Control(dialog, IDC_QUERY_RESULTS);
        // The results may arrive after the button press has returned, so the list is awaited, not
        // read once.
        EXPECT_BECOMES(test::ListTexts(list), {"Intro", "Outro", "<No name>"});
        test::Screenshot("query", dialog);
        test::DoubleClick(test::ListItemPoint(list, "Outro"));
        EXPECT_TRUE(test::WaitUntil([&] { return outro == g_viewed.load(); }));
        test::Press(dialog, IDOK);
    });
    const unsigned id = m_manager.CreateQuery(g_database, m_scenes, "Shop", nullptr);
    EXPECT_EQ(m_manager.GetQueryName(id), "NewQuery");
    EXPECT_STREQ(m_manager.GetQueryBrevix(id), "Name ~= 'Menu'");
}

TEST_F(Queries, TheDialogRefusesATakenNameAndAConditionThatDoesNotFit) {
    Add(m_manager, "Taken", "");
    const unsigned id = Add(m_manager, "Mine", "true");
    // A copy, not the pointer, since the comparison at the end would otherwise set the query
    // against itself.
    const QueryDefinition before = *m_manager.GetQuery(id);
    test::ExpectedDialog editing("Query", [](HWND dialog) {
        // "taken" clashes with "Taken" whatever the case. In the second case the name is the
        // query's own and allowed, so the refusal must come from the condition, as scenes have no
        // Price.
        const char* const cases[][3] = {{"taken", "true", "already"}, {"Mine", "Price > 1", "Price"}};
        for (const auto& [name, condition, complaint] : cases) {
            test::SetText(dialog, IDC_QUERY_NAME, name);
            test::SetText(dialog, IDC_QUERY_CONDITION, condition);
            test::ExpectedBox refusal;
            test::Press(dialog, IDOK);
            EXPECT_NE(refusal.Text().find(complaint), std::string::npos) << refusal.Text();
            // The dialog is disabled while its box is open, so the next round waits until it takes
            // input again.
            EXPECT_TRUE(test::WaitUntil([&] { return IsWindowEnabled(dialog); }));
        }
        // The code page would make them "Lukasz" and "Mine", which the condition would let through.
        test::SetText(dialog, IDC_QUERY_CONDITION, "true");
        for (const std::wstring typed : {L"\u0141ukasz", L"\uFF2Dine"}) {
            test::TypeInto(dialog, IDC_QUERY_NAME, typed);
            const std::string refusal = test::BoxOnPressing(dialog);
            EXPECT_TRUE(refusal.starts_with("Varo cannot use the name ?")) << refusal;
        }
        // The code page would make the fullwidth quotes real ones: another condition, which selects "Menu".
        test::SetText(dialog, IDC_QUERY_NAME, "Mine");
        // Running the condition must be refused just as accepting it is, or the results would be
        // those of a condition nobody typed.
        for (const int button : {IDC_QUERY_RUN, IDOK}) {
            test::TypeInto(dialog, IDC_QUERY_CONDITION, L"Name == \uFF07Menu\uFF07");
            EXPECT_EQ(test::BoxOnPressing(dialog, button),
                      "Varo cannot use the condition Name == ?Menu?: it has letters that the system's code page for "
                      "non-Unicode programs lacks.");
        }
        test::Press(dialog, IDCANCEL);
    });
    // Cancelling answers false, and none of the attempts above may have left a trace in the query.
    EXPECT_FALSE(m_manager.EditQuery(g_database, id, m_scenes, nullptr));
    EXPECT_EQ(*m_manager.GetQuery(id), before);
}

TEST_F(Queries, AQueryFileLoadsUnderAFreeNameUnlessItIsDamagedOrItsClassIsMissing) {
    const auto save = [&](unsigned id, const char* name) {
        test::ExpectedDialog choosing("Export Query", test::ChooseFile(test::TempPath(name)));
        EXPECT_TRUE(m_manager.SaveQuery(id));
        return test::TempPath(name);
    };
    const auto load = [&](const std::string& path) {
        test::ExpectedDialog choosing("Import Query", test::ChooseFile(path));
        return m_manager.LoadQuery(g_database);
    };
    const std::string good = save(Add(m_manager, "Menus", "Name == 'Menu'"), "good.qry");
    const unsigned loaded = load(good);
    // "Menus" is still held, so the loaded query takes the next free name, numbered like a copy.
    EXPECT_EQ(m_manager.GetQueryName(loaded), "Menus_1");
    EXPECT_EQ(ResultsOf(loaded), test::Texts{"Menu"});

    // Saving works for a class that the database lacks; the refusal comes on loading. The other
    // file is the good one cut to its first 30 bytes.
    const std::string foreign = save(Add(m_manager, "Foreign", "", "Unknown"), "foreign.qry");
    for (const std::string& path : {foreign, test::WriteTempFile("cut.qry", test::FileContent(good).substr(0, 30))}) {
        test::ExpectedBox refusal;
        EXPECT_EQ(load(path), 0u);
    }
    // "Menus", its loaded copy "Menus_1" and "Foreign"; the refused files have added nothing.
    EXPECT_EQ(m_manager.GetQueryCount(), 3);
}

TEST_F(Queries, ImagesComeInBothSizes) {
    const unsigned id = Add(m_manager, "All", "");
    for (const int size : {16, 32}) {
        // The caller owns the bitmap it is given, so it is wrapped at once to be deleted at the
        // end of each round.
        const win::UniqueBitmap image(m_manager.GetQueryImage(id, size));
        BITMAP info{};
        GetObject(image.Get(), sizeof info, &info);
        EXPECT_EQ(std::pair(info.bmWidth, info.bmHeight), (std::pair<LONG, LONG>(size, size)));
    }
}

}  // namespace
