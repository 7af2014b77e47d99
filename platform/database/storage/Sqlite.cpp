/*
 * Turns SQLite calls into cached statements, typed values and ErrorInfo failures. A Statement
 * borrows its sqlite3_stmt from the Connection's cache, binds its arguments in order, is stepped
 * row by row and is reset by its destructor, so two Statements from the same literal must not be
 * alive at once. Failed binds and steps go through Connection::Check, which words them for the
 * user and keeps them for LastFailure. Texts pass through ReadForm on the way out, and
 * m_storedTexts remembers what a form with question marks was read from, for when it is written
 * again.
 */
#include "platform/database/storage/Sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/database/DbTypes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace odb {
namespace {

constexpr int kBusyTimeoutMs = 3000;
constexpr int kPrimaryResultMask = 0xFF;

// Such a text has the same bytes in UTF-8 and in the ANSI code page, so it needs no conversion. An
// empty text counts as ASCII.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

// Gives the end of the sentence that Connection::Fail begins with the file's name. An extended
// code has its primary code in the low byte: 517 (SQLITE_BUSY_SNAPSHOT) is masked to 5,
// SQLITE_BUSY.
const char* Reason(int result) {
    switch (result & kPrimaryResultMask) {
        case SQLITE_NOTADB:
            return "is not a Varo database";
        case SQLITE_CORRUPT:
        case SQLITE_CONSTRAINT:
        case SQLITE_ERROR:
            return "is damaged";
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "is locked by another program";
        case SQLITE_FULL:
            return "cannot grow: the disk is full";
        case SQLITE_CANTOPEN:
            return "cannot be opened";
        case SQLITE_TOOBIG:
            return "cannot hold a value of that size";
        case SQLITE_NOMEM:
            return "needs more memory than is free";
        default:
            return "could not be read or written";
    }
}

}  // namespace

Statement::Statement(const char* sql, Connection& connection)
    : m_connection(connection), m_statement(connection.Prepared(sql)) {}

Statement::~Statement() {
    // Keeps the statement for the next run, but ends its hold on the file and makes it ready for
    // new bindings. The result only repeats a failure that Step has already thrown.
    sqlite3_reset(m_statement);
}

bool Statement::Step() {
    const int result = sqlite3_step(m_statement);
    // ROW and DONE are both successes, but Check accepts only SQLITE_OK. After a false, another
    // call would start the statement from its first row again.
    if (result != SQLITE_ROW && result != SQLITE_DONE) m_connection.Check(result);
    return result == SQLITE_ROW;
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::Text(int column) const {
    return m_connection.ReadForm(StoredText(column));
}

std::string Statement::StoredText(int column) const {
    // The text must be asked for before its length, since this call may convert the value. NULL
    // gives a null pointer and a length of 0, so an empty string.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

Bytes Statement::Blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
    return Bytes(data, data + sqlite3_column_bytes(m_statement, column));
}

Scalar Statement::AnyValue(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_TEXT:
            return Text(column);
        case SQLITE_BLOB:
            return Blob(column);
        default:
            // NULL also ends here and reads as 0. A reference comes out as its plain id, which
            // ReadCell wraps by the is_reference flag.
            return Integer(column);
    }
}

void Statement::BindInteger(std::int64_t value) {
    // SQLite numbers parameters from 1, so the count rises before its use. The first argument goes
    // to the first question mark.
    m_connection.Check(sqlite3_bind_int64(m_statement, ++m_bound, value));
}

void Statement::Bind(double value) {
    m_connection.Check(sqlite3_bind_double(m_statement, ++m_bound, value));
}

void Statement::Bind(const std::string& text) {
    const auto bind = [this](const std::string& utf8, sqlite3_destructor_type lifetime) {
        m_connection.Check(
            sqlite3_bind_text64(m_statement, ++m_bound, utf8.c_str(), utf8.size(), lifetime, SQLITE_UTF8));
    };
    if (const std::string* stored = m_connection.StoredTextOf(text)) {
        // Copied, because reading a row may reach RememberStored, which can empty this map entry
        // while the statement still runs.
        bind(*stored, SQLITE_TRANSIENT);
    } else if (IsAscii(text)) {
        bind(text, SQLITE_STATIC);
    } else {
        // The converted text is a temporary that is gone after this line, so SQLite must take a
        // copy.
        bind(win::ToUtf8(text), SQLITE_TRANSIENT);
    }
}

