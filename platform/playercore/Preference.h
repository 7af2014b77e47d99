// The header of an application's query file.
#pragma once

#include <windows.h>

class CArchive;

inline constexpr DWORD kQueryFileVersion = 1;

class CPreference {
public:
    void SaveFileHeader(CArchive& archive, DWORD version) const;
    // False when the file has none, also when it is too short for one.
    bool ReadFileHeader(CArchive& archive, DWORD* version) const;
};
