// Reading and writing families, classes, properties and methods.
#include <algorithm>
#include <array>

#include "platform/database/storage/Store.h"

namespace odb {
namespace {

// The lists are sorted by id.
template <class Record>
Record* FindRecord(std::vector<Record>& records, Id id) {
    // The search gives the first record whose id is not below the one sought, so the id still has
    // to be compared: among ids 2, 5 and 9, a search for 4 stops at 5 and gives null. The pointer
    // goes into the vector and is good until that grows.
    const auto found = std::ranges::lower_bound(records, id, {}, &Record::id);
    return found != records.end() && found->id == id ? &*found : nullptr;
}

// Takes three neighbouring columns, so a query that uses it must list the type's family, its class
// and the collection flag side by side and in that order.
TypeName ReadTypeName(const Statement& row, int firstColumn) {
    return {row.Text(firstColumn), row.Text(firstColumn + 1), row.Flag(firstColumn + 2)};
}

std::vector<FamilyRecord> ReadFamilies(Connection& connection) {
    std::vector<FamilyRecord> families;
    Statement row(connection, "SELECT id, name FROM family ORDER BY id");
    while (row.Step()) families.push_back({row.Integer(0), row.Text(1)});
    return families;
}

std::vector<ClassRecord> ReadClasses(Connection& connection) {
    std::vector<ClassRecord> classes;
    // FindRecord searches this list below, so the rows have to come in order of id.
    Statement row(connection, "SELECT id, family, name, description, built, media_type FROM class ORDER BY id");
    while (row.Step()) {
        classes.push_back(
            {row.Integer(0), row.Integer(1), row.Text(2), row.Text(3), row.Flag(4), static_cast<MMType>(row.Int(5))});
    }
    // Rows arrive by position, so appending them gives each class its superclasses in the order in
    // which Put numbered them. A row for a class that is not in the list is skipped.
    Statement link(connection, "SELECT class, superclass FROM superclass ORDER BY class, position");
    while (link.Step()) {
        if (ClassRecord* cls = FindRecord(classes, link.Integer(0))) cls->superIds.push_back(link.Integer(1));
    }
    return classes;
}

std::vector<PropertyRecord> ReadProperties(Connection& connection) {
    std::vector<PropertyRecord> properties;
    // Columns are fetched by number. The type name takes 4 to 6, so the flags and sizes go on at
    // 7, and a column added in the middle shifts every number after it.
    Statement row(connection,
                  "SELECT id, class, name, description, type_family, type_class, is_collection, is_class_property, "
                  "size, scale, is_mandatory, is_unique, new_after_build, empty_not_nil FROM property ORDER BY id");
    while (row.Step()) {
        properties.push_back({row.Integer(0), row.Integer(1), row.Text(2), row.Text(3), ReadTypeName(row, 4),
                              row.Flag(7), row.Int(8), row.Int(9), row.Flag(10), row.Flag(11), row.Flag(12),
                              row.Flag(13)});
    }
    // The value table holds cells of other owners too. Those of kDefinitionOwner are the values
    // that belong to the property's definition, and a property with several cells gets them in
    // order of position.
    Statement cell(
        connection,
        "SELECT property, position, value, is_reference FROM value WHERE owner = ? ORDER BY property, position",
        kDefinitionOwner);
    while (cell.Step()) {
        if (auto* property = FindRecord(properties, cell.Integer(0))) property->value.push_back(ReadCell(cell, 1));
    }
    return properties;
}

std::vector<MethodRecord> ReadMethods(Connection& connection) {
    std::vector<MethodRecord> methods;
    Statement row(connection, "SELECT id, class, name, description, kind, language, source FROM method ORDER BY id");
    while (row.Step()) {
        methods.push_back({row.Integer(0), row.Integer(1), row.Text(2), row.Text(3),
                           static_cast<MethodKind>(row.Int(4)), row.Int(5), row.Text(6)});
    }
    // A parameter's position is not kept in its record: the order of the rows becomes the order in
    // the vector, from which Put counts the positions afresh.
    Statement entry(connection,
                    "SELECT method, name, type_family, type_class, is_collection, default_text, b, c, d "
                    "FROM parameter ORDER BY method, position");
    while (entry.Step()) {
        if (MethodRecord* method = FindRecord(methods, entry.Integer(0))) {
            method->parameters.push_back(
                {entry.Text(1), ReadTypeName(entry, 2), entry.Text(5), {entry.Int(6), entry.Int(7), entry.Int(8)}});
        }
    }
    return methods;
}

}  // namespace

SchemaRecords Store::ReadSchema() {
    SchemaRecords schema;
    ReadTogether([&] {
        // All four lists are read, from left to right, before any of them is assigned to the
        // result.
        schema = {ReadFamilies(m_connection), ReadClasses(m_connection), ReadProperties(m_connection),
                  ReadMethods(m_connection)};
    });
    return schema;
}

// A record is written whole, and each of its texts that reads as it did keeps what it held (Connection::WrittenOver).
void Store::Put(const FamilyRecord& family) {
    // This has to come before the REPLACE, because the query looks at the row that the REPLACE
    // discards.
    const Utf8 name = m_connection.WrittenOver(family.name, 0, "SELECT name FROM family WHERE id = ?", family.id);
    m_connection.Run("REPLACE INTO family VALUES(?, ?)", family.id, name);
}

// The held texts are read first, since DeleteClass removes the row that they are in. It also
// removes the superclass links, so a list that has become shorter leaves no old links behind.
void Store::Put(const ClassRecord& cls) {
    constexpr const char* kHeld = "SELECT name, description FROM class WHERE id = ?";
    const Utf8 name = m_connection.WrittenOver(cls.name, 0, kHeld, cls.id);
    const Utf8 description = m_connection.WrittenOver(cls.description, 1, kHeld, cls.id);
    DeleteClass(cls.id);
    m_connection.Run("INSERT INTO class VALUES(?, ?, ?, ?, ?, ?)", cls.id, cls.familyId, name, description, cls.built,
                     cls.ownMediaType);
    // Positions count from 0: superclasses 7 and 3 are stored as (0, 7) and (1, 3), and
    // ReadClasses gives them back in that order.
    int position = 0;
    for (const Id super : cls.superIds) {
        m_connection.Run("INSERT INTO superclass VALUES(?, ?, ?)", cls.id, position++, super);
    }
}

// The row is replaced without a call to DeleteProperty, which would also delete the values that
// other owners have for this property.
void Store::Put(const PropertyRecord& property) {
    const TypeName& type = property.typeName;
    constexpr const char* kHeld = "SELECT name, description, type_family, type_class FROM property WHERE id = ?";
    const Utf8 name = m_connection.WrittenOver(property.name, 0, kHeld, property.id);
    const Utf8 description = m_connection.WrittenOver(property.description, 1, kHeld, property.id);
    const Utf8 typeFamily = m_connection.WrittenOver(type.family, 2, kHeld, property.id);
    const Utf8 typeClass = m_connection.WrittenOver(type.cls, 3, kHeld, property.id);
    m_connection.Run("REPLACE INTO property VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", property.id,
                     property.classId, name, description, typeFamily, typeClass, type.isCollection,
                     property.isClassProperty, property.size, property.scale, property.mandatory, property.unique,
                     property.newAfterBuild, property.emptyNotNil);
    // Clears and rewrites only the cells under kDefinitionOwner, the ones that ReadProperties
    // reads back.
    WriteValue({kDefinitionOwner, property.id}, {.clear = true, .put = property.value}, /*unique=*/false);
}

// Works in three steps: collect the texts for the method and all its parameters, delete the old
// rows, insert the new ones. Deleting any earlier would leave WrittenOver nothing to compare with.
void Store::Put(const MethodRecord& method) {
    constexpr const char* kHeld = "SELECT name, description, source FROM method WHERE id = ?";
    const Utf8 name = m_connection.WrittenOver(method.name, 0, kHeld, method.id);
    const Utf8 description = m_connection.WrittenOver(method.description, 1, kHeld, method.id);
    const Utf8 source = m_connection.WrittenOver(method.source, 2, kHeld, method.id);
    // Held parameters are matched by position, not by name. When (a, b) becomes (x, a, b), x is
    // compared with the old a, a with the old b, and b finds no row.
    constexpr const char* kHeldParameter =
        "SELECT name, type_family, type_class, default_text FROM parameter WHERE method = ? AND position = ?";
    std::vector<std::array<Utf8, 4>> parameters;
    for (std::int64_t position = 0; const ParameterRecord& parameter : method.parameters) {
        const auto held = [&](const std::string& text, int column) {
            return m_connection.WrittenOver(text, column, kHeldParameter, method.id, position);
        };
        // The order is that of the columns in kHeldParameter, and the insertion loop below unpacks
        // the four texts in the same order.
        parameters.push_back({held(parameter.name, 0), held(parameter.typeName.family, 1),
                              held(parameter.typeName.cls, 2), held(parameter.defaultText, 3)});
        ++position;
    }
    DeleteMethod(method.id);
    m_connection.Run("INSERT INTO method VALUES(?, ?, ?, ?, ?, ?, ?)", method.id, method.classId, name, description,
                     method.kind, method.language, source);
    // The same index leads to the prepared texts and to the record, which supplies the fields that
    // are not text.
    for (std::size_t position = 0; position < parameters.size(); ++position) {
        const auto& [parameterName, family, type, defaultText] = parameters[position];
        const ParameterRecord& parameter = method.parameters[position];
        m_connection.Run("INSERT INTO parameter VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", method.id, position,
                         parameterName, family, type, parameter.typeName.isCollection, defaultText, parameter.extras.b,
                         parameter.extras.c, parameter.extras.d);
    }
}

// Removes the links from this class to its superclasses, but not those from its subclasses, nor
// its properties and methods. Put relies on that, as it calls this merely to rewrite the class.
void Store::DeleteClass(Id id) {
    m_connection.Run("DELETE FROM superclass WHERE class = ?", id);
    m_connection.Run("DELETE FROM class WHERE id = ?", id);
}

// Deletes the values of every owner, not just the definition's own, so that no cell refers to a
// property that is gone.
void Store::DeleteProperty(Id id) {
    m_connection.Run("DELETE FROM value WHERE property = ?", id);
    m_connection.Run("DELETE FROM property WHERE id = ?", id);
}

// Put uses this as well, and inserts the parameters again after it.
void Store::DeleteMethod(Id id) {
    m_connection.Run("DELETE FROM parameter WHERE method = ?", id);
    m_connection.Run("DELETE FROM method WHERE id = ?", id);
}

// Properties and parameters name their type by text, not by class id, so a new class name has to
// be carried into them. The old name is looked up in the class table, so this must run before the
// class itself is stored under its new name; afterwards no old reference would match. With an
// unknown class id the subquery gives no row and nothing changes.
void Store::RenameType(Id classId, const std::string& to) {
    m_connection.Run(
        "UPDATE property SET type_class = ? WHERE (type_family, type_class) = "
        "(SELECT family.name, class.name FROM class JOIN family ON family.id = class.family WHERE class.id = ?)",
        to, classId);
    // The first update leaves the class table alone, so this one still finds the old name. If
    // class 12 is Disk in the family User, (User, Disk) becomes (User, Volume), while a Disk of
    // another family stays.
    m_connection.Run(
        "UPDATE parameter SET type_class = ? WHERE (type_family, type_class) = "
        "(SELECT family.name, class.name FROM class JOIN family ON family.id = class.family WHERE class.id = ?)",
        to, classId);
}

}  // namespace odb
