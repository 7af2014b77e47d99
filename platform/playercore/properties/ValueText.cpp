/*
 * Turns the value of an engine property into the text that an inspector shows, and typed text back
 * into a value. FormatValue and ParseValue both go by the property, whose value is a string, a
 * font or a 64-bit number; the property's type says what a number means. Text, numbers, labels,
 * colors and font names can be read back, while content properties can be shown but not parsed.
 * Text that does not fit gives no value instead of an error.
 */
#include "platform/playercore/properties/ValueText.h"

#include <algorithm>
#include <climits>

#include "platform/playercore/ApplicationProperty.h"
#include "platform/playercore/store/Fields.h"
#include "platform/win/Text.h"

namespace core {
namespace {

// The editor also picks its form by these numbers, so changing one changes how a value is edited.
enum Image {
    kStringImage = 1,
    kIntegerImage = 4,
    kButtonContentImage = 15,
    kBooleanImage = 22,
    kColorImage = 28,
    kListImage = 29,
    kFontImage = 30,
    kCursorImage = 31,
};

// The position is the value: "No" is 0 and "Yes" is 1.
const std::vector<std::string> kBooleanLabels = {"No", "Yes"};

// Ignores case, so "yes" gives 1. Where two labels are equal, the first one wins.
std::optional<PropertyValue> PositionOfLabel(const std::vector<std::string>& labels, std::string_view text) {
    const auto found = std::ranges::find_if(labels, [&](const auto& label) { return win::EqualsNoCase(label, text); });
    if (found == labels.end()) return std::nullopt;
    return int64_t{found - labels.begin()};
}

// A number outside the list gives an empty text, so a stale choice does not read past the end.
std::string LabelAt(const std::vector<std::string>& labels, int64_t position) {
    return position >= 0 && position < std::ssize(labels) ? labels[static_cast<size_t>(position)] : "";
}

std::string FormatNumber(const KFProperty& property, int64_t number) {
    switch (property.type) {
        case PropertyType::Boolean:
            return LabelAt(kBooleanLabels, number);
        case PropertyType::List:
            return LabelAt(property.choices, number);
        case PropertyType::Color:
            // The lowest byte of a COLORREF is red: 0x0080FF gives "255,128,0", the form that
            // ParseColor reads.
            return win::Format("%d,%d,%d", GetRValue(number), GetGValue(number), GetBValue(number));
        case PropertyType::Content:
        case PropertyType::ContentSet:
            return number != 0 ? "Using Content" : "Not Using Content";
        default:
            return std::to_string(number);
    }
}

// The other attributes of the font stay.
std::optional<PropertyValue> WithFaceName(FontValue value, std::string_view name) {
    // `value` is a copy, so a refused name leaves the property's font untouched.
    if (name.empty() || !win::CopyText(value.font.lfFaceName, name)) return std::nullopt;
    return value;
}

template <typename Number>
std::optional<PropertyValue> AsValue(std::optional<Number> number) {
    if (!number) return std::nullopt;
    // A property value holds its numbers as int64_t, whether they were parsed as integers or as
    // colors.
    return static_cast<int64_t>(*number);
}

}  // namespace

std::string PathOf(const KFProperty& property) {
    return property.category + "." + property.name;
}

int ImageOf(const KFProperty& property) {
    switch (property.type) {
        case PropertyType::Integer:
            return kIntegerImage;
        case PropertyType::Boolean:
            return kBooleanImage;
        case PropertyType::Color:
            return kColorImage;
        case PropertyType::List:
            return kListImage;
        case PropertyType::Font:
            return kFontImage;
        case PropertyType::ContentSet:
            return kButtonContentImage;
        default:
            // The button's cursor is told apart by its id, as its type has no image of its own
            // here.
            return property.id == prop::kButtonCursor ? kCursorImage : kStringImage;
    }
}

std::string FormatValue(const KFProperty& property) {
    // Tested before the value, which cannot speak for objects that differ.
    if (property.flags & property_flag::kDiffers) return kMixedValuesText;
    if (const auto* text = std::get_if<std::string>(&property.value)) return *text;
    if (const auto* font = std::get_if<FontValue>(&property.value)) return GetFontName(font->font);
    return FormatNumber(property, std::get<int64_t>(property.value));
}

std::optional<PropertyValue> ParseValue(const KFProperty& property, std::string_view text) {
    const std::string_view trimmed = win::Trim(text);
    switch (property.type) {
        case PropertyType::Text:
            // Text keeps its outer spaces; the other types are parsed from the trimmed text.
            return std::string(text);
        case PropertyType::Integer:
            return AsValue(ParseInteger(trimmed, LLONG_MIN, LLONG_MAX));
        case PropertyType::Boolean:
            return PositionOfLabel(kBooleanLabels, trimmed);
        case PropertyType::Color:
            return AsValue(ParseColor(trimmed));
        case PropertyType::List:
            return PositionOfLabel(property.choices, trimmed);
        case PropertyType::Font:
            // Needs a property that already holds a font, since the typed name replaces just the
            // face in it.
            return WithFaceName(std::get<FontValue>(property.value), trimmed);
        default:
            return std::nullopt;
    }
}

std::optional<COLORREF> ParseColor(std::string_view text) {
    const size_t first = text.find(',');
    const size_t last = text.rfind(',');
    // Equal positions mean one comma, or none, where both searches give npos. For "255, 128, 0"
    // they are 3 and 8, and the parts are "255", " 128" and " 0", trimmed before parsing.
    if (first == last) return std::nullopt;
    const auto part = [text](size_t start, size_t end) {
        // Each part must lie between 0 and 255, so no value can spill into the neighboring byte in
        // RGB.
        return ParseInteger(win::Trim(text.substr(start, end - start)), 0, UCHAR_MAX);
    };
    const auto red = part(0, first), green = part(first + 1, last), blue = part(last + 1, text.size());
    if (!red || !green || !blue) return std::nullopt;
    return RGB(*red, *green, *blue);
}

}  // namespace core
