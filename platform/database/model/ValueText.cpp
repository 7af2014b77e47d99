/*
 * Turns stored values into text and text into typed values. Parse splits a text into cells and
 * leaves each value to ParseScalar, which picks the parser for the type; Format goes the other
 * way. An empty list of cells stands for nil or an empty collection. Text that does not fit its
 * type ends in an ErrorInfo that quotes it. The dialect decides how quotes inside texts are
 * written and read, and whether a single value may stand in quotes.
 */
#include "platform/database/model/ValueText.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/database/model/Names.h"
#include "platform/win/Text.h"

namespace odb {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr int kMaxDecimalScale = 1000;

[[noreturn]] void Refuse(std::string_view text, const char* what) {
    throw ErrorInfo(Quoted(text) + " is not " + what + ".");
}

// The size check keeps a lone quote or brace from counting as both ends.
bool IsEnclosed(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view Inside(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

// Succeeds only if the whole text is used up: "12" gives 12, while "12x", an empty text and a
// number too large for the type give nothing.
template <class Number, class... Base>
std::optional<Number> ToNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class Number>
Number ParseNumber(std::string_view text, const char* what) {
    // std::from_chars accepts no leading plus, so it is cut off. "+-5" keeps its plus and is
    // refused, instead of passing as -5.
    const auto number = ToNumber<Number>(text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text);
    // For a double, std::from_chars also reads "inf" and "nan", which are refused here.
    if (!number || !std::isfinite(static_cast<double>(*number))) Refuse(text, what);
    return *number;
}

std::int64_t ParseBoolean(std::string_view text) {
    const auto isOneOf = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return win::EqualsNoCase(text, word); });
    };
    if (isOneOf({"TRUE", "T", "1"})) return 1;
    if (isOneOf({"FALSE", "F", "0"})) return 0;
    Refuse(text, "TRUE or FALSE");
}

// Adds one to the last digit and carries: "199" becomes "200", and "999" grows to "1000".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// Rounds half away from zero to the type's scale; without a scale it keeps the digits that matter.
std::string ParseDecimal(std::string_view text, const Type& type) {
    const std::string_view number = text.substr(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
    // Without a point this is the length of the number, and the fraction is empty.
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string fraction(number.substr(std::min(point + 1, number.size())));
    std::string digits = std::string(number.substr(0, point)) + fraction;
    // A second point is still in the fraction and is refused here. "5." and ".5" pass, a lone "."
    // does not.
    if (digits.empty() || digits.find_first_not_of(kDigits) != std::string::npos) Refuse(text, "a decimal number");

    // Without a fixed scale the zeros at the end are dropped: "1.50" has scale 1. If only zeros or
    // nothing follow the point, npos + 1 wraps to 0.
    const std::size_t scale = type.scale >= 0 ? static_cast<std::size_t>(std::min(type.scale, kMaxDecimalScale))
                                              : fraction.find_last_not_of('0') + 1;
    // The first dropped digit alone decides. For "2.345" at scale 2 it is 5, so the digits "2345"
    // are cut to "234", raised to "235" and end as "2.35".
    const bool roundUp = fraction.size() > scale && fraction[scale] >= '5';
    digits.resize(point + scale, '0');
    if (roundUp) Increment(digits);

    // A zero loses all its digits here, and with them its sign: "-0.001" at scale 2 becomes
    // "0.00".
    digits.erase(0, digits.find_first_not_of('0'));
    const bool negative = text.starts_with('-') && !digits.empty();
    // Counted after rounding, without leading zeros but with those of the fraction: "9.99" at
    // scale 1 becomes "10.0" and has three digits.
    if (type.size > 0 && digits.size() > static_cast<std::size_t>(type.size)) {
        throw ErrorInfo(Quoted(text) + " has more than " + std::to_string(type.size) + " digits.");
    }
    // Leaves one digit before the point: at scale 2 a remaining "5" becomes "005" and then "0.05".
    if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - scale, ".");
    return negative ? "-" + digits : digits;
}

// There is always at least one piece: an empty text gives one empty piece, and a separator at the
// end gives an empty last one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ParseDate(std::string_view text) {
    const auto parts = Split(text, "-");
    if (parts.size() == 3 && parts[0].size() == 4) {
        const auto year = ToNumber<int>(parts[0]);
        const auto month = ToNumber<std::uint8_t>(parts[1]);
        const auto day = ToNumber<std::uint8_t>(parts[2]);
        // Month and day may have one digit, so "2024-2-9" becomes "2024-02-09". A day that the
        // calendar lacks, such as 2023-02-29, is refused.
        if (year && month && day && (std::chrono::year(*year) / *month / *day).ok()) {
            return win::Format("%04d-%02d-%02d", *year, *month, *day);
        }
    }
    Refuse(text, "a date of the form YYYY-MM-DD");
}

Bytes ParseHex(std::string_view text) {
    constexpr int kHex = 16;
    Bytes bytes;
    // Blanks may stand between pairs but not within one: "0A ff" gives two bytes, while "0 A" is
    // refused.
    for (std::string_view rest = text; !rest.empty(); rest = win::Trim(rest.substr(2))) {
        const auto byte = rest.size() >= 2 ? ToNumber<std::uint8_t>(rest.substr(0, 2), kHex) : std::nullopt;
        if (!byte) Refuse(text, "a row of hexadecimal pairs");
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string FormatHex(const Bytes& bytes) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kHexDigits[byte / kHexDigits.size()];
        text += kHexDigits[byte % kHexDigits.size()];
    }
    return text;
}

