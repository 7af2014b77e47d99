// Writes an application into a folder.
#pragma once

#include <string>

#include "platform/database/hliptrs.h"

namespace transfer {

// Throws a TransferError or an ErrorInfo, and then leaves an earlier export in that folder as it was.
void ExportApplication(const SmartRef<DataInstance>& application, const std::string& folder);

}  // namespace transfer
