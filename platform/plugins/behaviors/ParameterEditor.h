// The editor of an action's parameter: one field for the name of an object or a scene. One is open at a time.
#pragma once

#include "platform/pluginmanager/BehaviorProtocol.h"

bool EditParameters(const plugin::EditorRequest& request, plugin::EditorAnswer& answer);
