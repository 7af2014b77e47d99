// A behaviour: when an object gets the message, the action runs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/collections/RWCollectable.h"

class KFBehavior : public RWCollectable {
public:
    static constexpr size_t kMaxParameterLength = UINT16_MAX;

    // The key of a message in an object's behaviour container.
    static constexpr uint32_t MessageKey(uint16_t type, uint16_t id) { return uint32_t{type} << 16 | id; }

    uint16_t messageId = 0;
    uint16_t messageType = 0;  // of the plug-in that defines the message
    uint16_t actionId = 0;
    uint16_t actionType = 0;
    std::vector<uint8_t> parameters;  // only the action's plug-in understands them
};
