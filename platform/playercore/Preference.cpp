/*
 * Writes and checks the start of a query file: the eight signature characters without a closing
 * null, then the version as a DWORD.
 */
#include "platform/playercore/Preference.h"

#include <string_view>

#include "platform/classlib/files/Archive.h"

namespace {

constexpr std::string_view kSignature = "VAROFILE";

}  // namespace

void CPreference::SaveFileHeader(CArchive& archive, DWORD version) const {
    archive.Write(kSignature.data(), kSignature.size());
    archive << version;
}

bool CPreference::ReadFileHeader(CArchive& archive, DWORD* version) const {
    char signature[kSignature.size()] = {};
    DWORD found = 0;
    // A file of five bytes gives a view of five characters, which cannot equal the signature.
    // *version is set only when both reads succeed.
    if (std::string_view(signature, archive.Read(signature, sizeof signature)) != kSignature) return false;
    if (archive.Read(&found, sizeof found) != sizeof found) return false;
    *version = found;
    return true;
}
