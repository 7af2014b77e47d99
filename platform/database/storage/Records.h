// What a database file holds, as plain values. Texts are in the ANSI code page, and one that it cannot hold exactly
// has a question mark for each letter that it lacks (see Connection::RememberStored).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/database/MethodInfo.h"

namespace odb {

// Never 0, and never used twice in a file.
using Id = std::int64_t;
using Bytes = std::vector<std::uint8_t>;

struct Reference {
    Id id = 0;
    bool operator==(const Reference&) const = default;
};

// A Boolean is an integer. A Decimal and a Date are their normal texts, which keeps them exact.
using Scalar = std::variant<std::int64_t, double, std::string, Bytes, Reference>;

// A member keeps its position while others come and go, so positions rise but have gaps.
struct Cell {
    std::int64_t position = 0;
    Scalar value;
    bool operator==(const Cell&) const = default;
};

// The value of a property: no cell for NIL, one for a single value, or the members in order.
using Cells = std::vector<Cell>;

struct ValueEdit {
    bool clear = false;
    std::optional<std::int64_t> remove{};
    Cells put{};  // each replaces the cell at its position, or follows the last
};

// The values of an instance, by property.
class Values {
public:
    const Cells& Of(Id property) const {
        static const Cells nil;
        for (const auto& [id, cells] : m_entries) {
            if (id == property) return cells;
        }
        return nil;
    }
    Cells& Edit(Id property) {
        for (auto& [id, cells] : m_entries) {
            if (id == property) return cells;
        }
        return m_entries.emplace_back(property, Cells{}).second;
    }
    void Reserve(std::size_t properties) { m_entries.reserve(properties); }
    // Makes every value NIL and keeps the memory.
    void Clear() {
        for (auto& entry : m_entries) entry.second.clear();
    }

private:
    std::vector<std::pair<Id, Cells>> m_entries;
};

// By name, so that a member finds its class again after that has been replaced or moved.
struct TypeName {
    std::string family{};
    std::string cls{};  // empty: no type
    bool isCollection = false;
    bool operator==(const TypeName&) const = default;
};

struct FamilyRecord {
    Id id = 0;
    std::string name;
};

struct ClassRecord {
    Id id = 0;
    Id familyId = 0;
    std::string name{};
    std::string description{};
    bool built = false;
    MMType ownMediaType = MMType::None;
    std::vector<Id> superIds{};
};

struct PropertyRecord {
    Id id = 0;
    Id classId = 0;
    std::string name{};
    std::string description{};
    TypeName typeName{};
    bool isClassProperty = false;
    int size = -1;
    int scale = -1;
    bool mandatory = false;
    bool unique = false;
    bool newAfterBuild = false;
    bool emptyNotNil = false;  // how a collection without members was defined
    Cells value{};             // the default, or a class property's value
};

struct ParameterRecord {
    std::string name{};
    TypeName typeName{};
    std::string defaultText{};
    ParameterExtras extras{};
};

struct MethodRecord {
    Id id = 0;
    Id classId = 0;
    std::string name{};
    std::string description{};
    MethodKind kind = kInstanceMethod;
    int language = 0;
    std::string source{};
    std::vector<ParameterRecord> parameters{};  // the first is the result
};

// Each list is in the order of creation.
struct SchemaRecords {
    std::vector<FamilyRecord> families;
    std::vector<ClassRecord> classes;
    std::vector<PropertyRecord> properties;
    std::vector<MethodRecord> methods;
};

struct InstanceRecord {
    Id classId = 0;
    Values values;
};

struct Content {
    std::string fileName;
    Bytes bytes;
};

// The owner of the values that belong to a property's definition.
inline constexpr Id kDefinitionOwner = 0;

// Where a value is kept.
struct Slot {
    Id owner = 0;
    Id property = 0;
    auto operator<=>(const Slot&) const = default;
};

}  // namespace odb
