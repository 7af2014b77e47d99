// The object plug-in "Quillon": the way by which drops from the database and the stage's popups reach the player core.
#pragma once

namespace core {

void RegisterQuillonPlugin();

}  // namespace core
