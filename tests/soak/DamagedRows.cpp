/*
 * Opens an SQLite file for writing, picks one table whose name does not start with "sqlite", then
 * one of its rows, and either deletes that row or overwrites one of its columns. Every choice is
 * drawn from the caller's generator, with tables taken in name order and rows in rowid order, so
 * the same generator state and file give the same damage. A failed open or prepare leaves the file
 * as it was, with no report.
 */
#include "tests/soak/DamagedRows.h"

#include <sqlite3.h>

#include <vector>

#include "tests/soak/Mutations.h"

namespace soak {
namespace {

std::vector<std::string> Column(sqlite3* file, const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(file, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) return values;
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(query, 0);
        // The text belongs to the statement until its next step, hence the copy; NULL becomes an
        // empty string.
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(query);
    return values;
}

void DamageRowOf(sqlite3* file, const std::string& table, std::mt19937_64& random) {
    const std::vector<std::string> counts = Column(file, "SELECT count(*) FROM \"" + table + "\"");
    const long long rows = counts.empty() ? 0 : std::stoll(counts.front());
    if (rows == 0) return;
    // Picks the row by position, since rowids may have gaps: with 3 rows the offset is 0, 1 or 2.
    const std::string row =
        "(SELECT rowid FROM \"" + table + "\" ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(random() % rows) + ")";
    const std::vector<std::string> columns = Column(file, "SELECT name FROM pragma_table_info('" + table + "')");
    if (random() % 4 == 0 || columns.empty()) {
        sqlite3_exec(file, ("DELETE FROM \"" + table + "\" WHERE rowid = " + row).c_str(), nullptr, nullptr, nullptr);
        return;
    }
    sqlite3_stmt* update = nullptr;
    const std::string sql =
        "UPDATE \"" + table + "\" SET \"" + columns[random() % columns.size()] + "\" = ? WHERE rowid = " + row;
    if (sqlite3_prepare_v2(file, sql.c_str(), -1, &update, nullptr) != SQLITE_OK) return;
    const std::string odd = soak::OddNumber(random);
    switch (random() % 5) {
        case 0:
            sqlite3_bind_null(update, 1);
            break;
        case 1:
            // std::stoll throws on "" and "x", so both become -1; "1e9" is read as 1.
            sqlite3_bind_int64(update, 1, odd.empty() || odd == "x" ? -1 : std::stoll(odd));
            break;
        case 2:
            sqlite3_bind_text(update, 1, odd.c_str(), -1, SQLITE_TRANSIENT);
            break;
        case 3:
            // The string dies with this statement, so SQLite must take its own copy.
            sqlite3_bind_text(update, 1, std::string(70000, 'x').c_str(), -1, SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_blob(update, 1, "\xFF\x00\x01", 3, SQLITE_TRANSIENT);
    }
    sqlite3_step(update);
    sqlite3_finalize(update);
}

}  // namespace

void DamageRow(const std::string& path, std::mt19937_64& random) {
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const std::vector<std::string> tables = Column(file,
                                                       "SELECT name FROM sqlite_master WHERE type = 'table' "
                                                       "AND name NOT LIKE 'sqlite%' ORDER BY name");
        if (!tables.empty()) DamageRowOf(file, tables[random() % tables.size()], random);
    }
    sqlite3_close(file);
}

}  // namespace soak
