// Where the user's connections are kept: one registry key each, which also holds the editor's settings for it.
#pragma once

#include <string>
#include <vector>

namespace connections {

struct StoredConnection {
    std::string name;
    std::string path;
};

// The extension of the database files that are made here.
inline constexpr char kDatabaseExtension[] = ".vdb";

inline constexpr char kUnknownConnection[] = "The connection does not exist.";

bool IsLocal(const std::string& name);
bool IsValidName(const std::string& name);

// "LOCAL" is among them also before it has been stored.
std::vector<StoredConnection> ReadConnections();
bool WriteConnection(const StoredConnection& connection);
bool EraseConnection(const std::string& name);

}  // namespace connections
