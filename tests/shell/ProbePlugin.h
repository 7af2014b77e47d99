// An object plug-in whose answers a test chooses, and which notes what the shell asks of it.
#pragma once

#include <functional>
#include <vector>

#include "platform/pluginmanager/ObjectProtocol.h"
#include "platform/win/Handles.h"

namespace shell {

// Once registered the plug-in stays listed; while no ProbePlugin lives it handles no code.
class ProbePlugin : win::Pinned {
public:
    static constexpr uint16_t kType = 0x7001;

    ProbePlugin();
    ~ProbePlugin();

    const char* name = "Probe";
    uint16_t creationMode = plugin::kCreateDirectly;
    // Its objects are Texts with these wishes; one from a drop wishes for the drop point.
    plugin::CreationAnswer wishes;
    std::function<void(HMENU)> addPopupItems;
    std::function<void(HMENU)> addMenuItems;

    std::vector<uint32_t> codes;
    plugin::CreationRecord lastCreation;

private:
    static int Entry(uint32_t code, void* in, void* out);
    void Create(const plugin::CreationRecord& record, plugin::CreationAnswer& answer);
};

}  // namespace shell
