// A whole method as one text, from which the method editor restores it after a failed save.
#pragma once

#include <string>
#include <string_view>

#include "platform/database/storage/Records.h"

namespace odb {

// Without its id and class.
std::string MethodSnapshot(const MethodRecord& method);
// Throws for a text that is no snapshot.
MethodRecord ParseMethodSnapshot(std::string_view text);

}  // namespace odb
