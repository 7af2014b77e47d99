// The families and classes that a new database starts with.
#pragma once

#include "platform/database/storage/Store.h"

namespace odb {

void WriteStandardSchema(Store& store);

}  // namespace odb
