/*
 * Keeps the connections in a list whose positions give the ids, and ties each to its registry
 * entry and its open database. Listing reads the store and merges what it finds into that list;
 * connecting opens a database, records it in the entry and makes the entry current. Registry, file
 * and database work is done without m_lock, on copies from Lookup, and the results are written
 * back under it. The mutex is not recursive, so code that holds it must not call Lookup, Remember,
 * Fail or a getter that locks.
 */
#include "platform/connections/ConnectionMngr.h"

#include "platform/connections/ConnectionDialogs.h"
#include "platform/connections/ConnectionStore.h"
#include "platform/database/ObjectDatabase.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

using connections::kUnknownConnection;

// An existing file is opened and never made anew. The folders come before Create, since on first
// use they may be missing too.
SmartRef<ObjectDatabase> OpenOrCreate(const std::string& path, const std::string& name) {
    if (win::IsFile(path)) return ObjectDatabase::Open(path, name);
    win::MakeFolders(win::FolderOf(path));
    return ObjectDatabase::Create(path, name);
}

// Opening it would open the device, and wait on a port for good.
std::string DeviceProblem(const std::string& path) {
    return win::NamesDevice(path) ? win::DeviceNameText("the database", win::ToWide(path)) : std::string();
}

// Call it directly after a failed Open or Create, while the error information is still that of the
// failure.
std::string OpenFailure(const std::string& name) {
    const ErrorInfo* error = HLI_GetErrorInfo();
    return win::Format("The database of the connection \"%s\" cannot be opened.\n\n%s", name.c_str(),
                       error ? error->what() : "");
}

}  // namespace

CConnectionMngr::CConnectionMngr() = default;

CConnectionMngr::~CConnectionMngr() {
    // Ids start at 1, so the last one equals the size. Disconnect passes over entries without a
    // database.
    for (unsigned id = 1; id <= m_connections.size(); ++id) Disconnect(id);
}

// Hands out a copy, because another thread's Remember may move the vector's items once the lock is
// released. With three entries, id 3 reads index 2, while ids 0 and 4 give a blank Connection,
// whose empty name, false `stored` and null database tell callers that the id is unknown.
CConnectionMngr::Connection CConnectionMngr::Lookup(unsigned id) const {
    const std::lock_guard lock(m_lock);
    return id >= 1 && id <= m_connections.size() ? m_connections[id - 1] : Connection{};
}

unsigned CConnectionMngr::Remember(const std::string& name, const std::string& path, bool stored) {
    const std::lock_guard lock(m_lock);
    for (unsigned index = 0; index < m_connections.size(); ++index) {
        const Connection& known = m_connections[index];
        // The path counts as well as the name: a connection stored again at another path gets a
        // new id, and the old id keeps the old path. One from a connection file stays apart from a
        // stored one, even where both agree.
        if (known.stored == stored && win::EqualsNoCase(known.name, name) && win::EqualsNoCase(known.path, path))
            return index + 1;
    }
    // Entries are only ever appended. Erasing one would shift those behind it and give their ids
    // to other connections, so a removed connection keeps its entry.
    m_connections.push_back({name, path, stored, nullptr});
    return static_cast<unsigned>(m_connections.size());
}

// The registry is read each time, since another program may have added a connection.
std::vector<unsigned> CConnectionMngr::GetConnectionIDs() {
    std::vector<unsigned> ids;
    std::vector<std::wstring> leftOut;
    for (const auto& [name, path] : connections::ReadConnections(leftOut))
        ids.push_back(Remember(name, path, /*stored=*/true));
    // Taken only after the loop, since Remember locks m_lock itself.
    const std::lock_guard lock(m_lock);
    m_leftOut = std::move(leftOut);
    return ids;
}

// Searches the stored connections as the registry has them now, so one that came from a connection
// file is not found.
unsigned CConnectionMngr::GetConnectionIDOf(const char* name) {
    for (const unsigned id : GetConnectionIDs()) {
        if (name && win::EqualsNoCase(GetConnectionName(id), name)) return id;
    }
    return 0;
}

unsigned CConnectionMngr::GetCurrentConnectionID() const {
    const std::lock_guard lock(m_lock);
    return m_currentId;
}

std::string CConnectionMngr::GetConnectionName() const {
    return GetConnectionName(GetCurrentConnectionID());
}

std::string CConnectionMngr::GetConnectionName(unsigned id) const {
    return Lookup(id).name;
}

std::string CConnectionMngr::GetConnectionName(SmartRef<ObjectDatabase> database) const {
    const std::lock_guard lock(m_lock);
    for (const Connection& connection : m_connections) {
        // Inactive connections hold null, so without the first test a null argument would give the
        // name of one of them.
        if (database && connection.database == database) return connection.name;
    }
    return {};
}

std::string CConnectionMngr::GetConnectionPath(unsigned id) const {
    return Lookup(id).path;
}

bool CConnectionMngr::ConnectionIsActive(unsigned id) const {
    return GetOdbOf(id) != nullptr;
}

SmartRef<ObjectDatabase> CConnectionMngr::GetOdbOf(unsigned id) const {
    return Lookup(id).database;
}

unsigned CConnectionMngr::SelectConnection() {
    return CreateConnection(GetCurrentConnectionID());
}

