// Copy, Paste and Delete in the application tree, and the queries that go with pasted scenes.
#include "editor/appmanager/QueryFiles.h"
#include "editor/dbupdate/instances/OwnedObjects.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "tests/appmanager/ManagerTest.h"
#include "tests/editorsupport/Question.h"
#include "tests/support/Sandbox.h"

using namespace test;

namespace {

using Instance = SmartRef<DataInstance>;
using Queries = std::map<std::string, std::string>;  // names and conditions

constexpr char kNothingPasted[] = "No Clipboard data has been pasted successfully.";

// Checks the proposed name before typing another, then waits until the dialog is gone, so that a
// following dialog of the same title is not mistaken for this one. The strings are captured by
// value, as the answer runs after this function has returned.
std::function<void(HWND)> Naming(std::string name, std::string proposal) {
    return [=](HWND dialog) {
        EXPECT_EQ(win::ItemText(dialog, IDC_NEW_SCENE_NAME), proposal);
        SetText(dialog, IDC_NEW_SCENE_NAME, name);
        Press(dialog, IDOK);
        WaitUntilGone(dialog);
    };
}

// The queries share one family and class, the pair under which QueriesOf looks them up again.
CQueryManager ManagerOf(const Queries& queries) {
    CQueryManager manager;
    for (const auto& [name, condition] : queries) manager.AddQuery({name, "mediaCF", "Image", condition});
    return manager;
}

// Reads the queries back through the application's own query file. The load state is not returned,
// so tests that care about it call GetNLoadQRSFile themselves.
Queries QueriesOf(const Instance& application) {
    CQueryManager manager;
    std::string path;
    GetNLoadQRSFile(application, manager, path);
    std::vector<unsigned> ids;
    manager.FindQueries("mediaCF", "Image", ids);
    Queries queries;
    for (const unsigned id : ids) queries[manager.GetQueryName(id)] = manager.GetQueryBrevix(id);
    return queries;
}

void SetQueries(const Instance& application, const Queries& queries) {
    CQueryManager manager = ManagerOf(queries);
    ASSERT_TRUE(StoreQRSFile(application, manager, TempPath("elsewhere.qrs")));
}

// Puts the bare bytes of the payload on the clipboard. Its items pointer is copied as an address,
// so it means something only in this process and only while the item lives.
void Offer(const DragPayload& payload) {
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(QuillonObjectFormat, win::CopyToGlobal(&payload, sizeof payload).Release());
    // The source is let go here because the clipboard keeps using it after this function returns.
    source.release()->SetClipboard();
}

class Paste : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // Both applications have an Intro, so that scene clashes when it is pasted from one into
        // the other, whereas Till does not.
        m_shop = AddApplication("Shop", {"Intro", "Till"});
        m_museum = AddApplication("Museum", {"Intro"});
    }

    void Copy(const Texts& path) {
        Select(path);
        Command(ID_PROJECT_COPY);
    }
    void PasteAt(const Texts& path) {
        Select(path);
        Command(ID_PROJECT_PASTE);
    }
    // Expands the application first, since ScenesOf alone would give "!" for a collapsed one.
    Texts ListedScenes(const std::string& application) {
        m_tree->ExpandItem(Item({application}));
        return ScenesOf(application);
    }
    Instance Object(const Texts& path) { return m_tree->GetItemObject(Item(path)).As<DataInstance>(); }

    // Stores any content as the application's query file, even content that StoreQRSFile would
    // never write, and under a name that need not match the application's.
    void SetQueryFile(const Instance& application, const char* name, std::string_view content) {
        const Instance file = AddMedia(schema::kMMFileClass, "stored.qrs", content);
        NamingPropertyOf(*file)->SetValueAsString(kThrowOnError, name);
        application->GetPropertyInfo(schema::kQueries)->SetValueAsReference(kThrowOnError, file);
    }
    // Adds a binding list to the scene's content with one anchor for each query. This is how a
    // scene comes to use queries; the names are not checked, so a test may bind one that does not
    // exist.
    void BindToQueries(const Texts& scene, const Texts& queries) {
        std::vector<core::NamedBinding> bindings;
        for (const std::string& query : queries) {
            bindings.push_back({"Object", {.type = kSerializeQueryAnchor, .source = {"mediaCF", "Image", "", query}}});
        }
        const Instance list =
            AddMedia(schema::kMMFileClass, core::kBindingsObjectName, core::FormatBindingList(bindings));
        OpenCollection(*Object(scene), kContentProperty)->AddValueAsReference(kThrowOnError, list);
    }

    Instance m_shop, m_museum;
};

using Delete = Paste;

}  // namespace

