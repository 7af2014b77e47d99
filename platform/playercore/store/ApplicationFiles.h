// The contents of an application's query file (.qrs) and preferences file (.ini). Damaged data throws ErrorInfo.
#pragma once

#include <optional>
#include <string>

#include "platform/playercore/DefaultProperties.h"
#include "platform/win/Bytes.h"

class CQueryManager;

namespace core {

win::Bytes FormatQueryFile(CQueryManager& queries, const std::string& applicationName);
// Appends to the manager.
void ParseQueryFile(win::ByteView bytes, CQueryManager& queries, const std::string& applicationName);

struct ApplicationPreferences {
    DefaultPropertyList defaultProperties;
    std::optional<win::Bytes> palette;
};

win::Bytes FormatPreferences(const ApplicationPreferences& preferences);
ApplicationPreferences ParsePreferences(win::ByteView bytes, const std::string& applicationName);

}  // namespace core
