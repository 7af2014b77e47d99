#include "editor/appmanager/publishing/ServerName.h"

#include <windows.h>

#include <winnetwk.h>
#include <winsock.h>

#include <algorithm>
#include <vector>

namespace {

// What the network answers for a path on a local drive; the same number as NERR_UseNotFound.
constexpr DWORD kNotOnAShare = ERROR_NOT_CONNECTED;

std::string Qualified(std::string_view host, std::string_view domain) {
    return std::string(host).append(host.find('.') == std::string_view::npos ? domain : "");
}

std::string LocalHostName() {
    char name[MAX_PATH] = {};
    return ::gethostname(name, sizeof name) == 0 ? name : "";
}

// From the first dot on.
std::string DomainOf(const std::string& host) {
    const hostent* entry = host.empty() ? nullptr : ::gethostbyname(host.c_str());
    const std::string canonical = entry ? entry->h_name : "";
    return canonical.substr(std::min(canonical.find('.'), canonical.size()));
}

DWORD ReadUniversalName(const std::string& path, std::string& name) {
    // The name follows the record that points to it.
    std::vector<UNIVERSAL_NAME_INFO> buffer(1);
    DWORD size = sizeof buffer[0];
    DWORD result = ::WNetGetUniversalName(path.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size);
    if (result == ERROR_MORE_DATA) {
        buffer.resize(size / sizeof buffer[0] + 1);
        result = ::WNetGetUniversalName(path.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size);
    }
    if (result == NO_ERROR) name = buffer[0].lpUniversalName;
    return result;
}

}  // namespace

std::string ServerOfUniversalName(std::string_view universalName, std::string_view domain) {
    universalName.remove_prefix(std::min(universalName.find_first_not_of('\\'), universalName.size()));
    return Qualified(universalName.substr(0, universalName.find('\\')), domain);
}

std::optional<std::string> ServerOfFile(const std::string& path) {
    const std::string host = LocalHostName();
    std::string universalName;
    const DWORD result = ReadUniversalName(path, universalName);
    if (result == NO_ERROR) return ServerOfUniversalName(universalName, DomainOf(host));
    if (result != kNotOnAShare || ::GetDriveType(path.c_str()) == DRIVE_REMOTE || host.empty()) return std::nullopt;
    return Qualified(host, DomainOf(host));
}
