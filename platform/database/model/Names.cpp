/*
 * Checks names, shortens them for messages and finds a free one by numbering.
 */
#include "platform/database/model/Names.h"

#include <algorithm>

#include "platform/database/DbTypes.h"
#include "platform/database/ErrorInfo.h"

namespace odb {

std::string Quoted(std::string_view name) {
    constexpr std::size_t kLongest = 100;
    return "'" + std::string(name.substr(0, kLongest)) + (name.size() > kLongest ? "...'" : "'");
}

void CheckName(std::string_view name) {
    if (name.empty()) throw ErrorInfo("A name cannot be empty.");
    if (name.size() > kMaxDbNameLength) {
        throw ErrorInfo("A name cannot be longer than " + std::to_string(kMaxDbNameLength) + " characters.");
    }
    // Taking the bytes as unsigned keeps those above 127 from counting as control characters where
    // char is signed.
    if (std::ranges::any_of(name, [](unsigned char c) { return c <= ' '; })) {
        throw ErrorInfo("A name cannot hold blanks or control characters.");
    }
}

std::string FreeName(const std::string& wish, const std::function<bool(std::string_view)>& isTaken) {
    std::string name = wish;
    for (int number = 1; isTaken(name); ++number) {
        const std::string suffix = std::to_string(number);
        // The suffix goes behind the wish and not the last try: "Part", "Part1", "Part2". A wish
        // of full length loses its end to make room.
        name = wish.substr(0, kMaxDbNameLength - suffix.size()) + suffix;
    }
    return name;
}

}  // namespace odb
