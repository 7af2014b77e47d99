// Where the user's connections are kept: one registry key each, which also holds the editor's settings for it.
#pragma once

#include <string>
#include <string_view>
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

// "LOCAL" is among them also before it has been stored. A connection whose name has letters that the code page lacks
// is left out, and its name put in `leftOut`: the narrow calls would open the key of a look-alike, another
// connection's or none.
std::vector<StoredConnection> ReadConnections(std::vector<std::wstring>& leftOut);
// LOCAL's place in the user's folder; empty where that folder has no path that Varo can use. LOCAL is there unless
// the registry holds another path for it that can serve.
std::string LocalPlace();
// Why the path that the registry holds for LOCAL cannot serve it, naming that path; empty where it can, or there is
// none. LOCAL is then at its place.
std::string StoredLocalProblem();
bool WriteConnection(const StoredConnection& connection);
bool EraseConnection(const std::string& name);

// Why Varo cannot use a connection whose name has letters that the code page lacks, naming it.
std::string UnreachableNameText(std::wstring_view name);

}  // namespace connections