TEST_F(Paste, IsOfferedOnlyWhereTheCopyFits) {
    const struct {
        // An empty target leaves nothing selected, as Item gives null for an empty path.
        Texts copied, target;
        bool offered;
    } cases[] = {
        {{"Shop", "Till"}, {"Shop", "Till"}, false},
        {{"Shop", "Till"}, {}, false},
        {{"Shop", "Till"}, {"Shop"}, true},
        {{"Shop", "Till"}, {"Museum", "Intro"}, true},
        {{"Shop"}, {"Shop"}, false},
        {{"Shop"}, {"Museum", "Intro"}, false},
        {{"Shop"}, {"Museum"}, true},
        {{"Shop"}, {}, true},
    };
    for (const auto& c : cases) {
        Copy(c.copied);
        Select(c.target);
        // The message shows the index of the failing case.
        EXPECT_EQ(IsEnabled(ID_PROJECT_PASTE), c.offered) << &c - cases;
    }
    EXPECT_FALSE(IsEnabled(ID_PROJECT_CUT));

    // An item without an object counts as no selection: a scene has nowhere to go, an application becomes a new one.
    const HTREEITEM more = m_tree->GetTreeCtrl().InsertItem("More...");
    for (const auto& [copied, offered] : {std::pair<Texts, bool>{{"Shop", "Till"}, false}, {{"Shop"}, true}}) {
        Copy(copied);
        m_tree->SelectItemByCode(more);
        EXPECT_EQ(IsEnabled(ID_PROJECT_PASTE), offered) << copied.back();
    }
    // The last round above copied Shop and left "More..." selected, so this paste makes a new
    // application with both of Shop's scenes.
    const ExpectedDialog naming("New Application", Naming("Branch", "New Application_1"));
    Command(ID_PROJECT_PASTE);
    EXPECT_EQ(ListedScenes("Branch"), (Texts{"Intro", "Till"}));
}

TEST_F(Paste, FollowsOnlyAPayloadThatIsHeldHereAndNamesAnInstanceOfThisDatabase) {
    const SmartRef<ObjectDatabase> other = ObjectDatabase::Create(TempPath("other.vdb"));
    // Only the first case meets every condition. The second has the same object but is not
    // registered, the third is a collection and no instance, and the fourth is an instance from
    // another database.
    const struct {
        ODBBaseClassPtr object;
        bool held, offered;
    } cases[] = {
        {m_shop, true, true},
        {m_shop, false, false},
        {LibraryClass(schema::kApplicationClass)->GetApplicationInstances(), true, false},
        {AddInstance(other->GetClassData(schema::kLibraryFamily, schema::kApplicationClass), "Abroad"), true, false},
    };
    Select({"Museum"});
    for (const auto& c : cases) {
        DragPayloadItem item{.targetObject = c.object.Get()};
        const DragPayload payload{.itemCount = 1, .items = &item, .objectKind = 4};
        // Both cases put the same kind of bytes on the clipboard; registering is what makes the
        // payload count as held here.
        if (c.held) RegisterLivePayload(payload);
        Offer(payload);
        EXPECT_EQ(IsEnabled(ID_PROJECT_PASTE), c.offered) << &c - cases;
        // The item is a local of this round, so its registration must end before the round does.
        UnregisterLivePayload(&item);
    }
    other->Close();
}

TEST_F(Paste, ASceneIsRenamedOnAClashAndBringsOnlyItsOwnQueries) {
    // Each query stands for one outcome. Used is bound and travels, Both is bound but already
    // known to the museum, and Unused is not bound and stays behind. Unknown, bound below, exists
    // in neither application.
    SetQueries(m_shop, {{"Used", "true"}, {"Both", "1 == 1"}, {"Unused", ""}});
    SetQueries(m_museum, {{"Both", "2 == 2"}});
    BindToQueries({"Shop", "Intro"}, {"Used", "Both", "Unknown"});
    Copy({"Shop", "Intro"});
    {
        // Cancelling the name gives up the only scene there is to paste, so the paste reports that
        // nothing came of it.
        const ExpectedDialog naming("New scene name for Intro", IDCANCEL);
        const ExpectedBox failure;
        PasteAt({"Museum"});
        EXPECT_EQ(failure.Text(), kNothingPasted);
    }
    // INTRO differs from the museum's Intro only in case and still counts as taken, so the name is
    // asked for a second time, with the same proposal.
    const ExpectedDialog taken("New scene name for Intro", Naming("INTRO", "NewScene_1"));
    const ExpectedDialog free("New scene name for Intro", Naming("Welcome", "NewScene_1"));
    PasteAt({"Museum"});
    EXPECT_EQ(Selection(), (Texts{"Museum", "Welcome"}));
    EXPECT_EQ(ListedScenes("Museum"), (Texts{"Intro", "Welcome"}));
    // Both keeps the museum's condition, "2 == 2", over the shop's "1 == 1".
    EXPECT_EQ(QueriesOf(m_museum), (Queries{{"Both", "2 == 2"}, {"Used", "true"}}));
    // The paste leaves no project active.
    EXPECT_EQ(GetQuildoc()->GetActiveProject(), nullptr);
}

