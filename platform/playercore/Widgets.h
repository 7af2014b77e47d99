// The engine objects that can show a value of the database.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/database/DbTypes.h"

struct WidgetRecord {
    std::string name;
    int16_t widgetType = 0;  // the plug-in's type
    uint16_t code = 0;
    uint32_t value = 0;
    bool collectionOnly = false;
};

// Any thread.
class CKfObUtl {
public:
    // The widgets that suit a property, the best first. `multimediaType` is "major/minor", or null.
    std::vector<WidgetRecord> GetWidgetList(DbType type, bool isCollection, const char* multimediaType) const;
    // Those that can be placed without a value.
    std::vector<WidgetRecord> GetStaticWidgetList() const;
};

namespace core {

std::vector<WidgetRecord> WidgetsFor(bool image);
// False for the background, which a page has once, and for a type that is no widget.
bool IsPlaceableWidget(uint16_t type);

}  // namespace core
