/*
 * Presents the properties of stage objects as lines of path and value, and applies edits that come
 * back in that form. Each request finds its object by id and its property by path anew. Edits by
 * text and by font meet in Change, which refuses read-only properties and unusable names before it
 * touches the object. Cursor and button contents bypass the property list and go by content kind.
 * For several objects, the list is cut down to what they share.
 */
#include "platform/playercore/ApplicationProperty.h"

#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/playercore/binding/StageObjects.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/properties/ObjectContent.h"
#include "platform/playercore/properties/ValueText.h"
#include "platform/win/Text.h"

namespace {

constexpr std::string_view kValueSeparator = " - ";

bool IsHidden(const KFProperty& property) {
    return (property.flags & property_flag::kHidden) != 0;
}

// The second flag locks a property just while core::IsRunning() holds, so the answer can change
// between two calls.
bool IsReadOnly(const KFProperty& property) {
    return (property.flags & property_flag::kReadOnly) ||
           ((property.flags & property_flag::kReadOnlyAtRunTime) && core::IsRunning());
}

// Paths are compared without regard to case, and a hidden property is treated like a missing one.
// The result is a copy with the present value, which Change compares against.
std::optional<KFProperty> FindProperty(DWORD id, std::string_view path) {
    const KFObject* object = core::FindObject(id);
    if (!object) return std::nullopt;
    for (const KFProperty& property : object->EnumerateProperties()) {
        if (!IsHidden(property) && win::EqualsNoCase(core::PathOf(property), path)) return property;
    }
    return std::nullopt;
}

// Behaviours find objects by name, so a name must not be empty or belong to another object.
bool IsUsableName(const KFObject& object, const std::string& name) {
    const KFObject* holder = object.Screen().ObjectList().FindByName(name);
    return !win::Trim(name).empty() && (!holder || holder == &object);
}

// The caller must have found the property through this same id, since the object is used without a
// null check. A read-only property is refused even for its present value; otherwise an equal value
// succeeds without SetValue or ShowChange.
bool Change(DWORD id, const KFProperty& property, const PropertyValue& value) {
    KFObject& object = *core::FindObject(id);
    if (IsReadOnly(property)) return false;
    if (value == property.value) return true;
    if (property.id == prop::kName && !IsUsableName(object, std::get<std::string>(value))) return false;
    if (!object.SetValue(property.id, value)) return false;
    core::ShowChange();
    return true;
}

// Hides the property unless the other object has it too, and notes when their values differ.
void MergeWith(const KFObject& other, KFProperty& property) {
    // Runs for one object after another on the same property and only adds flags, so a single
    // object that lacks the property or gives it a non-zero state is enough to hide it.
    const std::optional<KFProperty> theirs = other.GetProperty(property.id);
    const std::optional<KFPropertyState> state = other.GetPropertyState(property.id);
    if (!theirs || theirs->type != property.type || IsHidden(*theirs) || (state && state->state != 0) ||
        (property.flags & property_flag::kHiddenWhenMerged)) {
        property.flags |= property_flag::kHidden;
    } else if (!property.HasSameValue(*theirs)) {
        property.flags |= property_flag::kDiffers;
    }
}

// The string is written in both cases, empty when there is no content, so it must not be null.
bool GetContent(DWORD id, ContentKind kind, std::string* file) {
    const std::optional<std::string> content = core::GetObjectContent(id, kind);
    *file = content.value_or("");
    return content.has_value();
}

}  // namespace

std::string CApplicationProperty::GetObjectName(DWORD id) const {
    return core::GetStageObjects().NameOf(id);
}

bool CApplicationProperty::SetK7Property(DWORD id, const char* text) {
    const std::string_view line = text;
    // The first separator divides the line, so a value may contain it: "Title - a - b" gives the
    // path "Title" and the value "a - b".
    const size_t separator = line.find(kValueSeparator);
    if (separator == std::string_view::npos) return false;
    const std::string_view valueText = line.substr(separator + kValueSeparator.size());
    const std::optional<KFProperty> property = FindProperty(id, line.substr(0, separator));
    if (!property) return false;
    // This text is not parsed: a line that carries it succeeds and changes nothing, even for a
    // read-only property.
    if (valueText == kMixedValuesText) return true;
    const std::optional<PropertyValue> value = core::ParseValue(*property, valueText);
    return value && Change(id, *property, *value);
}

bool CApplicationProperty::IsReadOnlyProp(DWORD id, const char* path) const {
    const std::optional<KFProperty> property = FindProperty(id, path);
    // A path that is not found counts as read-only.
    return !property || IsReadOnly(*property);
}

