// Playing: the first page of the player, runs in the shell, and the changes of scene that behaviours ask for.
#pragma once

#include <string>

class KFScrnmgr;

namespace core {

// Listens to the engine's notices, and acts on them from a timer of the stage.
void StartPlayback(KFScrnmgr& screen);

// `content` is a page, or a connection file with a scene's object id as `arguments`. A failure has been shown.
bool StartInPlayer(const std::string& content, const std::string& arguments);

// Runs the shell's page with the values that the database has now.
void StartRun();

}  // namespace core
