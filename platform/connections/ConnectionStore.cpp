/*
 * Keeps each connection as a registry key named after it, with the database path in one value.
 * Reading merges the user's keys with the machine's into one list, in which the first entry of a
 * name wins and LOCAL stands in front. LOCAL's stored path is checked before it is used, and its
 * place in the user's folder stands in for a missing or unusable one. Writing and erasing go to
 * the user's keys alone.
 */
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

// A backslash in the name would lead to a nested key, which is one reason why IsValidName forbids
// it.
win::UniqueKey OpenKeyOf(const std::string& name, win::IfMissing ifMissing) {
    return win::OpenProductKey(win::JoinPath(win::kConnectionsKey, name), ifMissing);
}

// The user's own connections, then those that an administrator stored for every user. A user who may not change the
// machine's settings writes his own elsewhere, but still reads the machine's.
std::vector<win::UniqueKey> ConnectionKeys() {
    std::vector<win::UniqueKey> keys;
    // The user's key must stay first: ReadConnections takes LOCAL from the front and lets earlier
    // keys win. IfMissing::Fail keeps mere reading from creating the key.
    keys.push_back(win::OpenProductKey(win::kConnectionsKey, win::IfMissing::Fail));
    keys.push_back(win::OpenMachineProductKey(win::kConnectionsKey));
    return keys;
}

// An empty result means no path: LOCAL then falls back to its place, and another connection is not
// listed.
std::string ReadPath(HKEY connections, const std::string& name) {
    return win::ReadPath(win::OpenKeyToRead(connections, name.c_str()).Get(), kPathValue).value_or("");
}

constexpr char kStoredLocal[] = "LOCAL's stored database";

// At a relative path or a device, every run would make a new, empty LOCAL wherever the current folder is, and a
// look-alike would name another file.
std::string StoredLocalProblem(HKEY connections) {
    const win::UniqueKey key = win::OpenKeyToRead(connections, kLocalConnectionName);
    // Read wide, since narrow text would already have the look-alikes that ReachablePath is to
    // refuse.
    const std::optional<std::wstring> stored = win::ReadWideText(key.Get(), kPathValue);
    if (!stored || stored->empty()) return {};
    std::string refusal;
    const std::optional<std::string> path = win::ReachablePath(*stored, kStoredLocal, refusal);
    if (!path) return refusal;
    // "Data\Local.vdb" is refused here, while "C:\Data\Local.vdb" passes.
    if (!win::IsFullPath(*path))
        return win::Format("Varo cannot use %s %s: it is no full path on a drive or a share.", kStoredLocal,
                           win::DisplayedText(*stored).c_str());
    return {};
}

bool IsListed(const std::vector<StoredConnection>& stored, const std::string& name) {
    return std::ranges::any_of(stored, [&](const StoredConnection& c) { return win::EqualsNoCase(c.name, name); });
}

}  // namespace

bool IsLocal(const std::string& name) {
    return win::EqualsNoCase(name, kLocalConnectionName);
}

bool IsValidName(const std::string& name) {
    // As a signed char, a letter above 127 would be negative and count as a control character.
    const auto isForbidden = [](unsigned char c) { return c == '\\' || c < ' '; };
    return !name.empty() && name.size() <= kMaxConnectionNameLength && std::ranges::none_of(name, isForbidden);
}

std::vector<StoredConnection> ReadConnections(std::vector<std::wstring>& leftOut) {
    const std::vector<win::UniqueKey> keys = ConnectionKeys();
    // Every user has a LOCAL of his own.
    const bool isStored = StoredLocalProblem(keys.front().Get()).empty();
    const std::string localPath = isStored ? ReadPath(keys.front().Get(), kLocalConnectionName) : std::string();
    std::vector<StoredConnection> stored{{kLocalConnectionName, localPath.empty() ? LocalPlace() : localPath}};

    for (const win::UniqueKey& key : keys) {
        for (const std::wstring& wideName : win::SubkeyNames(key.Get())) {
            const std::optional<std::string> exact = win::NameFromWide(wideName);
            if (!exact) {
                leftOut.push_back(wideName);
                continue;
            }
            const std::string& name = *exact;
            // A machine's LOCAL is skipped, and a user's "Sales" hides the machine's "SALES".
            if (IsLocal(name) || !IsValidName(name) || IsListed(stored, name)) continue;
            // A key may hold only the editor's settings. Without a path it is not listed, and so
            // does not hide a machine's connection of the same name.
            if (const std::string path = ReadPath(key.Get(), name); !path.empty()) stored.push_back({name, path});
        }
    }
    // Sorting starts behind LOCAL, which is always there, so begin() + 1 is valid. Lower case puts
    // "beta" after "Alpha" and before "Gamma".
    std::ranges::sort(stored.begin() + 1, stored.end(), {},
                      [](const StoredConnection& c) { return win::ToLower(c.name); });
    return stored;
}

std::string LocalPlace() {
    const std::string userFolder = win::UserDataFolder();
    return userFolder.empty() ? userFolder : userFolder + kLocalFileName + kDatabaseExtension;
}

std::string StoredLocalProblem() {
    return StoredLocalProblem(win::OpenProductKey(win::kConnectionsKey, win::IfMissing::Fail).Get());
}

bool WriteConnection(const StoredConnection& connection) {
    // An existing key is reused, so the editor's settings in it outlive a change of path.
    const win::UniqueKey key = OpenKeyOf(connection.name, win::IfMissing::Create);
    return key && win::WriteText(key.Get(), kPathValue, connection.path);
}

bool EraseConnection(const std::string& name) {
    const win::UniqueKey key = win::OpenProductKey(win::kConnectionsKey, win::IfMissing::Fail);
    // The key's values go with it, the editor's settings included. A connection that only the
    // machine's key holds is not found here, and the call gives false.
    return key && RegDeleteKey(key.Get(), name.c_str()) == ERROR_SUCCESS;
}

std::string UnreachableNameText(std::wstring_view name) {
    return win::Format(
        "Varo cannot use the connection \"%s\": its name has letters that the system's code page for "
        "non-Unicode programs lacks.",
        win::DisplayedText(name).c_str());
}

}  // namespace connections