std::string QuoteMember(const std::string& member, Dialect dialect) {
    std::string text = "\"";
    // The text a"b becomes "a""b" in the Value dialect and "a"b" in the other.
    for (const char c : member) text.append(c == '"' && dialect == Dialect::Value ? 2 : 1, c);
    return text + '"';
}

std::vector<std::string> SplitStrings(std::string_view list, Dialect dialect) {
    constexpr char kWhat[] = "a list of quoted texts";
    if (!IsEnclosed(list, '"', '"')) Refuse(list, kWhat);
    // With the outer quotes gone, members are parted by the three characters "," and the loop
    // needs no state for being inside or outside a text. In the Value dialect "a","b""c" gives a
    // and b"c.
    std::string_view rest = Inside(list);
    std::vector<std::string> members(1);
    while (!rest.empty()) {
        std::size_t length = 1;
        if (dialect == Dialect::Value && rest.starts_with("\"\"")) {
            members.back() += '"';
            length = 2;
        } else if (rest.starts_with("\",\"")) {
            members.emplace_back();
            length = 3;
        } else {
            // A quote that is neither doubled nor part of a separator is an error in the Value
            // dialect, and an ordinary character otherwise.
            if (dialect == Dialect::Value && rest.front() == '"') Refuse(list, kWhat);
            members.back() += rest.front();
        }
        rest.remove_prefix(length);
    }
    return members;
}

}  // namespace

// Gives nothing, rather than throwing, if the prefix is missing or anything but a number follows
// it.
std::optional<Id> ValueText::ParseOid(std::string_view oid) const {
    return oid.starts_with(m_oidPrefix) ? ToNumber<Id>(oid.substr(m_oidPrefix.size())) : std::nullopt;
}

std::string ValueText::Format(const Scalar& value, DbType type) const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* bytes = std::get_if<Bytes>(&value)) return FormatHex(*bytes);
    if (const auto* reference = std::get_if<Reference>(&value)) return Oid(reference->id);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return type != DbType::Boolean ? std::to_string(*integer) : *integer ? "TRUE" : "FALSE";
    }
    char shortest[32];
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // double. That takes at most 24 characters, so the buffer suffices.
    return {shortest, std::to_chars(std::begin(shortest), std::end(shortest), std::get<double>(value)).ptr};
}

std::string ValueText::Format(const Cells& cells, const Type& type, Dialect dialect) const {
    if (cells.empty()) return type.isCollection ? kEmptyCollectionText : kNilText;
    if (!type.isCollection) return Format(cells.front().value, type.code);
    std::string text;
    for (const Cell& cell : cells) {
        const std::string member = Format(cell.value, type.code);
        // The text is empty only before the first member, which therefore gets the brace and the
        // others a comma.
        text += text.empty() ? '{' : ',';
        text += type.code == DbType::String ? QuoteMember(member, dialect) : member;
    }
    return text + '}';
}

std::optional<Scalar> ValueText::ParseOne(std::string_view text, const Type& type) const {
    // Blanks belong to a String and are kept. An empty text is a value for a String but nil for
    // other types.
    if (type.code != DbType::String) text = win::Trim(text);
    if (text == kNilText || (text.empty() && type.code != DbType::String)) return std::nullopt;
    return ParseScalar(text, type);
}

Cells ValueText::Parse(std::string_view text, const Type& type, Dialect dialect) const {
    Cells cells;
    const auto append = [&](Scalar value) {
        cells.push_back({static_cast<std::int64_t>(cells.size()), std::move(value)});
    };
    // An empty definition means no value even for a String, for which ParseOne would make an empty
    // text.
    if (dialect == Dialect::Definition && text.empty()) return cells;
    if (!type.isCollection) {
        // Quotes lead past ParseOne, so the word for nil can be given as a text, and two quotes
        // alone give an empty String.
        if (dialect == Dialect::Definition && IsEnclosed(text, '"', '"')) {
            append(ParseScalar(Inside(text), type));
        } else if (auto value = ParseOne(text, type)) {
            append(std::move(*value));
        }
        return cells;
    }
    text = win::Trim(text);
    // Nil and empty are not told apart for a collection: each gives no cells.
    if (text.empty() || text == kNilText || text == kEmptyCollectionText || text == "{}") return cells;
    if (!IsEnclosed(text, '{', '}')) Refuse(text, "a collection in braces");
    if (type.code == DbType::String) {
        for (std::string& member : SplitStrings(win::Trim(Inside(text)), dialect)) append(std::move(member));
    } else {
        // Members go straight to ParseScalar, so none can be nil: for integers, "{1,,2}" is
        // refused at the empty piece.
        for (const std::string_view member : Split(Inside(text), ",")) append(ParseScalar(win::Trim(member), type));
    }
    return cells;
}

Scalar ValueText::ParseScalar(std::string_view text, const Type& type) const {
    switch (type.code) {
        case DbType::Boolean:
            return ParseBoolean(text);
        case DbType::Integer:
            return ParseNumber<std::int64_t>(text, "an integer");
        case DbType::Decimal:
            return ParseDecimal(text, type);
        case DbType::Real:
            return ParseNumber<double>(text, "a number");
        case DbType::String:
            return std::string(text);
        case DbType::ByteSequence:
            return ParseHex(text);
        case DbType::Date:
            return ParseDate(text);
        default:
            break;
    }
    // Types without a case above are read as references. Only the form of the id is checked, not
    // whether such an object exists.
    const auto id = ParseOid(text);
    if (!id) Refuse(text, "the id of an object of this database");
    return Reference{*id};
}

}  // namespace odb
