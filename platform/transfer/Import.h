// Makes an application from an export folder.
#pragma once

#include "platform/database/hliptrs.h"
#include "platform/transfer/Manifest.h"

namespace transfer {

// Takes the name name_1, name_2 and so on when its own is taken. Throws a TransferError or an ErrorInfo, and then has
// changed nothing.
void ImportApplication(const SmartRef<ObjectDatabase>& database, const Manifest& manifest, const std::string& folder);

// A plain text that lists the scene objects which are bound to one particular instance; empty when there is none.
std::string ListDirectReferences(const Manifest& manifest, const std::string& folder);

}  // namespace transfer
