// Properties of engine objects: their value types (PLWPT), their definitions and copies of them for editors.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/objects/PropertyIds.h"

enum class PropertyType : uint16_t {
    None,
    Text,
    Integer,
    Boolean,  // 0 or 1
    Color,    // a COLORREF
    List,     // the position of one of the choices
    Font,
    Content,     // a content id, or 0
    ContentSet,  // 1 while any of the hidden contents that it stands for is set
};

namespace property_flag {
inline constexpr uint16_t kReadOnly = 0x1;
inline constexpr uint16_t kHidden = 0x2;
inline constexpr uint16_t kDiffers = 0x4;
inline constexpr uint16_t kHiddenWhenMerged = 0x8;
inline constexpr uint16_t kReadOnlyAtRunTime = 0x20;
}  // namespace property_flag

struct FontValue {
    LOGFONTA font = {};
    // Ignores whatever follows the end of the face name.
    bool operator==(const FontValue& other) const;
};

// Texts and fonts are held as such, every other type as a number.
using PropertyValue = std::variant<int64_t, std::string, FontValue>;

// The definition of a property. Objects point to these, so they live in static tables.
struct KFPropertyDefinition {
    PropertyId id;
    PropertyType type;
    const char* category;
    const char* name;
    uint16_t flags = 0;
    int64_t initial = 0;
    int64_t minimum = 0;  // of an integer
    int64_t maximum = 0;
    std::span<const char* const> choices = {};  // of a list

    PropertyValue InitialValue() const;
    bool Accepts(const PropertyValue& value) const;
};

// A copy of one property of an object.
struct KFProperty {
    PropertyId id = 0;
    PropertyType type = PropertyType::None;
    uint16_t flags = 0;
    std::string category;
    std::string name;
    std::string helpFile;
    PropertyValue value;
    std::vector<std::string> choices;

    bool HasSameValue(const KFProperty& other) const { return type == other.type && value == other.value; }
};

using KFPropertyList = std::vector<KFProperty>;

// Non-zero while a property has no effect on its object.
struct KFPropertyState {
    uint32_t state = 0;
};
