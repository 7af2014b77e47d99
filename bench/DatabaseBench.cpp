// The object database beside plain SQLite doing the same work: a row for each instance and one for each value.
#include <windows.h>

#include <gtest/gtest.h>
#include <psapi.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "bench/Figure.h"
#include "platform/database/Database.h"
#include "tests/support/Sandbox.h"

namespace {

// Runs one test that fills both databases with the same data and then measures walking, listing,
// writing and querying it, reporting each figure with a floor and a limit. The fill must come
// first, as the later steps read what it stored. The steps share the fixture's class and database,
// so a value changed by one is seen by the next. Expected results are worked out from the
// instance's index, which is also the text of its values.
constexpr int kInstances = 100'000;
constexpr int kPageOfNames = 50;
constexpr int kDurableWrites = 50;
constexpr int kRuns = 5;

// The order matters: the position of an entry is the property number in the plain database, where
// the timed UPDATE addresses Price as number 1.
constexpr struct {
    const char* name;
    const char* type;
} kProperties[] = {
    {"Name", "String"}, {"Price", "Integer"}, {"Stock", "Integer"}, {"Weight", "Real"}, {"Note", "String"}};

// Both fills use this text for all five values, so instance 7 has the Name "7" and the Price 7.
std::string ValueText(int instance) {
    return std::to_string(instance);
}

// Counts the pages resident in memory, in units of 1,048,576 bytes. It is a momentary figure that
// Windows can also lower by trimming the process.
double WorkingSetMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1 << 20);
}

class PlainDatabase {
public:
    PlainDatabase() {
        sqlite3_open(test::TempPath("plain.db").c_str(), &m_handle);
        // With FULL, a commit waits until the data has reached the disk, which makes the later
        // UPDATE a durable write. WITHOUT ROWID stores the values in the primary key's own tree
        // instead of a table and a separate index.
        Run("PRAGMA synchronous = FULL; CREATE TABLE instance(id INTEGER PRIMARY KEY, class);"
            "CREATE INDEX by_class ON instance(class);"
            "CREATE TABLE value(owner, property, value, PRIMARY KEY(owner, property)) WITHOUT ROWID");
    }
    ~PlainDatabase() { sqlite3_close(m_handle); }

    void Fill() {
        // One transaction spans all 600,000 inserts. Without it each insert would commit by itself
        // and wait for the disk.
        Run("BEGIN");
        const Statement instance = Prepare("INSERT INTO instance VALUES(?, 1)");
        const Statement value = Prepare("INSERT INTO value VALUES(?, ?, ?)");
        for (int id = 0; id < kInstances; ++id) {
            sqlite3_bind_int(instance.get(), 1, id);
            Finish(instance);
            const std::string text = ValueText(id);
            for (int property = 0; property < std::ssize(kProperties); ++property) {
                sqlite3_bind_int(value.get(), 1, id);
                sqlite3_bind_int(value.get(), 2, property);
                // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must
                // live until the step is done. It does, and the next instance binds new text
                // before stepping again.
                sqlite3_bind_text(value.get(), 3, text.c_str(), -1, SQLITE_STATIC);
                Finish(value);
            }
        }
        Run("COMMIT");
    }

    // Steps through all rows and converts the first column to an integer, so a stored text "42" is
    // read as 42.
    std::vector<sqlite3_int64> ReadColumn(const char* sql) {
        std::vector<sqlite3_int64> column;
        const Statement rows = Prepare(sql);
        while (sqlite3_step(rows.get()) == SQLITE_ROW) column.push_back(sqlite3_column_int64(rows.get(), 0));
        return column;
    }

    // ASSERT_EQ returns from this function alone: after a failure the test is marked as failed,
    // but the caller goes on.
    void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr);
        return {statement, &sqlite3_finalize};
    }
    // The reset makes the statement ready for another run. It keeps the old bindings, so callers
    // bind each parameter anew.
    static void Finish(const Statement& statement) {
        sqlite3_step(statement.get());
        sqlite3_reset(statement.get());
    }

    sqlite3* m_handle = nullptr;
};

class DatabaseBench : public testing::Test {
protected:
    DatabaseBench() {
        const auto family = db->GetFamilyData(schema::kUserFamily);
        cls = family->GetClassData(family->NewClass());
        for (const auto& [name, type] : kProperties) {
            cls->AddNewProperty()->ModifyProperty(PropertyChange::All, {name, schema::kSystemFamily, type});
        }
        // The properties are added before the class is built, and instances are created after it.
        cls->BuildClass();
    }
    ~DatabaseBench() override { db->Close(); }

