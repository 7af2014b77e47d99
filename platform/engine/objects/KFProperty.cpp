#include "platform/engine/objects/KFProperty.h"

#include <cstddef>
#include <cstring>

#include "platform/win/Text.h"

namespace {

constexpr int64_t kHighestColor = RGB(255, 255, 255);
constexpr LONG kDefaultFontHeight = -16;
constexpr char kDefaultFontFace[] = "Arial";

FontValue DefaultFont() {
    FontValue value;
    value.font.lfHeight = kDefaultFontHeight;
    value.font.lfWeight = FW_NORMAL;
    value.font.lfCharSet = DEFAULT_CHARSET;
    win::CopyText(value.font.lfFaceName, kDefaultFontFace);
    return value;
}

bool IsNumberWithin(const PropertyValue& value, int64_t minimum, int64_t maximum) {
    const auto* number = std::get_if<int64_t>(&value);
    return number && *number >= minimum && *number <= maximum;
}

}  // namespace

bool FontValue::operator==(const FontValue& other) const {
    return std::memcmp(&font, &other.font, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           std::strncmp(font.lfFaceName, other.font.lfFaceName, LF_FACESIZE) == 0;
}

PropertyValue KFPropertyDefinition::InitialValue() const {
    if (type == PropertyType::Text) return std::string();
    if (type == PropertyType::Font) return DefaultFont();
    return initial;
}

bool KFPropertyDefinition::Accepts(const PropertyValue& value) const {
    switch (type) {
        case PropertyType::Text:
            return std::holds_alternative<std::string>(value);
        case PropertyType::Font:
            return std::holds_alternative<FontValue>(value);
        case PropertyType::Integer:
            return IsNumberWithin(value, minimum, maximum);
        case PropertyType::Boolean:
        case PropertyType::ContentSet:
            return IsNumberWithin(value, 0, 1);
        case PropertyType::Color:
            return IsNumberWithin(value, 0, kHighestColor);
        case PropertyType::List:
            return IsNumberWithin(value, 0, std::ssize(choices) - 1);
        case PropertyType::Content:
            return IsNumberWithin(value, 0, UINT32_MAX);
        case PropertyType::None:
            break;
    }
    return false;
}
