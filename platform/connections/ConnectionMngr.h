// The named connections of this user, and the databases that are open through them.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"

class CArchive;

// The connection that every user has. Its file is made on first use.
inline constexpr char kLocalConnectionName[] = "LOCAL";
inline constexpr size_t kMaxConnectionNameLength = 79;

// A connection is a name and the path of a database file. Names ignore case. An id holds for the
// life of the manager, and 0 is no connection. The getters may be called on any thread.
class CConnectionMngr {
public:
    CConnectionMngr();
    ~CConnectionMngr();
    CConnectionMngr(const CConnectionMngr&) = delete;
    CConnectionMngr& operator=(const CConnectionMngr&) = delete;

    unsigned GetConnectionIDOf(const char* name);
    // The connection that was connected last, until it is disconnected.
    unsigned GetCurrentConnectionID() const;
    // "LOCAL" first, then the others by name.
    std::vector<unsigned> GetConnectionIDs();

    // All are empty when there is no such connection. The first names the current one.
    std::string GetConnectionName() const;
    std::string GetConnectionName(unsigned id) const;
    std::string GetConnectionName(SmartRef<ObjectDatabase> database) const;
    std::string GetConnectionPath(unsigned id) const;

    bool ConnectionIsActive(unsigned id) const;
    // Null while the connection is not active.
    SmartRef<ObjectDatabase> GetOdbOf(unsigned id) const;

    // Both run the modal chooser and give the id that was chosen, or 0 on Cancel. They connect
    // nothing. CreateConnection starts on the given connection.
    unsigned SelectConnection();
    unsigned CreateConnection(unsigned startId = 0);

    // Stores a new connection, and makes its database file when that is missing. 0 on failure.
    unsigned AddConnection(const char* name, const char* path);
    // Forgets a connection and leaves its file alone. Refuses "LOCAL" and an active connection.
    bool RemoveConnection(unsigned id);

    // Opens the database unless it is open already, and makes the connection the current one.
    bool Connect(unsigned id);
    void Disconnect(unsigned id);

    // Writes the bytes of a whole connection file (.ctn).
    bool SerializeConnection(unsigned id, CArchive& archive);
    // Reads a connection file. The connection is not stored, and never makes a database.
    unsigned LoadConnection(CArchive& archive);

    // Why the last of the calls above failed, worded for the user. Only the chooser shows boxes.
    std::string GetErrorText() const;
    // Which stored connections the last reading of the registry left out, and why, for the chooser to tell: each only
    // the first time in the manager's life. Empty when there is nothing new.
    std::string TakeUntoldLeftOut();

private:
    struct Connection {
        std::string name;
        std::string path;
        // False for a connection that came from a connection file.
        bool stored = false;
        SmartRef<ObjectDatabase> database;
    };

    Connection Lookup(unsigned id) const;
    unsigned Remember(const std::string& name, const std::string& path, bool stored);
    // Refuses to connect LOCAL at a path that the registry holds for it and that cannot serve, and keeps its place in
    // the user's folder there instead.
    bool MoveLocal(const std::string& problem, const std::string& place);
    // Always false, which is also the id of no connection.
    bool Fail(const std::string& reason);

    mutable std::mutex m_lock;
    // The connection with id n is at index n - 1.
    std::vector<Connection> m_connections;
    unsigned m_currentId = 0;
    std::string m_errorText;
    std::vector<std::wstring> m_leftOut;
    std::set<std::wstring> m_toldLeftOut;
};
