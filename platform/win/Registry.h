// The product's registry key, and its values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Handles.h"

namespace win {

inline constexpr char kProductKeyPath[] = "Software\\Hollowmere & Marrowick\\Quillon";
inline constexpr char kGeneralKey[] = "General";
inline constexpr char kConnectionsKey[] = "Connections";

enum class IfMissing { Fail, Create };

// Opens or makes a key for reading and writing: under HKEY_LOCAL_MACHINE, or under HKEY_CURRENT_USER when that is
// denied.
UniqueKey OpenSettingsKey(const char* path);

// Makes a key below another, or opens it when it is there.
UniqueKey CreateKey(HKEY parent, const char* path);

// Opens a key for reading only; null when it is missing.
UniqueKey OpenKeyToRead(HKEY parent, const char* path);

// The product's settings key, or a key below it.
UniqueKey OpenProductKey(std::string_view subkey = {}, IfMissing ifMissing = IfMissing::Create);

// The product's key under HKEY_LOCAL_MACHINE, or a key below it, opened for reading only: what an administrator stored
// for every user, which a user who may not change it still reads. For an administrator it is OpenProductKey's.
UniqueKey OpenMachineProductKey(std::string_view subkey);

// Nothing when the key is null, or the value is missing or of another type.
std::optional<std::string> ReadText(HKEY key, const char* name);

// The same, as the system keeps it, with every letter that the code page lacks.
std::optional<std::wstring> ReadWideText(HKEY key, const char* name);

// A value that holds a path, which the system keeps wide: the narrow path that reaches what it names, by the rule of
// NarrowTargetName. Nothing also where there is none, for the code page's look-alike letters would name another file.
std::optional<std::string> ReadPath(HKEY key, const char* name);

bool WriteText(HKEY key, const char* name, const std::string& text);

// The names of the keys below, as the system keeps them. Narrow, a letter that the code page lacks would come back as a
// look-alike, and the name would open another key or none.
std::vector<std::wstring> SubkeyNames(HKEY key);

}  // namespace win
