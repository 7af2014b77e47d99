// The rules for the names of classes, properties and methods.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace odb {

// Callers may pass null for any text.
inline std::string_view TextOf(const char* text) {
    return text ? text : "";
}

// For messages.
std::string Quoted(std::string_view name);

// Throws for a name that is empty, too long, or holds a blank or a control character.
void CheckName(std::string_view name);

// `wish`, or else the same with the first free number behind it.
std::string FreeName(const std::string& wish, const std::function<bool(std::string_view)>& isTaken);

}  // namespace odb
