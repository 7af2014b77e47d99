// One line of text that holds several arbitrary texts: the form of bindings and of the application's preferences.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using Fields = std::vector<std::string>;

// Separates the fields with '|'. The result holds no control character, whatever the fields do.
std::string JoinFields(const Fields& fields);
// Nothing when the line holds a broken escape.
std::optional<Fields> SplitFields(std::string_view line);

inline std::string FlagField(bool flag) {
    return flag ? "1" : "0";
}

inline bool IsFlagSet(std::string_view field) {
    return field == "1";
}

// The non-empty lines of a text, without their line ends.
std::vector<std::string_view> SplitLines(std::string_view text);

// The whole text as a decimal number within the limits, or nothing.
std::optional<long long> ParseInteger(std::string_view text, long long lowest, long long highest);

}  // namespace core
