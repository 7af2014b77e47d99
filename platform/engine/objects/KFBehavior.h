// A behaviour: when an object gets the message, the action runs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/collections/RWCollectable.h"

class KFBehavior : public RWCollectable {
public:
    static constexpr size_t kMaxParameterLength = UINT16_MAX;

    uint16_t messageId = 0;
    uint16_t messageType = 0;  // of the plug-in that defines the message
    uint16_t actionId = 0;
    uint16_t actionType = 0;
    std::vector<uint8_t> parameters;  // only the action's plug-in understands them
};