unsigned CConnectionMngr::CreateConnection(unsigned startId) {
    ModuleStateGuard moduleState;
    connections::ChooserDialog chooser(*this, startId);
    return chooser.DoModal() == IDOK ? chooser.ChosenId() : 0;
}

unsigned CConnectionMngr::AddConnection(const char* name, const char* path) {
    if (!name || !connections::IsValidName(name))
        return Fail(win::Format("Enter a connection name of at most %zu characters, without a backslash.",
                                kMaxConnectionNameLength));
    if (GetConnectionIDOf(name)) return Fail(win::Format("There is already a connection named \"%s\".", name));
    if (!path || !*path) return Fail("Enter the path of the database file.");
    if (const std::string problem = DeviceProblem(path); !problem.empty()) return Fail(problem);

    // Stored in full, as a relative path would mean another file whenever the current folder
    // changed.
    const std::string fullPath = win::FullPath(path);
    const SmartRef<ObjectDatabase> database = OpenOrCreate(fullPath, name);
    if (!database) return Fail(OpenFailure(name));
    // Opening only proved that the database can be used; Connect opens it again. The registry is
    // written after this, so a file that does not open leaves no entry behind.
    database->Close();
    if (!connections::WriteConnection({name, fullPath}))
        return Fail("The connection cannot be stored in the registry.");
    // Reading the registry again gives the new entry its id through Remember.
    return GetConnectionIDOf(name);
}

bool CConnectionMngr::RemoveConnection(unsigned id) {
    const Connection connection = Lookup(id);
    // This catches an unknown id, for which Lookup gives a blank entry, and a connection from a
    // file, which has no registry key to erase.
    if (!connection.stored) return Fail(kUnknownConnection);
    if (connections::IsLocal(connection.name)) return Fail("The default connection cannot be removed.");
    if (connection.database) return Fail("A connection cannot be removed while it is in use.");
    return connections::EraseConnection(connection.name) || Fail("The connection cannot be removed from the registry.");
}

bool CConnectionMngr::Connect(unsigned id) {
    Connection connection = Lookup(id);
    if (connection.name.empty()) return Fail(kUnknownConnection);
    // A connection file may also carry the name LOCAL. It is treated like any other: its database
    // is not created here, and the registry is not written.
    const bool isLocal = connection.stored && connections::IsLocal(connection.name);
    if (isLocal && !connection.database) {
        if (const std::string problem = connections::StoredLocalProblem(); !problem.empty())
            return MoveLocal(problem, connection.path);
    }
    // Only LOCAL can be without a path, and only where the user's folder has none that Varo can use.
    if (connection.path.empty()) return Fail(win::UserDataFolderProblem());
    if (const std::string problem = DeviceProblem(connection.path); !problem.empty()) return Fail(problem);
    // An open database is used as it is, and the call then only makes the connection current.
    if (!connection.database) {
        connection.database = isLocal ? OpenOrCreate(connection.path, connection.name)
                                      : ObjectDatabase::Open(connection.path, connection.name);
        if (!connection.database) return Fail(OpenFailure(connection.name));
        // The editor keeps its settings for a connection in that connection's key.
        if (isLocal) connections::WriteConnection({connection.name, connection.path});
    }
    const std::lock_guard lock(m_lock);
    // Lookup found the id and the list never shrinks, so the index still exists.
    m_connections[id - 1].database = connection.database;
    m_currentId = id;
    return true;
}

bool CConnectionMngr::MoveLocal(const std::string& problem, const std::string& place) {
    // Its databases stay where they are, and the user would not find his work in the new one without a word. The
    // registry keeps the new place, so that he is told once.
    if (place.empty()) return Fail(problem + "\n\n" + win::UserDataFolderProblem());
    if (!connections::WriteConnection({kLocalConnectionName, place}))
        return Fail(problem + "\n\nThe connection cannot be stored in the registry.");
    // Fails even though the place was stored. The next Connect finds no problem in the registry
    // and goes on to open the database.
    return Fail(problem + "\n\nFrom now on LOCAL's database is " + place + ". Connect again to use it.");
}

void CConnectionMngr::Disconnect(unsigned id) {
    // This reference keeps the database alive through Close and until the entry is cleared.
    const SmartRef<ObjectDatabase> database = GetOdbOf(id);
    if (!database) return;
    // Not under the lock: closing calls the watchers, and waits for a job that may be asking for the database.
    database->Close();

    const std::lock_guard lock(m_lock);
    m_connections[id - 1].database = nullptr;
    // Disconnecting another connection leaves the current one as it is.
    if (m_currentId == id) m_currentId = 0;
}

std::string CConnectionMngr::GetErrorText() const {
    const std::lock_guard lock(m_lock);
    return m_errorText;
}

std::string CConnectionMngr::TakeUntoldLeftOut() {
    std::string text;
    const std::lock_guard lock(m_lock);
    for (const std::wstring& name : m_leftOut) {
        // The insertion fails for a name that was told before. If A was told earlier and A and B
        // are left out now, only B's text is returned.
        if (!m_toldLeftOut.insert(name).second) continue;
        if (!text.empty()) text += "\n\n";
        text += connections::UnreachableNameText(name);
    }
    return text;
}

// Stores the text for GetErrorText. Callers that return an id pass the false on as 0.
bool CConnectionMngr::Fail(const std::string& reason) {
    const std::lock_guard lock(m_lock);
    m_errorText = reason;
    return false;
}