TEST_F(Paste, ASceneReplacesAnotherUnderANameThatIsFreeInItsApplication) {
    // Takes the first name in the museum, so that the proposal has to move on to NewScene_2.
    AddScene(m_museum, "NewScene_1");
    Settle();
    Object({"Shop", "Intro"})->GetPropertyInfo(schema::kDescription)->SetValueAsString("From the shop");
    // Held across the paste to show that the scene is overwritten in place: the same instance
    // carries the shop's description afterwards.
    const Instance replaced = Object({"Museum", "Intro"});
    Copy({"Shop", "Intro"});
    const ExpectedDialog naming("New scene name", Naming("Hall", "NewScene_2"));
    const Question confirmation;
    PasteAt({"Museum", "Intro"});
    EXPECT_EQ(ListedScenes("Museum"), (Texts{"Hall", "NewScene_1"}));
    EXPECT_EQ(ValueOf(replaced, schema::kDescription), "From the shop");
    // The copied scene uses no queries, so the museum is given no query file.
    EXPECT_FALSE(ReferencedObject(*m_museum, schema::kQueries));
}

TEST_F(Paste, AnApplicationIsMergedReplacesOrBecomesANewOne) {
    SetQueries(m_shop, {{"Own", ""}, {"Both", "1 == 1"}});
    SetQueries(m_museum, {{"Both", "2 == 2"}});
    Copy({"Shop"});
    {
        const ExpectedDialog how("Pasting An Application", IDC_PASTE_APP_MERGE);
        // Only Intro clashes, so only Intro is asked about. Cancelling skips that one scene, and
        // Till is still merged.
        const ExpectedDialog skipped("New scene name for Intro", IDCANCEL);
        PasteAt({"Museum"});
    }
    EXPECT_EQ(ListedScenes("Museum"), (Texts{"Intro", "Till"}));
    // The merge must not leave the source's query file behind in the cache.
    EXPECT_FALSE(win::IsFile(GetQuildoc()->GetCacheFilePath("Shop", ".qrs")));
    // A merge adds what is missing, here Own, and keeps the target's condition for Both. The
    // replacement further down takes over the shop's queries altogether.
    EXPECT_EQ(QueriesOf(m_museum), (Queries{{"Both", "2 == 2"}, {"Own", ""}}));

    // Shop has no such scene, so its absence afterwards shows that replacing drops the target's
    // own scenes.
    AddScene(m_museum, "Attic");
    Settle();
    {
        const ExpectedDialog how("Pasting An Application", IDC_PASTE_APP_REPLACE);
        const ExpectedDialog naming("New Application", Naming("Gallery", "New Application_1"));
        const Question confirmation;
        PasteAt({"Museum"});
    }
    EXPECT_EQ(ListedScenes("Gallery"), (Texts{"Intro", "Till"}));
    // The museum's instance outlives the replacement and is now called Gallery, which is why
    // m_museum can still be read.
    EXPECT_EQ(QueriesOf(m_museum), QueriesOf(m_shop));

    // The proposal is _2 even though _1 was overtyped with Gallery and no application bears it.
    const ExpectedDialog naming("New Application", Naming("Branch", "New Application_2"));
    PasteAt({});
    EXPECT_EQ(Applications(), (Texts{"Shop", "Gallery", "Branch"}));
    EXPECT_EQ(ListedScenes("Branch"), (Texts{"Intro", "Till"}));
}

