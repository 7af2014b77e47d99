// Reading and writing instances, their values and their content.
#include <algorithm>

#include "platform/database/storage/Store.h"

namespace odb {
namespace {

// Expects the owner in column 0 and the property in column 1. A Statement cannot be copied, so the
// caller builds it in the argument, and it is reset when the call ends.
std::vector<Slot> ReadSlots(Statement&& row) {
    std::vector<Slot> slots;
    while (row.Step()) slots.push_back({row.Integer(0), row.Integer(1)});
    return slots;
}

}  // namespace

Cell ReadCell(const Statement& row, int firstColumn) {
    const int value = firstColumn + 1;
    // The three columns must be adjacent: with firstColumn 2, the position is in column 2, the
    // value in 3 and is_reference in 4. Without the flag, a reference would look like any other
    // integer.
    return {row.Integer(firstColumn), row.Flag(firstColumn + 2) ? Reference{row.Integer(value)} : row.AnyValue(value)};
}

void Store::InsertInstance(Id id, Id classId) {
    m_connection.Run("INSERT INTO instance VALUES(?, ?)", id, classId);
}

std::optional<InstanceRecord> Store::ReadInstance(Id id) {
    Statement row(m_connection,
                  "SELECT class, property, position, value, is_reference FROM instance LEFT JOIN value ON owner = id "
                  "WHERE id = ? ORDER BY property, position",
                  id);
    // The left join gives an instance without values one row of NULLs, so no row at all means that
    // there is no such instance.
    if (!row.Step()) return std::nullopt;
    InstanceRecord record{row.Integer(0), {}};
    do {
        // Rows come by property and then position, so appending keeps the members in order.
        if (!row.IsNull(1)) record.values.Edit(row.Integer(1)).push_back(ReadCell(row, 2));
    } while (row.Step());
    return record;
}

Id Store::ClassOfInstance(Id id) {
    return m_connection.Integer("SELECT class FROM instance WHERE id = ?", id);
}

void Store::ReadInstanceIds(Id classId, std::vector<Id>& ids, int limit) {
    // Ids rise as they are given out, so this is also the order of creation. The list is not
    // cleared first.
    Statement row(m_connection, "SELECT id FROM instance WHERE class = ? ORDER BY id LIMIT ?", classId, Id{limit});
    while (row.Step()) ids.push_back(row.Integer(0));
}

void Store::ScanInstances(Id classId, std::span<const Id> properties,
                          const std::function<void(Id, const Values&)>& visit) {
    // The join walks each instance's values in the order of their key, so no sorting is needed.
    Statement row(m_connection,
                  "SELECT id, property, position, value, is_reference FROM instance LEFT JOIN value ON owner = id "
                  "WHERE class = ? ORDER BY id",
                  classId);
    // One object serves all instances, so `visit` must copy what it wants to keep.
    Values values;
    for (bool more = row.Step(); more;) {
        const Id id = row.Integer(0);
        values.Clear();
        do {
            // Reads as 0 for an instance without values. No property has that id, so the instance
            // is still visited, with every value NIL.
            const Id property = row.Integer(1);
            if (std::ranges::find(properties, property) != properties.end()) {
                values.Edit(property).push_back(ReadCell(row, 2));
            }
            // Steps ahead to see where the instance ends. With rows for 5, 5 and 7, the third row
            // ends the inner loop, 5 is visited, and the outer loop goes on from the row of 7.
            // After the last row there is no id to compare, so `more` is tested first.
            more = row.Step();
        } while (more && row.Integer(0) == id);
        // The statement is still under way here. A ScanInstances call from `visit` would take the
        // same cached statement and disturb this one.
        visit(id, values);
    }
}

std::vector<Slot> Store::DeleteInstance(Id id) {
    // The instance's own values go first, so a reference that it holds to itself is not among the
    // slots returned. The slots of others must be read before the next delete removes them. These
    // are separate statements, so only the caller's transaction makes them one change.
    m_connection.Run("DELETE FROM value WHERE owner = ?", id);
    std::vector<Slot> references = ReferencesTo(id);
    m_connection.Run("DELETE FROM value WHERE is_reference AND value = ?", id);
    DeleteContent(id);
    m_connection.Run("DELETE FROM instance WHERE id = ?", id);
    return references;
}

std::vector<Slot> Store::DeleteInstancesOf(Id classId) {
    std::vector<Id> ids;
    ReadInstanceIds(classId, ids);
    std::vector<Slot> references;
    // A slot may come twice, if one collection held two of the instances. It may also belong to an
    // instance that this loop deletes later: if 2 refers to 1, deleting 1 reports a slot of 2,
    // which then goes as well.
    for (const Id id : ids) std::ranges::copy(DeleteInstance(id), std::back_inserter(references));
    return references;
}

std::vector<Slot> Store::ReferencesTo(Id id) {
    // DISTINCT gives one slot for a collection that holds the instance at several positions. The
    // is_reference term keeps out plain integers equal to the id, and lets SQLite use the index
    // value_by_target.
    return ReadSlots({m_connection, "SELECT DISTINCT owner, property FROM value WHERE is_reference AND value = ?", id});
}

void Store::WriteValue(Slot slot, const ValueEdit& edit, bool unique) {
    // Found before the clear takes them away.
    std::vector<std::optional<Utf8>> texts;
    for (const Cell& cell : edit.put) texts.push_back(TextOver(slot, cell));
    if (edit.clear) m_connection.Run("DELETE FROM value WHERE owner = ? AND property = ?", slot.owner, slot.property);
    // Removal comes before the puts, so a cell put at the removed position stays.
    if (edit.remove) {
        m_connection.Run("DELETE FROM value WHERE owner = ? AND property = ? AND position = ?", slot.owner,
                         slot.property, *edit.remove);
    }
    for (std::size_t i = 0; i < edit.put.size(); ++i) WriteCell(slot, edit.put[i], texts[i], unique);
}

void Store::PutCell(Slot slot, const Cell& cell, bool unique) {
    // Replaces the cell at this position or adds it, and leaves the property's other cells alone.
    WriteCell(slot, cell, TextOver(slot, cell), unique);
}

std::optional<Utf8> Store::TextOver(Slot slot, const Cell& cell) {
    const auto* text = std::get_if<std::string>(&cell.value);
    if (!text) return std::nullopt;
    return Utf8{StoredFormAt(slot, cell.position, *text)};
}

std::string Store::StoredFormAt(Slot slot, std::int64_t position, const std::string& text) {
    // If the cell is absent or holds a reference, the query gives no row, and the text is stored
    // as StoredForm has it.
    return m_connection
        .WrittenOver(text, 0,
                     "SELECT value FROM value WHERE owner = ? AND property = ? AND position = ? AND NOT is_reference",
                     slot.owner, slot.property, position)
        .text;
}

void Store::WriteCell(Slot slot, const Cell& cell, const std::optional<Utf8>& text, bool unique) {
    // A text arrives here already as UTF-8 and is bound unchanged. REPLACE takes out the row with
    // the same owner, property and position. `unique` is kept in each row, so cells written
    // earlier keep their old flag until they are written again.
    if (text) {
        m_connection.Run("REPLACE INTO value VALUES(?, ?, ?, ?, 0, ?)", slot.owner, slot.property, cell.position, *text,
                         unique);
    } else {
        m_connection.Run("REPLACE INTO value VALUES(?, ?, ?, ?, ?, ?)", slot.owner, slot.property, cell.position,
                         cell.value, std::holds_alternative<Reference>(cell.value), unique);
    }
}

bool Store::IsValueTaken(Slot except, const Scalar& value) {
    // A key has one cell, and its text is compared as it is or would be stored there.
    if (const std::optional<Utf8> text = TextOver(except, {0, value})) {
        // Leaving out the owner lets an instance keep its own key. The value column has no
        // declared type, so SQLite converts nothing: the text "1" does not match the integer 1,
        // while 1 and 1.0 are equal.
        return m_connection.Integer("SELECT 1 FROM value WHERE is_unique AND property = ? AND value = ? AND owner <> ?",
                                    except.property, *text, except.owner) != 0;
    }
    return m_connection.Integer("SELECT 1 FROM value WHERE is_unique AND property = ? AND value = ? AND owner <> ?",
                                except.property, value, except.owner) != 0;
}

std::vector<std::pair<Slot, Cell>> Store::ReadValuesOf(Id property) {
    std::vector<std::pair<Slot, Cell>> cells;
    // Defaults and class property values are left out by their owner, 0. The query sets no order,
    // so callers must not rely on one.
    Statement row(m_connection,
                  "SELECT owner, position, value, is_reference FROM value WHERE property = ? AND owner <> ?", property,
                  kDefinitionOwner);
    while (row.Step()) cells.emplace_back(Slot{row.Integer(0), property}, ReadCell(row, 1));
    return cells;
}

void Store::DeleteValues(Id classId, Id property) {
    // Instances of subclasses keep their values, and so does the definition, since no instance has
    // the id 0.
    m_connection.Run("DELETE FROM value WHERE owner IN (SELECT id FROM instance WHERE class = ?) AND property = ?",
                     classId, property);
}

void Store::WriteContent(Id instance, const Content& content) {
    // An instance has at most one content, and a new one replaces it. Empty bytes are stored as an
    // empty blob, which the NOT NULL column accepts.
    m_connection.Run("REPLACE INTO content VALUES(?, ?, ?)", instance, content.fileName, content.bytes);
}

void Store::DeleteContent(Id instance) {
    m_connection.Run("DELETE FROM content WHERE instance = ?", instance);
}

std::optional<Content> Store::ReadContent(Id instance) {
    Statement row(m_connection, "SELECT file_name, bytes FROM content WHERE instance = ?", instance);
    // No content gives nullopt, which differs from a content whose bytes are empty.
    if (!row.Step()) return std::nullopt;
    return Content{row.Text(0), row.Blob(1)};
}

std::string Store::ReadContentFileName(Id instance) {
    Statement row(m_connection, "SELECT file_name FROM content WHERE instance = ?", instance);
    return row.Step() ? row.Text(0) : std::string();
}

}  // namespace odb
