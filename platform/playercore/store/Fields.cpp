/*
 * Packs a list of texts into one line and takes it apart again, with '|' between the fields and
 * percent escapes for characters that would break the line. SplitFields undoes JoinFields, except
 * that an empty list comes back as one empty field. ParseWhole does the strict number parsing for
 * both the escapes and ParseInteger.
 */
#include "platform/playercore/store/Fields.h"

#include <algorithm>
#include <charconv>

namespace core {
namespace {

constexpr char kSeparator = '|';
constexpr char kEscape = '%';
constexpr size_t kEscapeDigits = 2;
constexpr int kHexadecimal = 16;

void AppendEscaped(std::string& line, std::string_view field) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // As plain char, bytes from 0x80 up could be negative, pass for control characters and index
    // kDigits below zero. '|' is 124, which gives 124 / 16 = 7 and 124 % 16 = 12, so "%7C".
    for (const unsigned char c : field) {
        if (c < ' ' || c == kSeparator || c == kEscape) {
            line += {kEscape, kDigits[c / kHexadecimal], kDigits[c % kHexadecimal]};
        } else {
            line += static_cast<char>(c);
        }
    }
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    // from_chars stops at the first character that does not fit, so "12a" would pass as 12 without
    // the check of the end. Empty text is an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string JoinFields(const Fields& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += kSeparator;
        AppendEscaped(line, fields[i]);
    }
    return line;
}

std::optional<Fields> SplitFields(std::string_view line) {
    Fields fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kSeparator) {
            fields.emplace_back();
        } else if (line[i] != kEscape) {
            fields.back() += line[i];
        } else {
            const std::string_view digits = line.substr(i + 1, kEscapeDigits);
            const auto byte = ParseWhole<unsigned char>(digits, kHexadecimal);
            // At the end of the line substr gives fewer digits, and "%4" would parse as 4, so the
            // length is checked too.
            if (!byte || digits.size() != kEscapeDigits) return std::nullopt;
            fields.back() += static_cast<char>(*byte);
            i += kEscapeDigits;
        }
    }
    return fields;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        // The gap between '\r' and '\n' is an empty piece and is dropped here, as blank lines are.
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::optional<long long> ParseInteger(std::string_view text, long long lowest, long long highest) {
    const auto number = ParseWhole<long long>(text, /*base=*/10);
    if (!number || *number < lowest || *number > highest) return std::nullopt;
    return number;
}

}  // namespace core
