/*
 * Checks what a database file holds after writes that fail, are cut short, or compete with another
 * connection, process or thread. Most tests change objects through the fixture's db and then
 * compare them with what a second opening of the same path reads, so that cached and stored state
 * are judged apart. WriteInterceptor makes chosen disk writes fail, and a peer program writes to
 * the file beside this process or dies while it does. The loops that move the failing write onward
 * stop at the first run that gets through, so no count of writes is fixed here.
 */
#include <thread>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/database/WriteInterceptor.h"
#include "tests/support/Program.h"

namespace {

class Durability : public DatabaseFixture {
protected:
    Texts SceneNames() { return Names(Scenes()->GetInstances(/*ownOnly=*/false)); }

    // Opens the path a second time, so it sees only what is committed, not what db still holds in
    // a transaction or in its cache.
    Texts SceneNamesInFile() {
        const auto fresh = ThrowIfFailed(ObjectDatabase::Open(path));
        const Texts names =
            Names(fresh->GetClassData(schema::kLibraryFamily, schema::kSceneClass)->GetInstances(false));
        fresh->Close();
        return names;
    }

    // The quotes keep a path with spaces in one argument. Waiting for the exit means that the
    // peer's writes are over when this returns its exit code.
    DWORD RunPeer(const std::string& arguments) {
        return test::Program(win::ProgramFolder() + "databasepeer.exe", '"' + path + "\" " + arguments).WaitForExit();
    }
};

TEST_F(Durability, AFileThatCannotBeUsedIsRefusedAndLeftAlone) {
    db->Close();
    const std::string good = test::FileContent(path);
    // The bytes are written first and sql, if there is any, then changes them through SQLite. Half
    // of a good file still begins with a valid header, so it counts as damaged and not as foreign.
    // Setting superclass to class makes each class its own superclass, the shortest circle.
    const struct {
        std::string bytes;
        const char *sql, *reason;
    } cases[] = {
        {"Dear diary, this is no database at all.", nullptr, "not a Varo database"},
        {"", nullptr, "not a Varo database"},
        {"", "CREATE TABLE other(x)", "not a Varo database"},
        {good.substr(0, good.size() / 2), nullptr, "damaged"},
        {good, "DROP TABLE property", "damaged"},
        {good, "DELETE FROM family", "damaged"},
        {good, "UPDATE superclass SET superclass = class", "circle"},
        {good, "PRAGMA user_version = 2", "newer version"},
    };
    for (const auto& c : cases) {
        const std::string file = test::WriteTempFile("bad.vdb", c.bytes);
        // The temporary closes its connection at the end of the statement, so the bytes read next
        // are final.
        if (c.sql) RawFile(file).Run(c.sql);
        const std::string before = test::FileContent(file);
        EXPECT_FAILS(ObjectDatabase::Open(file), c.reason);
        EXPECT_FAILS(ObjectDatabase::Create(file), "already exists");
        // Compared inside EXPECT_TRUE, so that a failure prints the reason and not two binary
        // files.
        EXPECT_TRUE(test::FileContent(file) == before) << c.reason;
    }
    EXPECT_FAILS(ObjectDatabase::Open(test::TempPath("missing.vdb")), "cannot be opened");
}

TEST_F(Durability, ATriggerInTheFileNeverRuns) {
    // If the trigger ran, storing "b" would delete the name of "a", and the list below would
    // differ.
    RawFile(path).Run("CREATE TRIGGER wipe AFTER INSERT ON instance BEGIN DELETE FROM value; END");
    Reopen();
    for (const char* name : {"a", "b"}) Store(Scenes(), {{"Name", name}});
    EXPECT_EQ(SceneNamesInFile(), (Texts{"a", "b"}));
}

TEST_F(Durability, AReadOnlyOrLockedFileCanBeReadButRefusesWrites) {
    const Instance scene = Store(Scenes(), {{"Name", "Old"}});
    {
        RawFile other(path);
        // An immediate transaction takes the write lock but still lets others read, hence the
        // failing Set and the working SceneNames. The end of the block closes the connection,
        // which gives up the lock.
        other.Run("BEGIN IMMEDIATE");
        EXPECT_FAILS(Set(scene, "Name", "New"), "locked by another program");
        EXPECT_EQ(SceneNames(), Texts{"Old"});
    }
    {
        // As while another program commits.
        RawFile other(path);
        other.Run("BEGIN EXCLUSIVE");
        EXPECT_FAILS(ObjectDatabase::Open(path), "locked by another program");
    }
    // The read-only attribute would not stop an administrator under Wine.
    db->Close();
    // While this handle lives, Windows refuses every opening of the file that asks for write
    // access. The database has to be closed before, since its own write access would make this
    // call fail, and the handle must stay until the end of the test.
    const auto noWriters =
        win::OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    Reopen();
    // The scene belongs to the closed database, so its object is looked up again by OID.
    EXPECT_FAILS(Set(db->FindInstance(scene->GetOID()), "Name", "New"), "read-only");
    EXPECT_EQ(SceneNames(), Texts{"Old"});
}

TEST_F(Durability, WriteTransactionsCommitTogetherAndReadTransactionsDelayNothing) {
    // Stays open to the end of the test: if a read transaction counted as an outer one, the commit
    // below would not reach the file.
    const LogicalTransaction reading(*db, TransactionLevel::Read);
    db->StartUserTransaction(TransactionLevel::Write);
    LogicalTransaction inner(*db);
    const Instance scene = Store(Scenes(), {{"Name", "a"}});
    // A refused value must not spoil the transaction around it, so the scene is still committed.
    EXPECT_FALSE(Set(scene, schema::kSdo, "not hex"));
    EXPECT_TRUE(inner.End());
    // The inner transaction has ended, but its work waits for the outer write transaction and is
    // not yet in the file.
    EXPECT_EQ(SceneNamesInFile(), Texts{});
    EXPECT_TRUE(db->CommitUserTransaction());
    EXPECT_EQ(SceneNamesInFile(), Texts{"a"});
    EXPECT_FAILS(db->CommitUserTransaction(), "not open");
}

TEST_F(Durability, ASavepointPutsTheCachedObjectsBack) {
    const auto cls = Build("Item", {Field("Name", "String")});
    const Instance stored = Store(cls, {{"Name", "stored"}});
    const Instance draft = Scenes()->NewDataInstance();
    Set(draft, "Name", "draft");
    SmartRef<ClassData> shortLived;
    {
        // Nothing accepts the savepoint, so leaving the block undoes all that was done in it.
        const DbSavepoint savepoint(db);
        Set(draft, "Name", "before");
        draft->Add();
        Set(draft, "Name", "after");
        User()->DeleteClass(cls);
        shortLived = Class(User()->NewClass());
        EXPECT_FALSE(stored->ValidOID());
    }
    // Compares pointers: the deleted class and its instance must come back as the same objects,
    // not as equal new ones.
    EXPECT_TRUE(Class("Item") == cls && cls->GetInstances(/*ownOnly=*/false)->At(0) == stored);
    EXPECT_STREQ(stored->GetName(), "stored");
    // The draft was added inside the block, so it loses its OID and can be added again. Its name
    // returns to "draft", the value before the savepoint, and not to "before", which it had when
    // it was added.
    EXPECT_EQ(draft->GetOID(), nullptr);
    EXPECT_EQ(draft->Add(), 0);
    EXPECT_EQ(SceneNamesInFile(), Texts{"draft"});
    // The new class could take the place in the file that the undone one had. The old handle must
    // stay dead and not rename the newcomer.
    User()->NewClass();
    EXPECT_FAILS(shortLived->SetName("Ghost"), "deleted");
}

TEST_F(Durability, AFullDiskAtAnyWriteLeavesFileAndObjectsInAgreement) {
    const Instance kept = Store(Scenes(), {{"Name", "old"}});
    const Instance doomed = Store(Scenes(), {{"Name", "doomed"}});
    const Instance draft = Scenes()->NewDataInstance();
    Set(draft, "Name", "added");
    // More than the page cache holds, so that some writes come before the commit.
    const std::vector<char> bulk(3 << 20);
    const auto bytes = ByteSequence::Create(bulk.data(), bulk.size());

    int failures = 0;
    // The step grows with the position: 1, 2, 3 up to 16, then 18, 20 up to 32, then 35. Early
    // writes are all tried, while a long transaction does not need a run for each of its writes.
    for (int failing = 1;; failing += 1 + failing / 16, ++failures) {
        {
            // Declared before the transaction, so it is destroyed after it and also covers the
            // writes of a rollback. Just one write fails; those after it succeed.
            const WriteInterceptor disk([&](int write) { return write == failing; });
            LogicalTransaction transaction(*db);
            const bool written = Set(kept, "Name", "new") && draft->Add() == 0 &&
                                 kept->GetPropertyInfo(schema::kSdo)->SetByteSequence(bytes) && doomed->Erase();
            // Called even when a change has failed, since the error may come from a change or from
            // the commit; the two must not both report success.
            const bool committed = transaction.End();
            // Fewer writes than the failing position means that none failed, so this run is
            // committed and the loop is done.
            if (disk.Writes() < failing) break;
            ASSERT_FALSE(written && committed) << failing;
            ASSERT_PRED_FORMAT2(testing::IsSubstring, "full", LastError()) << failing;
        }
        ASSERT_EQ(SceneNames(), (Texts{"old", "doomed"})) << failing;
        ASSERT_EQ(SceneNamesInFile(), SceneNames()) << failing;
        ASSERT_EQ(draft->GetOID(), nullptr);
    }
    // Guards against a loop that ends early because the interceptor saw hardly any writes.
    EXPECT_GT(failures, 20);
    EXPECT_EQ(SceneNamesInFile(), (Texts{"new", "added"}));
}

TEST_F(Durability, ANewDatabaseThatCannotBeWrittenIsNotMadeAndTheUserIsToldWhy) {
    const std::string folder = test::TempPath("full");
    win::MakeFolders(folder);
    const std::string file = win::JoinPath(folder, "new.vdb");
    int failing = 1;
    for (;; ++failing) {
        const WriteInterceptor disk([&](int write) { return write == failing; });
        const auto created = ObjectDatabase::Create(file);
        if (created) {
            created->Close();
            break;
        }
        ASSERT_EQ(LastError(), "The database file \"" + file + "\" cannot grow: the disk is full.") << failing;
        // The folder must be empty after each failure: neither a half-made database nor a side
        // file may stay, or the next Create would meet it.
        ASSERT_EQ(win::ListFiles(folder), std::vector<std::string>{}) << failing;
    }
    EXPECT_GT(failing, 5);
    EXPECT_FAILS(ObjectDatabase::Create(win::JoinPath(folder, "missing\\new.vdb")),
                 "\\missing\\new.vdb\" cannot be created");
    const auto made = ThrowIfFailed(ObjectDatabase::Open(file));
    EXPECT_TRUE(made->GetClassData(schema::kLibraryFamily, schema::kSceneClass));
    made->Close();
}

TEST_F(Durability, WatchersHearThatAFailedCommitUndidWhatTheyWereTold) {
    const auto cls = Build("Item", {Field("Name", "String")});
    const auto spare = Define("Spare", {Field("Size", "Integer")});
    const auto size = spare->GetProperties(/*inherited=*/false, kInstanceProperty)->At(0);
    const auto method = cls->AddNewMethod(kInstanceMethod);
    const Instance item = Store(cls, {{"Name", "old"}});
    const Instance added = cls->NewDataInstance();
    Watch(User(), "family");
    Watch(cls, "class");
    Watch(spare, "spare");
    Watch(size, "size");
    Watch(method, "method");
    Watch(item, "item");
    Watch(item->GetPropertyInfo("Name"), "name");
    Watch(added, "added");

    // The events that follow the failed commit, in any order. Two renames in one transaction are
    // taken back with the name from before it, "old", and not with "new" from in between. An
    // object that was added and erased again is still retracted as added.
    const struct {
        std::function<void()> write;
        Texts retracted;
    } cases[] = {
        {[&] { Set(item, "Name", "new") && Set(item, "Name", "newer"); }, {"item:3:old", "name:25"}},
        {[&] { added->Add(); }, {"added:13"}},
        {[&] { item->Erase(); }, {"class:12"}},
        {[&] { added->Add() == 0 && added->Erase(); }, {"added:13"}},
        {[&] { cls->UnBuildClass(); }, {"class:30", "item:18", "added:18", "class:18"}},
        {[&] { cls->DeleteMethod(method); }, {"class:14", "class:15"}},
        {[&] { spare->DeleteProperty(size); }, {"spare:19"}},
        {[&] { User()->DeleteClass(spare); }, {"family:8", "spare:19"}},
        {[&] { Watch(Class(User()->NewClass()), "new"); }, {"new:9"}},
    };
    for (const auto& c : cases) {
        LogicalTransaction transaction(*db);
        c.write();
        EXPECT_NE(TakeEvents(), Texts{});
        // Set up only now, so that the changes succeed and their own events are already taken;
        // what is logged from here on comes from the failed commit. As it undoes everything, the
        // next case finds the same objects again.
        const WriteInterceptor disk([](int) { return true; });
        EXPECT_FAILS(transaction.End(), "full");
        const Texts events = TakeEvents();
        EXPECT_TRUE(std::ranges::is_permutation(events, c.retracted)) << testing::PrintToString(events);
    }
}

TEST_F(Durability, ContentIsReadOnlyWhenItIsAskedFor) {
    // With the middle of the file wiped out, whatever reads the content fails.
    constexpr std::size_t kContentSize = 4 << 20;
    const std::string file = test::WriteTempFile("film.avi", std::string(kContentSize, 'x'));
    const Instance scene = Store(Scenes(), {{"Name", "s"}});
    scene->GetPropertyInfo(schema::kSdt)->SetValueAsReference(Media("Video")->NewMMDataInstance(file.c_str()));
    db->Close();
    std::string bytes = test::FileContent(path);
    // The content makes up nearly the whole file, so 1 MiB of zeros from the middle on falls
    // inside it and spares the tables that the steps below read.
    std::fill_n(bytes.begin() + bytes.size() / 2, kContentSize / 4, '\0');
    path = test::WriteTempFile("holed.vdb", bytes);
    Reopen();

    EXPECT_EQ(Names(Media("Video")->NewQuery("ComponentName ~= nil")->GetInstances()), Texts{"film.avi"});
    const Instance film = db->FindInstance(scene->GetOID())->GetPropertyInfo(schema::kSdt)->GetDataInstance_of_Value();
    ASSERT_TRUE(film && film->GetAllValues());
    EXPECT_STREQ(film->GetMMFileName(), "film.avi");
    EXPECT_STREQ(film->GetMMMinorType(), MMExtGetMinorType("VIDEO", "avi"));
    EXPECT_TRUE(Set(film, schema::kComponentName, "renamed"));
    // The first call here that needs the content itself. The query, the values, the file name and
    // the renaming before it must work without it.
    EXPECT_FAILS(film->GetMMhDIB(), "damaged");
}

TEST_F(Durability, AProcessKilledAtAnyWriteLeavesAllOfItsTransactionOrNone) {
    const Texts before{"old", "old"};
    for (const std::string& name : before) Store(Scenes(), {{"Name", name}, {"Description", std::string(3000, 'x')}});
    int fatalWrite = 1;
    // Tries every second write: 1, 3, 5 and so on, until the peer is no longer killed and its
    // transaction is complete.
    for (; RunPeer("new " + std::to_string(fatalWrite)) == ERROR_PROCESS_ABORTED; fatalWrite += 2) {
        // Opening the file has to undo whatever the killed peer left half written.
        ASSERT_EQ(SceneNamesInFile(), before) << fatalWrite;
    }
    // Above 10 means that at least five runs were killed, at writes 1, 3, 5, 7 and 9.
    EXPECT_GT(fatalWrite, 10);
    EXPECT_EQ(SceneNamesInFile(), (Texts{"new", "new", "new"}));
}

TEST_F(Durability, TwoProcessesSeeEachOthersChanges) {
    const Instance scene = Store(Scenes(), {{"Name", "mine"}});
    // Fills the cache, so that the peer's change has something stale to replace.
    EXPECT_EQ(SceneNames(), Texts{"mine"});
    EXPECT_EQ(RunPeer("theirs"), 0U);
    Scenes()->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances);
    EXPECT_STREQ(scene->GetName(), "theirs");

    EXPECT_EQ(RunPeer("again"), 0U);
    // No Invalidate this time: after a write of its own, db must also list what the peer stored
    // before it.
    Store(Scenes(), {{"Name", "last"}});
    EXPECT_EQ(SceneNames(), (Texts{"again", "again", "again", "last"}));
}

TEST_F(Durability, TwoThreadsCanCallAtOnce) {
    const LogicalTransaction transaction(*db);
    const auto work = [&] {
        for (int round = 0; round < 200; ++round) {
            Store(Scenes(), {{"Name", "s"}});
            EXPECT_STREQ(Scenes()->GetInstances(/*ownOnly=*/false)->At(0)->GetName(), "s");
            // Drops cached definitions while the other thread may be using them, which is the hard
            // part of the test.
            Scenes()->Invalidate(round, InvalidateScope::Definition);
        }
    };
    std::thread other(work);
    work();
    other.join();
    // Two threads with 200 rounds each; a lost or doubled instance would change the sum.
    EXPECT_EQ(SceneNames().size(), 400U);
}

}  // namespace
