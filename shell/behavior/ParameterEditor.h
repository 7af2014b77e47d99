// The editor for an action's parameters, which the action's plug-in makes and destroys.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pluginmanager/BehaviorProtocol.h"
#include "shell/behavior/BehaviorRows.h"

namespace shell {

class ParameterEditor {
public:
    bool IsOpen() const { return m_parent != nullptr; }

    // The editor must be closed. It becomes the first child of `parent`, and gets its keys from the message loop.
    bool Open(HWND parent, const BehaviorItem& item);
    // Gives the parameters that the plug-in answers with; none when the editor was not open or there is no answer.
    std::optional<std::vector<std::uint8_t>> Close(plugin::EditorMode mode);

private:
    bool CallPlugin(HWND parent, plugin::EditorMode mode, KFObject* object, plugin::EditorAnswer& answer);

    HWND m_parent = nullptr;
    KFBehavior m_behavior;
};

}  // namespace shell