bool CApplicationProperty::SetK7Font(DWORD id, const char* path, const LOGFONTA* font) {
    const std::optional<KFProperty> property = FindProperty(id, path);
    return font && property && property->type == PropertyType::Font && Change(id, *property, FontValue{*font});
}

bool CApplicationProperty::GetEnumList(DWORD id, const char* path, std::vector<std::string>& entries) const {
    const std::optional<KFProperty> property = FindProperty(id, path);
    if (!property || property->type != PropertyType::List) return false;
    for (size_t i = 0; i < property->choices.size(); ++i) {
        // Entries are added after those already in the list. The number is the position from zero,
        // so a third choice "Left" becomes "Left=2".
        entries.push_back(property->choices[i] + "=" + std::to_string(i));
    }
    return true;
}

bool CApplicationProperty::GetCursorContent(DWORD id, std::string* file) const {
    return GetContent(id, ContentKind::Cursor, file);
}

bool CApplicationProperty::SetCursorContent(DWORD id, const char* file) {
    return core::SetObjectContent(id, {{ContentKind::Cursor, file}});
}

bool CApplicationProperty::RemoveCursorContent(DWORD id) {
    return SetCursorContent(id, nullptr);
}

bool CApplicationProperty::GetButtonContent(DWORD id, std::string* up, std::string* down, std::string* readOnly,
                                            std::string* upSound, std::string* downSound) const {
    using enum ContentKind;
    // True only when all five are present. Reading stops at the first that is absent, which leaves
    // its string empty and the later ones untouched.
    return GetContent(id, DownBitmap, down) && GetContent(id, UpBitmap, up) &&
           GetContent(id, ReadOnlyBitmap, readOnly) && GetContent(id, UpSound, upSound) &&
           GetContent(id, DownSound, downSound);
}

bool CApplicationProperty::SetButtonContent(DWORD id, const char* up, const char* down, const char* readOnly,
                                            const char* upSound, const char* downSound) {
    using enum ContentKind;
    return core::SetObjectContent(
        id,
        {{UpBitmap, up}, {DownBitmap, down}, {ReadOnlyBitmap, readOnly}, {UpSound, upSound}, {DownSound, downSound}});
}

bool CApplicationProperty::RemoveButtonContent(DWORD id) {
    return SetButtonContent(id, nullptr, nullptr, nullptr, nullptr, nullptr);
}

std::vector<K7PropertyEntry> GetK7Properties(std::span<const DWORD> ids) {
    std::vector<const KFObject*> objects;
    for (const DWORD id : ids) {
        if (const KFObject* object = core::FindObject(id)) objects.push_back(object);
    }
    std::vector<K7PropertyEntry> entries;
    if (objects.empty()) return entries;
    for (KFProperty& property : objects.front()->EnumerateProperties()) {
        if (objects.size() > 1) {
            // The first object is merged with itself too, so its own non-zero state hides a
            // property here. With a single object, neither that state nor kHiddenWhenMerged is
            // looked at.
            for (const KFObject* object : objects) MergeWith(*object, property);
        }
        if (IsHidden(property)) continue;
        entries.push_back(
            {core::PathOf(property).append(kValueSeparator) + core::FormatValue(property), core::ImageOf(property)});
    }
    return entries;
}

bool GetK7Font(DWORD id, const char* path, LOGFONTA* font) {
    const std::optional<KFProperty> property = FindProperty(id, path);
    if (!property || property->type != PropertyType::Font) return false;
    *font = std::get<FontValue>(property->value).font;
    return true;
}

std::string GetFontName(const LOGFONTA& font) {
    // A face name that fills the whole array has no terminating zero, so the length is bounded by
    // the array.
    return {font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)};
}

DWORD GetID(const KFObject* object) {
    return object ? object->Id() : 0;
}

// The engine calls its hooks after a change, so the object has the value that came with the notice.
bool UpdateValue(const KFObject* object, DWORD propertyId, void* /*value*/, int /*type*/, std::string* path,
                 std::string* text, int* image) {
    const std::optional<KFProperty> property = object ? object->GetProperty(propertyId) : std::nullopt;
    return property && UpdateValue(&*property, path, text, image);
}

bool UpdateValue(const KFProperty* property, std::string* path, std::string* text, int* image) {
    // On false the three outputs keep what they held.
    if (!property || property->type == PropertyType::None || IsHidden(*property)) return false;
    *path = core::PathOf(*property);
    *text = core::FormatValue(*property);
    *image = core::ImageOf(*property);
    return true;
}
