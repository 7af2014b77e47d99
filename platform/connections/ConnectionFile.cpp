// The connection file (.ctn): a signature, a version, and the name and the path in UTF-8.
#include "platform/classlib/files/Archive.h"
#include "platform/connections/ConnectionMngr.h"
#include "platform/connections/ConnectionStore.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr uint32_t kSignature = 0x4E544356;  // "VCTN"
constexpr uint16_t kVersion = 1;
constexpr char kDamaged[] = "The connection file is damaged, or was written by a newer version.";

std::wstring ReadText(CArchive& archive) {
    CString text;
    archive >> text;
    return win::WideFromUtf8(text.Str());
}

// Varo writes full paths of files. A device would open as if it were one, and a port then blocks the first read for
// good; a relative path would depend on the reader's current folder.
bool IsDatabasePath(const std::string& path) {
    return path.find('\0') == std::string::npos && win::IsFullPath(path) && !win::NamesDevice(path);
}

}  // namespace

bool CConnectionMngr::SerializeConnection(unsigned id, CArchive& archive) {
    const Connection connection = Lookup(id);
    if (connection.name.empty()) return Fail(connections::kUnknownConnection);
    try {
        archive << kSignature << kVersion << CString(win::ToUtf8(connection.name))
                << CString(win::ToUtf8(connection.path));
        return true;
    } catch (const CException& error) {
        return Fail(error.what());
    }
}

unsigned CConnectionMngr::LoadConnection(CArchive& archive) {
    try {
        uint32_t signature = 0;
        uint16_t version = 0;
        archive >> signature >> version;
        if (signature != kSignature || version != kVersion) return Fail(kDamaged);

        const std::wstring name = ReadText(archive);
        const std::wstring path = ReadText(archive);
        if (!connections::IsValidName(win::DisplayedText(name)) || !IsDatabasePath(win::DisplayedText(path)))
            return Fail(kDamaged);
        // The code page's look-alikes would name another connection and another database.
        const std::optional<std::string> narrowName = win::NameFromWide(name);
        if (!narrowName) return Fail(connections::UnreachableNameText(name));
        const std::optional<std::string> narrowPath = win::NarrowName(path);
        if (!narrowPath) return Fail(win::UnreachableNameText("the database", path));
        if (!IsDatabasePath(*narrowPath)) return Fail(kDamaged);
        return Remember(*narrowName, *narrowPath, /*stored=*/false);
    } catch (const CException&) {
        return Fail(kDamaged);
    }
}
