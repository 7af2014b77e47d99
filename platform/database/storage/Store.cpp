// The file's format, its transactions and its ids.
#include "platform/database/storage/Store.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "platform/win/Handles.h"
#include "platform/win/Paths.h"

namespace odb {
namespace {

// Both are repeated in kLayout.
constexpr std::int64_t kApplicationId = 0x5641524F;  // "VARO"
constexpr std::int64_t kFormatVersion = 1;

// Two hex digits for each of the 16 random bytes that kLayout puts in info. With the colon and an
// id of up to 19 digits, an object id has at most 32 + 1 + 19 = 52 characters.
constexpr std::size_t kIdentityLength = 32;
// An object id is the identity, a colon and the object's number. The cache names files after it.
static_assert(kIdentityLength + 1 + (std::numeric_limits<Id>::digits10 + 1) <= win::kLongestObjectId,
              "the temporary folder must leave room for a file named after the longest object id");

// Create runs this in the same transaction as the first contents. last_id starts at 0 and NewId
// adds before it returns, so the first id is 1, and 0 stays free for kDefinitionOwner and for "no
// such instance".
constexpr char kLayout[] = R"sql(
PRAGMA application_id = 0x5641524F;
PRAGMA user_version = 1;

CREATE TABLE info(identity TEXT NOT NULL, last_id INTEGER NOT NULL);
INSERT INTO info VALUES(hex(randomblob(16)), 0);

CREATE TABLE family(id INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE class(id INTEGER PRIMARY KEY, family INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
    built INTEGER NOT NULL, media_type INTEGER NOT NULL);
CREATE TABLE superclass(class INTEGER, position INTEGER, superclass INTEGER NOT NULL,
    PRIMARY KEY(class, position)) WITHOUT ROWID;
CREATE TABLE property(id INTEGER PRIMARY KEY, class INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
    type_family TEXT NOT NULL, type_class TEXT NOT NULL, is_collection INTEGER NOT NULL,
    is_class_property INTEGER NOT NULL, size INTEGER NOT NULL, scale INTEGER NOT NULL, is_mandatory INTEGER NOT NULL,
    is_unique INTEGER NOT NULL, new_after_build INTEGER NOT NULL, empty_not_nil INTEGER NOT NULL);
CREATE TABLE method(id INTEGER PRIMARY KEY, class INTEGER NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,
    kind INTEGER NOT NULL, language INTEGER NOT NULL, source TEXT NOT NULL);
CREATE TABLE parameter(method INTEGER, position INTEGER, name TEXT NOT NULL, type_family TEXT NOT NULL,
    type_class TEXT NOT NULL, is_collection INTEGER NOT NULL, default_text TEXT NOT NULL,
    b INTEGER NOT NULL, c INTEGER NOT NULL, d INTEGER NOT NULL, PRIMARY KEY(method, position)) WITHOUT ROWID;

CREATE TABLE instance(id INTEGER PRIMARY KEY, class INTEGER NOT NULL);
CREATE INDEX instance_by_class ON instance(class);

-- NIL has no row. Owner 0 holds defaults and the values of class properties.
CREATE TABLE value(owner INTEGER, property INTEGER, position INTEGER, value NOT NULL, is_reference INTEGER NOT NULL,
    is_unique INTEGER NOT NULL, PRIMARY KEY(owner, property, position)) WITHOUT ROWID;
CREATE INDEX value_by_target ON value(value) WHERE is_reference;
CREATE INDEX value_by_key ON value(property, value) WHERE is_unique;

CREATE TABLE content(instance INTEGER PRIMARY KEY, file_name TEXT NOT NULL, bytes BLOB NOT NULL);
)sql";

}  // namespace

Store::Store(const std::string& path, bool create) : m_connection(path, create) {
    // These settings belong to the connection and not to the file, so each Store makes them, and
    // before Begin, as synchronous cannot change inside a transaction.
    m_connection.RunScript("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
}

Store::Store(const std::string& path) : Store(path, /*create=*/false) {
    CheckFormat();
    // Sets the version that the next call compares with; its answer means nothing yet.
    ChangedByOthers();
}

void Store::Create(const std::string& path, const std::function<void(Store&)>& fill) {
    // The draft lies beside the target, so the final move is a rename within one folder. The
    // thread's id keeps two threads that create the same file apart.
    const std::string draft = path + "." + std::to_string(GetCurrentThreadId()) + ".new";
    DeleteFileA(draft.c_str());
    try {
        // Lives only inside the try block, so the file is closed before it is deleted or moved.
        // This constructor does not read the identity, which is therefore still empty while `fill`
        // runs.
        Store store(draft, /*create=*/true);
        store.Begin();
        store.m_connection.RunScript(kLayout);
        fill(store);
        store.Commit();
    } catch (const ErrorInfo& error) {
        // SQLite makes the file when it opens it.
        const bool begun = DeleteFileA(draft.c_str()) != 0;
        DeleteFileA((draft + "-journal").c_str());
        if (!begun) throw ErrorInfo("The database file \"" + path + "\" cannot be created.", /*fromStorage=*/true);
        // The reason, such as a full disk, is the user's to know; the draft's name is not.
        std::string message = error.what();
        if (const std::size_t at = message.find(draft); at != std::string::npos)
            message.replace(at, draft.size(), path);
        throw ErrorInfo(message, error.isStorageError);
    }
    // Without MOVEFILE_REPLACE_EXISTING the move fails if the target exists, so a database that is
    // already there is never overwritten.
    if (MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) return;
    const bool exists = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    DeleteFileA(draft.c_str());
    throw ErrorInfo("The database file \"" + path + (exists ? "\" already exists." : "\" cannot be created."),
                    /*fromStorage=*/true);
}

void Store::CheckFormat() {
    // The application id comes first: the version number and the info table mean something only in
    // a file of this format.
    if (m_connection.Integer("PRAGMA application_id") != kApplicationId) m_connection.Fail("is not a Varo database");
    if (m_connection.Integer("PRAGMA user_version") > kFormatVersion) {
        m_connection.Fail("was written by a newer version of Varo");
    }
    Statement info(m_connection, "SELECT identity FROM info");
    if (info.Step()) m_identity = info.Text(0);
    // Object ids end up in file names.
    const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (m_identity.size() != kIdentityLength || !std::ranges::all_of(m_identity, isHex))
        m_connection.Fail("is damaged");
}

void Store::Begin() {
    // IMMEDIATE takes the write lock now. A plain BEGIN would take it at the first write, which
    // could then fail after reads that the caller has already relied on.
    m_connection.Run("BEGIN IMMEDIATE");
    m_idsInUse = false;
}

void Store::Commit() {
    // Written once for all the ids of the transaction, and only if NewId was called.
    if (m_idsInUse) m_connection.Run("UPDATE info SET last_id = ?", m_lastId);
    m_connection.Run("COMMIT");
}

void Store::RollBack() noexcept {
    try {
        // After some failures SQLite has already ended the transaction, and a ROLLBACK would then
        // fail itself.
        if (InTransaction()) m_connection.Run("ROLLBACK");
    } catch (const ErrorInfo&) {
        // The journal stays behind, and the next access plays it back.
    }
}

void Store::OpenSavepoint() {
    // Savepoints may nest under this one name, because SQLite takes the latest one that matches.
    m_connection.Run("SAVEPOINT scope");
}

void Store::ReleaseSavepoint() {
    m_connection.Run("RELEASE scope");
}

void Store::RollBackSavepoint() {
    m_connection.Run("ROLLBACK TO scope");
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must still be released.
    ReleaseSavepoint();
}

bool Store::ChangedByOthers() {
    // This number changes when another connection commits, and not for commits of this one.
    const std::int64_t version = m_connection.Integer("PRAGMA data_version");
    return std::exchange(m_dataVersion, version) != version;
}

void Store::ReadTogether(const std::function<void()>& reads) {
    // An inner call runs under the outer lock. A second Statement here would share the cached one,
    // and its reset would end that lock early.
    if (m_readingTogether) return reads();
    const win::ScopedValue reading(m_readingTogether, true);
    // A statement that has not finished keeps the lock.
    Statement unfinished(m_connection, "SELECT 1 FROM info");
    unfinished.Step();
    reads();
}

Id Store::NewId() {
    // The first id of a transaction takes the higher of the file's number and the one in memory.
    // If the file says 10 and ids 11 and 12 were rolled back, the next is 13; if another program
    // has since recorded 20, it is 21.
    if (!m_idsInUse) m_lastId = std::max(m_lastId, m_connection.Integer("SELECT last_id FROM info"));
    m_idsInUse = true;
    return ++m_lastId;
}

}  // namespace odb