void Statement::Bind(const Utf8& text) {
    m_connection.Check(
        sqlite3_bind_text64(m_statement, ++m_bound, text.text.c_str(), text.text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::Bind(const Bytes& bytes) {
    // A null pointer would bind NULL instead of no bytes.
    const void* data = bytes.empty() ? static_cast<const void*>("") : bytes.data();
    m_connection.Check(sqlite3_bind_blob64(m_statement, ++m_bound, data, bytes.size(), SQLITE_STATIC));
}

void Statement::Bind(const Scalar& value) {
    // A Reference is bound as its bare id, so the SQL must record separately that the value is
    // one.
    std::visit([this](const auto& held) { Bind(held); }, value);
}

Connection::Connection(const std::string& path, bool create) : m_path(path) {
    // The layer's own lock serialises all calls.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(win::ToUtf8(path).c_str(), &m_handle, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the destructor does not run
        // for a constructor that throws.
        sqlite3_close(m_handle);
        Check(result);
    }
    // A lock held elsewhere is waited for up to three seconds before SQLITE_BUSY is reported.
    sqlite3_busy_timeout(m_handle, kBusyTimeoutMs);
    sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, static_cast<int>(kLargestStoredValue));
    // The file may come from anybody: nothing in it gets to run.
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int option :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW}) {
        sqlite3_db_config(m_handle, option, 0, nullptr);
    }
}

Connection::~Connection() {
    // sqlite3_close refuses while statements remain, so they go first. An entry whose preparation
    // failed is null, which sqlite3_finalize ignores.
    for (const auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
    sqlite3_close(m_handle);
}

void Connection::RunScript(const char* sql) {
    Check(sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr));
}

bool Connection::InTransaction() const {
    return sqlite3_get_autocommit(m_handle) == 0;
}

void Connection::Check(int result) {
    if (result != SQLITE_OK) Fail(Reason(result));
}

// ASCII is returned as it is, then an exact conversion is tried, and only a text that has none is
// shown with question marks and remembered. On code page 1252, a Greek capital omega followed by
// "mega" reads as "?mega".
std::string Connection::ReadForm(std::string utf8) {
    if (IsAscii(utf8)) return utf8;
    if (std::optional<std::string> exact = win::NameFromUtf8(utf8)) return std::move(*exact);
    std::string shown = win::DisplayedUtf8(utf8);
    RememberStored(shown, utf8);
    return shown;
}

std::string Connection::StoredForm(const std::string& text) {
    // The text given to StoreAs is asked first, so a form that stands for several texts does not
    // reach the throw in StoredTextOf.
    if (const std::string* given = GivenUtf8Of(text)) return *given;
    if (const std::string* stored = StoredTextOf(text)) return *stored;
    return IsAscii(text) ? text : win::ToUtf8(text);
}

const std::string& Connection::StoreAs(const std::string& utf8) {
    std::string shown = ReadForm(utf8);
    // Holds one pair at a time: a second call replaces the first. The reference given back is
    // valid until then or until EndStoringAs.
    return m_storingAs.emplace(std::move(shown), utf8).first;
}

void Connection::RememberStored(const std::string& shown, const std::string& stored) {
    const auto [entry, added] = m_storedTexts.try_emplace(shown, stored);
    // The same pair again changes nothing. A second text for one form empties the entry, and it
    // stays empty, because an empty entry differs from any text that follows.
    if (!added && entry->second != stored) entry->second.reset();
}

const std::string* Connection::StoredTextOf(const std::string& text) {
    // Shown forms contain a question mark, so most texts skip the look-up.
    if (m_storedTexts.empty() || text.find('?') == std::string::npos) return nullptr;
    const auto entry = m_storedTexts.find(text);
    if (entry == m_storedTexts.end()) return nullptr;
    if (!entry->second) {
        // Kept as in Fail, so that LastFailure gives this one too.
        m_lastFailure =
            ErrorInfo("The text \"" + text + "\" stands for several texts in the database file \"" + m_path +
                      "\", which differ in letters that this system's code page lacks. Varo cannot tell "
                      "which of them to store.");
        throw m_lastFailure;
    }
    return &*entry->second;
}

void Connection::Fail(const char* reason) {
    m_lastFailure = ErrorInfo("The database file \"" + m_path + "\" " + reason + ".", /*fromStorage=*/true);
    throw m_lastFailure;
}

sqlite3_stmt* Connection::Prepared(const char* sql) {
    sqlite3_stmt*& statement = m_statements[sql];
    // A failed preparation leaves the entry null, so the next call tries again. The key is the
    // address: equal literals at two addresses are merely prepared twice.
    if (!statement) Check(sqlite3_prepare_v3(m_handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statement;
}

}  // namespace odb
