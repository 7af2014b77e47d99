/*
 * Turns a binding into one line of text and back, and a page's bindings into a signed list with
 * one line for each object. Writing and reading share the field positions, so FormatBinding must
 * list its fields in the order of the Field enum. Reading is strict about numbers and gives
 * nothing instead of a half-filled binding.
 */
#include "platform/playercore/binding/Binding.h"

#include <climits>

#include "platform/playercore/store/Fields.h"

namespace core {
namespace {

constexpr char kListSignature[] = "Varo bindings 1";

// The positions in a stored binding. A later version may append fields.
enum Field { kType, kFamily, kClass, kOid, kQuery, kProperty, kAnchorId, kDisplayChild, kStorage, kPreCache, kFields };

// The stored values have a gap: 2 and 3 are in range for the parser but name no type, so a range
// check alone would not do.
bool IsKnownType(long long type) {
    return type == kSerializeAnchor || type == kSerializeQueryAnchor || type == kSerializePlaceholder;
}

}  // namespace

std::string FormatBinding(const Binding& binding) {
    const Source& source = binding.source;
    return JoinFields({std::to_string(binding.type), source.family, source.className, source.oid, source.query,
                       binding.property, std::to_string(binding.anchorId), FlagField(binding.isDisplayChild),
                       std::to_string(binding.storage), FlagField(binding.preCache)});
}

std::optional<Binding> ParseBinding(std::string_view text) {
    const std::optional<Fields> split = SplitFields(text);
    // kFields counts the ten positions above it. More fields than that are accepted and the extra
    // ones ignored.
    if (!split || split->size() < kFields) return std::nullopt;
    const Fields& fields = *split;
    const auto type = ParseInteger(fields[kType], 0, INT_MAX);
    const auto anchorId = ParseInteger(fields[kAnchorId], 0, MAXDWORD);
    // Runs from 1 to 3, so a stored kStorageUnset (0) makes the whole binding unreadable.
    const auto storage = ParseInteger(fields[kStorage], kStorageWhenMissing, kStorageEachTime);
    if (!type || !IsKnownType(*type) || !anchorId || !storage) return std::nullopt;
    return Binding{
        .type = static_cast<SerializeType>(*type),
        .source = {fields[kFamily], fields[kClass], fields[kOid], fields[kQuery]},
        .property = fields[kProperty],
        .anchorId = static_cast<DWORD>(*anchorId),
        .isDisplayChild = IsFlagSet(fields[kDisplayChild]),
        .storage = static_cast<StorageOption>(*storage),
        .preCache = IsFlagSet(fields[kPreCache]),
    };
}

std::string FormatBindingList(const std::vector<NamedBinding>& bindings) {
    std::string text = kListSignature;
    text += "\r\n";
    for (const auto& [name, binding] : bindings) text += JoinFields({name}) + "|" + FormatBinding(binding) + "\r\n";
    return text;
}

std::optional<std::vector<NamedBinding>> ParseBindingList(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    // A list with the signature and no further lines is valid and gives an empty vector, unlike a
    // missing signature, which gives nothing.
    if (lines.empty() || lines.front() != kListSignature) return std::nullopt;
    std::vector<NamedBinding> bindings;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::optional<Fields> fields = SplitFields(lines[i]);
        // The text after the first bar is the binding. Without a bar, find gives npos, adding 1
        // wraps to 0, and the whole line is tried as a binding.
        const std::optional<Binding> binding = ParseBinding(lines[i].substr(lines[i].find('|') + 1));
        // One bad line rejects the whole list, so a caller never gets part of a page's bindings.
        if (!fields || !binding) return std::nullopt;
        bindings.push_back({fields->front(), *binding});
    }
    return bindings;
}

}  // namespace core
