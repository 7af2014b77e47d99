#include "platform/win/Registry.h"

#include <cwchar>
#include <iterator>

#include "platform/win/Bytes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace win {
namespace {

// One view for both widths, so that a 32-bit player finds the connections of a 64-bit shell.
constexpr REGSAM kAccess = KEY_READ | KEY_WRITE | KEY_WOW64_64KEY;
constexpr REGSAM kReadAccess = KEY_READ | KEY_WOW64_64KEY;

}  // namespace

UniqueKey CreateKey(HKEY parent, const char* path) {
    UniqueKey key;
    ::RegCreateKeyExA(parent, path, 0, nullptr, 0, kAccess, nullptr, key.Put(), nullptr);
    return key;
}

UniqueKey OpenKeyToRead(HKEY parent, const char* path) {
    UniqueKey key;
    ::RegOpenKeyExA(parent, path, 0, kReadAccess, key.Put());
    return key;
}

UniqueKey OpenSettingsKey(const char* path) {
    UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, path);
    return key ? std::move(key) : CreateKey(HKEY_CURRENT_USER, path);
}

UniqueKey OpenProductKey(std::string_view subkey, IfMissing ifMissing) {
    UniqueKey product = OpenSettingsKey(kProductKeyPath);
    if (!product || subkey.empty()) return product;

    const std::string path(subkey);
    if (ifMissing == IfMissing::Create) return CreateKey(product.Get(), path.c_str());
    UniqueKey key;
    ::RegOpenKeyExA(product.Get(), path.c_str(), 0, kAccess, key.Put());
    return key;
}

UniqueKey OpenMachineProductKey(std::string_view subkey) {
    std::string path = kProductKeyPath;
    if (!subkey.empty()) path.append("\\").append(subkey);
    return OpenKeyToRead(HKEY_LOCAL_MACHINE, path.c_str());
}

std::optional<std::string> ReadText(HKEY key, const char* name) {
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    Bytes bytes(size);
    if (::RegQueryValueExA(key, name, nullptr, nullptr, bytes.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    return std::string(BoundedText(bytes));
}

std::optional<std::wstring> ReadWideText(HKEY key, const char* name) {
    const std::wstring wideName = ToWide(name);
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    // One more character than the value holds, for a value stored without its terminator.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    if (::RegQueryValueExW(key, wideName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::optional<std::string> ReadPath(HKEY key, const char* name) {
    const std::optional<std::wstring> path = ReadWideText(key, name);
    if (!path) return std::nullopt;
    return path->empty() ? std::string() : NarrowTargetName(*path);
}

bool WriteText(HKEY key, const char* name, const std::string& text) {
    const DWORD size = static_cast<DWORD>(text.size() + 1);
    return ::RegSetValueExA(key, name, 0, REG_SZ, AsBytes(text).data(), size) == ERROR_SUCCESS;
}

std::vector<std::wstring> SubkeyNames(HKEY key) {
    constexpr DWORD kLongestKeyName = 255;
    std::vector<std::wstring> names;
    wchar_t name[kLongestKeyName + 1];
    for (;;) {
        DWORD length = std::size(name);
        if (::RegEnumKeyExW(key, static_cast<DWORD>(names.size()), name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return names;
        }
        names.emplace_back(name, length);
    }
}

}  // namespace win
