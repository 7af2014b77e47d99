// Telling the watchers that writes of which they have heard did not reach the file after all.
#pragma once

#include "platform/database/model/Notifier.h"

namespace odb {

class DatabaseImpl;

// Raises the opposite of each event, or the same again where it only means "read this afresh". The writes have been
// undone by now, and the events come newest first.
void Retract(DatabaseImpl& database, const Notifier::Events& undone) noexcept;

}  // namespace odb
