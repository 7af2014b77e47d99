// What may travel, and under which names.
#pragma once

#include <span>

#include "platform/database/DbSchema.h"
#include "platform/transfer/Manifest.h"
#include "platform/win/Paths.h"

namespace transfer {

inline constexpr size_t kMaxOwnerNameLength = win::kLongestOwnerName;

// The properties that hold file objects. A scene's compiled form stays behind, as playing does not need it.
inline constexpr const char* kApplicationFiles[] = {schema::kQueries, schema::kPreferences, schema::kHtmlPage};
inline constexpr const char* kSceneFiles[] = {schema::kSdt, schema::kOidGot, schema::kPalette, schema::kSceneContent};
using FileProperties = std::span<const char* const>;

// Throws a TransferError for a name that the Application Manager would refuse, two scenes of one name, and a file
// that has no plain name or belongs to no such property.
void CheckManifest(const Manifest& manifest);

}  // namespace transfer