    void Fill() {
        LogicalTransaction transaction(*db);
        for (int index = 0; index < kInstances; ++index) {
            const auto instance = cls->NewDataInstance();
            const std::string text = ValueText(index);
            for (const auto& property : kProperties)
                instance->GetPropertyInfo(property.name)->SetValueAsString(text.c_str());
            instance->Add(kThrowOnError);
        }
        // End must succeed before the other measurements can count on the instances.
        ASSERT_TRUE(transaction.End());
    }

    void MeasureListing() {
        const auto list = [&] {
            // Without this, the runs after the first would time the same as the repeated listing
            // below, which leaves the call out.
            cls->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances);
            const auto instances = cls->GetInstances(/*ownOnly=*/false);
            for (int index = 0; index < kPageOfNames; ++index)
                EXPECT_EQ(instances->At(index)->GetName(), ValueText(index));
        };
        // Reading the ids is the floor for both listings. The repeated one has a limit of 0.01, a
        // hundredth of that time.
        const double ids =
            bench::Milliseconds([&] { plain.ReadColumn("SELECT id FROM instance WHERE class = 1"); }, kRuns);
        bench::Report("List 100,000 instances and name the first 50", bench::Milliseconds(list, kRuns), ids, 2);
        const auto again = [&] { EXPECT_EQ(cls->GetInstances(/*ownOnly=*/false)->Count(), kInstances); };
        bench::Report("List them again", bench::Milliseconds(again, kRuns), ids, 0.01);
    }

    void MeasureDurableWrite() {
        const auto price = cls->GetInstances(/*ownOnly=*/false)->At(0)->GetPropertyInfo("Price");
        int next = 0;
        // The counter gives a new value each time, so no write stores what is already there. After
        // 50 writes the Price of instance 0 is 50, still below the query's 99000.
        const auto write = [&] { price->SetValueAsString(kThrowOnError, ValueText(++next).c_str()); };
        const auto plainWrite = [&] {
            // Outside BEGIN and COMMIT, the statement is a transaction of its own and includes the
            // wait for the disk.
            plain.Run("UPDATE value SET value = value + 1 WHERE owner = 0 AND property = 1");
        };
        // In turns, so that a busy disk slows both alike.
        std::vector<double> ours;
        std::vector<double> floors;
        for (int round = 0; round < kDurableWrites; ++round) {
            ours.push_back(bench::Milliseconds(write));
            floors.push_back(bench::Milliseconds(plainWrite));
        }
        bench::Report("One durable value write", std::ranges::min(ours), std::ranges::min(floors), 1.5);
    }

    void MeasureQuery() {
        // Prices from 99,000 to 99,999 match, which makes 1,000 instances. The floor reads all
        // 500,000 values.
        const auto query = cls->NewQuery("Price >= 99000 and Name ~= nil");
        bench::Report("Query 100,000 instances",
                      bench::Milliseconds([&] { EXPECT_EQ(query->GetInstances()->Count(), 1000); }, kRuns),
                      bench::Milliseconds([&] { plain.ReadColumn("SELECT value FROM value"); }, kRuns), 10);
    }

    void MeasureWalk() {
        // Taken before the list is fetched, so that the list itself counts towards the growth
        // along with what reading the names brings in.
        const double before = WorkingSetMegabytes();
        int named = 0;
        const auto instances = cls->GetInstances(/*ownOnly=*/false);
        for (const auto& instance : instances) named += *instance->GetName() != '\0';
        EXPECT_EQ(named, kInstances);
        bench::Report("Growth from walking 100,000 instances", WorkingSetMegabytes() - before, 30, 1, "MB");
    }

    // Members are built in this order and released in reverse, so the class reference goes before
    // the database reference. The destructor's Close runs before either.
    PlainDatabase plain;
    SmartRef<ObjectDatabase> db = ThrowIfFailed(ObjectDatabase::Create(test::TempPath("bench.vdb")));
    SmartRef<ClassData> cls;
};

TEST_F(DatabaseBench, OneHundredThousandInstances) {
    // Both fills are timed in a single run, since filling the plain database again would repeat
    // its primary keys.
    bench::Report("Store 100,000 instances of five values", bench::Milliseconds([&] { Fill(); }),
                  bench::Milliseconds([&] { plain.Fill(); }), 3);
    MeasureWalk();
    MeasureListing();
    MeasureDurableWrite();
    MeasureQuery();
}

}  // namespace
