// Values as text, in both directions. The parsers throw ErrorInfo for a text that is no value of the type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/database/model/Catalog.h"

namespace odb {

// How Strings are written.
enum class Dialect {
    // A single one as it is; a member in quotes, with its own quotes doubled, so that any collection round-trips.
    Value,
    // As the definition form has them: a single one may come in quotes, and nothing is escaped.
    Definition,
};

class ValueText {
public:
    // `databaseIdentity` starts every object id.
    explicit ValueText(std::string databaseIdentity) : m_oidPrefix(std::move(databaseIdentity) + ':') {}

    std::string Oid(Id id) const { return m_oidPrefix + std::to_string(id); }
    // Nothing for an id of another database.
    std::optional<Id> ParseOid(std::string_view oid) const;

    std::string Format(const Scalar& value, DbType type) const;
    std::string Format(const Cells& cells, const Type& type, Dialect dialect = Dialect::Value) const;

    // One value, also for a collection type. Nothing for NIL.
    std::optional<Scalar> ParseOne(std::string_view text, const Type& type) const;
    Cells Parse(std::string_view text, const Type& type, Dialect dialect = Dialect::Value) const;
    // One value; "NIL" has no special meaning.
    Scalar ParseScalar(std::string_view text, const Type& type) const;

private:
    std::string m_oidPrefix;
};

}  // namespace odb
