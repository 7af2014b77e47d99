// An engine object's tie to the database, and the text in which the object keeps it.
#pragma once

#include <windows.h>

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a bound object stands for. The values are stored in pages.
enum SerializeType {
    kSerializeAnchor = 0,  // an instance, or without an object id the first instance of a class
    kSerializeQueryAnchor = 1,
    kSerializePlaceholder = 4,  // one property of an instance
};

// How often a bound picture is written to the cache. The values are stored in pages and preferences.
enum StorageOption {
    kStorageUnset = 0,
    kStorageWhenMissing = 1,
    kStorageOncePerProcess = 2,
    kStorageEachTime = 3,
};

// The selectors of CVAROObj::GetStorage and CDefaultProperty::GetCacheType.
inline constexpr int kStorageSelector = 2;
inline constexpr int kPreCacheSelector = 0x200;

namespace core {

// Names one instance: by its id, else the first result of the query, else the first of the class.
struct Source {
    std::string family{};
    std::string className{};
    std::string oid{};
    std::string query{};

    auto operator<=>(const Source&) const = default;
};

// A placeholder repeats the source of its anchor. So it keeps its value when the anchor is deleted, and finds the
// anchor again when an import has renumbered both.
struct Binding {
    SerializeType type = kSerializeAnchor;
    Source source{};
    std::string property{};
    DWORD anchorId = 0;
    bool isDisplayChild = false;  // made with its anchor, as opposed to linked to it later
    StorageOption storage = kStorageEachTime;
    bool preCache = false;

    bool IsAnchor() const { return type != kSerializePlaceholder; }
    bool operator==(const Binding&) const = default;
};

std::string FormatBinding(const Binding& binding);
// Nothing for the empty text of an unbound object, and for a damaged one.
std::optional<Binding> ParseBinding(std::string_view text);

// The bindings of a page are also stored apart from it, as a file object among the scene's content, so that they can
// be read without a stage.
inline constexpr char kBindingsObjectName[] = "~bindings";

struct NamedBinding {
    std::string objectName;
    Binding binding;
};

std::string FormatBindingList(const std::vector<NamedBinding>& bindings);
std::optional<std::vector<NamedBinding>> ParseBindingList(std::string_view text);

}  // namespace core
