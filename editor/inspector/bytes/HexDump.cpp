#include "editor/inspector/bytes/HexDump.h"

#include <algorithm>

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr size_t kRadix = kDigits.size();
constexpr size_t kDigitsPerLine = 32;
constexpr std::string_view kLineEnd = "\r\n";

char UpperCase(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

BYTE ValueOfDigit(char character) {
    return IsHexDigit(character) ? static_cast<BYTE>(kDigits.find(UpperCase(character))) : 0;
}

std::string DigitsOfBytes(win::ByteView bytes) {
    std::string digits;
    for (const BYTE byte : bytes) digits += {kDigits[byte / kRadix], kDigits[byte % kRadix]};
    return digits;
}

std::string DigitsOfText(std::string_view text) {
    std::string digits;
    for (const char character : text) {
        if (IsHexDigit(character)) digits += UpperCase(character);
    }
    return digits;
}

// Every whole pair is followed by its separator, so that typing can go on at the end.
std::string LayOut(std::string_view digits) {
    std::string text;
    for (size_t count = 1; count <= digits.size(); ++count) {
        text += digits[count - 1];
        if (count % 2 != 0) continue;
        text += count % kDigitsPerLine == kDigitsPerLine / 2 ? '-' : ' ';
        if (count % kDigitsPerLine == 0) text += kLineEnd;
    }
    return text;
}

}  // namespace

bool IsHexDigit(char character) {
    return kDigits.find(UpperCase(character)) != std::string_view::npos;
}

bool IsDumpSeparator(char character) {
    return character == ' ' || character == '-' || character == '\r' || character == '\n';
}

std::string FormatHexDump(win::ByteView bytes) {
    std::string text = LayOut(DigitsOfBytes(bytes));
    if (text.ends_with('-')) text.pop_back();
    if (text.ends_with(kLineEnd)) text.resize(text.size() - kLineEnd.size());
    return text;
}

win::Bytes ParseHexBytes(std::string_view dump) {
    win::Bytes bytes;
    bool lastBeganWithZero = true;
    for (size_t at = 0; at < dump.size(); ++at) {
        if (IsDumpSeparator(dump[at])) continue;
        lastBeganWithZero = dump[at] == '0';
        const BYTE first = ValueOfDigit(dump[at++]);
        const bool isPair = at < dump.size() && IsHexDigit(dump[at]);
        bytes.push_back(isPair ? static_cast<BYTE>(first * kRadix + ValueOfDigit(dump[at])) : first);
    }
    // A stray character at the end was no byte that the author meant.
    if (!bytes.empty() && bytes.back() == 0 && !lastBeganWithZero) bytes.pop_back();
    return bytes;
}

std::string ParseHexDump(std::string_view dump) {
    return DigitsOfBytes(ParseHexBytes(dump));
}

EditedDump RestoreDumpLayout(const EditedDump& edited, size_t editStart) {
    const std::string_view text = edited.text;
    const size_t caret = std::min(edited.caret, text.size());
    const size_t start = std::min(editStart, caret);
    const std::string_view entered = text.substr(start, caret - start);
    const bool isDump = std::ranges::all_of(entered, [](char c) { return IsHexDigit(c) || IsDumpSeparator(c); });

    const std::string beforeCaret =
        DigitsOfText(text.substr(0, start)) + (isDump ? DigitsOfText(entered) : DigitsOfBytes(win::AsBytes(entered)));
    return {LayOut(beforeCaret + DigitsOfText(text.substr(caret))), LayOut(beforeCaret).size()};
}