TEST_F(Paste, LeavesAQueryFileAloneThatItCannotRead) {
    SetQueries(m_shop, {{"Used", ""}});
    BindToQueries({"Shop", "Till"}, {"Used"});
    // The content is no query file, so loading it fails, although the application does refer to
    // it.
    SetQueryFile(m_museum, "Museum.qrs", "damaged");
    Copy({"Shop", "Till"});
    {
        const ExpectedBox report;
        PasteAt({"Museum"});
        EXPECT_EQ(report.Text(), "Failed to load query file.");
    }
    Copy({"Shop"});
    // The scene did arrive in spite of the report. Renaming it frees the name Till, so that the
    // merge below asks only about Intro.
    Object({"Museum", "Till"})->GetPropertyInfo(schema::kName)->SetValueAsString("Desk");
    const ExpectedDialog how("Pasting An Application", IDC_PASTE_APP_MERGE);
    const ExpectedDialog skipped("New scene name for Intro", IDCANCEL);
    const ExpectedBox report;
    PasteAt({"Museum"});
    EXPECT_EQ(report.Text(), "Failed to load query file.");
    // A failed load must not be followed by a store, which would replace the user's file with only
    // the pasted queries.
    EXPECT_EQ(FileContent(ReferencedObject(*m_museum, schema::kQueries)->GetMMContentToCacheFile()), "damaged");
}

TEST_F(Paste, QueryFilesNeedNoHeaderButNamesThatStayInTheCache) {
    CQueryManager queries = ManagerOf({{"Old", ""}});
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    // Writes the queries directly, without what StoreQRSFile may put around them.
    queries.SerializeQueries("Shop", archive);
    // Closing flushes the archive's buffer into the memory file, so it must come before Detach.
    archive.Close();
    // The file is found through the application's reference, so its name may differ from
    // "Shop.qrs".
    SetQueryFile(m_shop, "Shared.qrs", win::AsText(file.Detach()));
    EXPECT_EQ(QueriesOf(m_shop), (Queries{{"Old", ""}}));

    std::string path;
    // A missing file still yields a path, built from the application's name, which the store below
    // can use.
    EXPECT_EQ(GetNLoadQRSFile(m_museum, queries, path), QueryFileState::Missing);
    EXPECT_EQ(path, GetQuildoc()->GetVaroCache() + "\\Museum.qrs");
    EXPECT_TRUE(StoreQRSFile(m_museum, queries, path));

    const Instance hostile = AddApplication("..\\Outside");
    // Emptied, so that the check below can tell that a refused name sets no path.
    path.clear();
    EXPECT_EQ(GetNLoadQRSFile(hostile, queries, path), QueryFileState::Unreadable);
    EXPECT_EQ(path, "");
    // The application's name decides, not the path: the store is refused even though the path
    // given is an ordinary one, and nothing is written there.
    EXPECT_FALSE(StoreQRSFile(hostile, queries, TempPath("hostile.qrs")));
    EXPECT_FALSE(win::IsFile(TempPath("hostile.qrs")));
}

TEST_F(Delete, RemovesWhatWasConfirmedFromTheDatabaseTheTreeAndTheClipboard) {
    Copy({"Shop", "Till"});
    for (const int answer : {IDCANCEL, IDOK}) {
        // Checked at the start of both rounds, so the second round proves that cancelling the
        // first deleted nothing.
        EXPECT_EQ(ScenesOf("Shop"), (Texts{"Intro", "Till"}));
        const ExpectedBox question(answer);
        Command(ID_PROJECT_DELETE);
        EXPECT_EQ(question.Text(), "This will delete the selected Scene.  Continue?");
    }
    EXPECT_EQ(ScenesOf("Shop"), Texts{"Intro"});
    // The deleted scene was the one copied, so the clipboard must not go on offering it.
    EXPECT_FALSE(::IsClipboardFormatAvailable(QuillonObjectFormat));

    Select({"Shop"});
    const ExpectedBox question;
    Command(ID_PROJECT_DELETE);
    EXPECT_EQ(question.Text(), "This will delete the selected Application and all of its Scenes.  Continue?");
    EXPECT_EQ(Applications(), Texts{"Museum"});
    EXPECT_EQ(LibraryClass(schema::kApplicationClass)->GetApplicationInstances()->Count(), 1);
    // The scene left is the museum's Intro; Shop's remaining Intro went with its application.
    EXPECT_EQ(LibraryClass(schema::kSceneClass)->GetApplicationInstances()->Count(), 1);
}

TEST_F(Delete, KeepsTheSceneWhileSomebodyElseBlocksTheThread) {
    Select({"Shop", "Till"});
    // Blocks the database thread for the rest of the test, so the deletion runs into a block that
    // is not its own.
    const DBThreadBlock block;
    const ExpectedBox question;
    // Sent directly, without the Settle that Command would add while the block is in force.
    m_frame->SendMessage(WM_COMMAND, ID_PROJECT_DELETE);
    // Looks into the database and not at the tree, which might merely lag behind.
    EXPECT_EQ(InstancesIn(OpenCollection(*m_shop, kScenesProperty)).size(), 2u);
    // The refused deletion must leave the other party's block in place.
    EXPECT_TRUE(CurrentDbThread->IsThreadBlocked());
}
