// The hooks through which the engine hands the stage's mouse input, painting and traces to the shell.
#pragma once

#include <windows.h>

#include "platform/engine/stage/KFInstanceManager.h"

namespace shell {

// Edits the page with the mouse; in run mode the engine keeps the event.
int StageMouseHook(void* argument, KFObject* object, const KFMouseEvent* event);

// Draws the selection marks and the guide grid over what the engine has painted.
void StagePaintHook(const RECT* painted);

// Reports a firing behaviour to the Debug palette, and holds the run there in step mode.
int BehaviorTraceHook(void* argument, KFObject* object, plugin::FiringRecord* firing, TracePhase phase);

}  // namespace shell
