// The class families that the editor offers for choosing.
#pragma once

#include "platform/classlib/core/Collections.h"
#include "platform/classlib/core/String.h"
#include "platform/database/hliptrs.h"

// Waits for the current database thread to read them. The family of the applications and scenes is left out, unless
// the environment variable SHOW_VAROLIBCF is set. Empty without a database.
CStringList CollectFamilyNames(const SmartRef<ObjectDatabase>& database);
