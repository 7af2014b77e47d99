// The database file. All SQL is behind this class. It checks no rules of the model, and throws ErrorInfo on failure.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/database/storage/Sqlite.h"

namespace odb {

class Store {
public:
    // Refuses, without changing it, a file that this version cannot use.
    explicit Store(const std::string& path);
    // The file appears complete, with what `fill` wrote, or not at all.
    static void Create(const std::string& path, const std::function<void(Store&)>& fill);

    // Made at creation; the first half of every object id.
    const std::string& Identity() const { return m_identity; }

    // SQLite ends a transaction by itself after some failures; InTransaction tells.
    void Begin();
    void Commit();
    void RollBack() noexcept;
    bool InTransaction() const { return m_connection.InTransaction(); }
    const ErrorInfo& LastFailure() const { return m_connection.LastFailure(); }
    void OpenSavepoint();
    void ReleaseSavepoint();
    void RollBackSavepoint();
    // Since the last call.
    bool ChangedByOthers();

    // Texts are stored as UTF-8, and read as Connection::ReadForm gives them. These give what writing a text stores.
    std::string StoredForm(const std::string& text) { return m_connection.StoredForm(text); }
    // Into that cell, where a text that shows alike may stay (see Connection::WrittenOver).
    std::string StoredFormAt(Slot slot, std::int64_t position, const std::string& text);
    // While one lives, writing the text that it shows stores the UTF-8 given (see Connection::StoreAs).
    class StoringAs {
    public:
        StoringAs(Store& store, const std::string& utf8)
            : m_connection(store.m_connection), m_shown(m_connection.StoreAs(utf8)) {}
        StoringAs(const StoringAs&) = delete;
        StoringAs& operator=(const StoringAs&) = delete;
        ~StoringAs() { m_connection.EndStoringAs(); }
        const std::string& Shown() const { return m_shown; }

    private:
        Connection& m_connection;
        std::string m_shown;
    };

    // Inside a transaction. An id that was rolled back is not given out again, so a handle to it stays dead.
    Id NewId();

    // Under one lock on the file: the reads show the same moment, and are much cheaper than one by one.
    void ReadTogether(const std::function<void()>& reads);

    SchemaRecords ReadSchema();
    void Put(const FamilyRecord& family);
    void Put(const ClassRecord& cls);
    void Put(const PropertyRecord& property);
    void Put(const MethodRecord& method);
    // The class's members and instances are the caller's to delete.
    void DeleteClass(Id id);
    void DeleteProperty(Id id);
    void DeleteMethod(Id id);
    // In every property and parameter whose type is the class, before the class itself is renamed. Its names are taken
    // as stored, which may stand for others where they are read.
    void RenameType(Id classId, const std::string& to);

    void InsertInstance(Id id, Id classId);
    std::optional<InstanceRecord> ReadInstance(Id id);
    // 0 when there is no such instance.
    Id ClassOfInstance(Id id);
    static constexpr int kAllInstances = std::numeric_limits<int>::max();
    // Appends the lowest `limit` of them in ascending order.
    void ReadInstanceIds(Id classId, std::vector<Id>& ids, int limit = kAllInstances);
    // Visits the class's own instances in order, with the values of the given properties only.
    void ScanInstances(Id classId, std::span<const Id> properties, const std::function<void(Id, const Values&)>& visit);
    // Both also remove the references to what they delete, and return where those were.
    std::vector<Slot> DeleteInstance(Id id);
    std::vector<Slot> DeleteInstancesOf(Id classId);
    std::vector<Slot> ReferencesTo(Id id);

    // IsValueTaken finds only what was written with `unique`.
    void WriteValue(Slot slot, const ValueEdit& edit, bool unique);
    void PutCell(Slot slot, const Cell& cell, bool unique);
    bool IsValueTaken(Slot except, const Scalar& value);
    // Of all instances.
    std::vector<std::pair<Slot, Cell>> ReadValuesOf(Id property);
    // From the class's own instances.
    void DeleteValues(Id classId, Id property);

    void WriteContent(Id instance, const Content& content);
    void DeleteContent(Id instance);
    std::optional<Content> ReadContent(Id instance);
    // Leaves the bytes unread. Empty without content.
    std::string ReadContentFileName(Id instance);

private:
    Store(const std::string& path, bool create);
    // The UTF-8 that a text cell writes at its place (see Connection::WrittenOver); null for any other cell.
    std::optional<Utf8> TextOver(Slot slot, const Cell& cell);
    void WriteCell(Slot slot, const Cell& cell, const std::optional<Utf8>& text, bool unique);
    void CheckFormat();

    Connection m_connection;
    std::string m_identity;
    std::int64_t m_dataVersion = 0;
    bool m_readingTogether = false;
    Id m_lastId = 0;
    bool m_idsInUse = false;  // by the open transaction, whose commit must record the last one
};

// A cell from the columns position, value and is_reference.
Cell ReadCell(const Statement& row, int firstColumn);

}  // namespace odb
