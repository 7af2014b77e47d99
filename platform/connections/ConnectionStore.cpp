#include "platform/connections/ConnectionStore.h"

#include <algorithm>

#include "platform/connections/ConnectionMngr.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"

namespace connections {
namespace {

constexpr char kPathValue[] = "DatabaseFile";
constexpr char kLocalFileName[] = "Local";

win::UniqueKey OpenKeyOf(const std::string& name, win::IfMissing ifMissing) {
    return win::OpenProductKey(win::JoinPath(win::kConnectionsKey, name), ifMissing);
}

std::string ReadPath(const std::string& name) {
    return win::ReadText(OpenKeyOf(name, win::IfMissing::Fail).Get(), kPathValue).value_or("");
}

}  // namespace

bool IsLocal(const std::string& name) {
    return win::EqualsNoCase(name, kLocalConnectionName);
}

bool IsValidName(const std::string& name) {
    const auto isForbidden = [](unsigned char c) { return c == '\\' || c < ' '; };
    return !name.empty() && name.size() <= kMaxConnectionNameLength && std::ranges::none_of(name, isForbidden);
}

std::vector<StoredConnection> ReadConnections() {
    std::string localPath = ReadPath(kLocalConnectionName);
    // Stays empty where the user's folder has no path that Varo can use.
    const std::string userFolder = win::UserDataFolder();
    if (localPath.empty() && !userFolder.empty()) localPath = userFolder + kLocalFileName + kDatabaseExtension;
    std::vector<StoredConnection> stored{{kLocalConnectionName, localPath}};

    const win::UniqueKey key = win::OpenProductKey(win::kConnectionsKey, win::IfMissing::Fail);
    if (!key) return stored;
    for (const std::string& name : win::SubkeyNames(key.Get())) {
        if (IsLocal(name) || !IsValidName(name)) continue;
        if (const std::string path = ReadPath(name); !path.empty()) stored.push_back({name, path});
    }
    std::ranges::sort(stored.begin() + 1, stored.end(), {},
                      [](const StoredConnection& c) { return win::ToLower(c.name); });
    return stored;
}

bool WriteConnection(const StoredConnection& connection) {
    const win::UniqueKey key = OpenKeyOf(connection.name, win::IfMissing::Create);
    return key && win::WriteText(key.Get(), kPathValue, connection.path);
}

bool EraseConnection(const std::string& name) {
    const win::UniqueKey key = win::OpenProductKey(win::kConnectionsKey, win::IfMissing::Fail);
    return key && RegDeleteKey(key.Get(), name.c_str()) == ERROR_SUCCESS;
}

}  // namespace connections
