// K7Base, the multimedia engine: everything that its hosts use. All of it runs on the stage's thread.
#pragma once

#include "platform/engine/files/ContentManager.h"
#include "platform/engine/files/SDOManager.h"
#include "platform/engine/objects/PLWGizmo.h"
#include "platform/engine/stage/KFInstanceManager.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/PluginManager.h"
