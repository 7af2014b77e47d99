#include <gtest/gtest.h>

#include <numeric>

#include "editor/inspector/bytes/HexDump.h"

namespace {

const std::string kFullLine = "00 01 02 03 04 05 06 07-08 09 0A 0B 0C 0D 0E 0F ";

TEST(HexDump, LaysBytesOutInLinesOfSixteenAndReadsThemBack) {
    const std::pair<size_t, std::string> cases[] = {
        {0, ""}, {1, "00 "}, {8, "00 01 02 03 04 05 06 07"}, {16, kFullLine}, {20, kFullLine + "\r\n10 11 12 13 "}};
    for (const auto& [count, dump] : cases) {
        win::Bytes bytes(count);
        std::iota(bytes.begin(), bytes.end(), 0);
        EXPECT_EQ(FormatHexDump(bytes), dump);
        EXPECT_EQ(ParseHexBytes(dump), bytes) << dump;
    }
}

TEST(HexDump, ReadsLoneDigitsAsLowNibblesAndOtherCharactersAsZero) {
    const std::pair<const char*, const char*> cases[] = {{"A", "0A"},  {"0A 0B ", "0A0B"}, {"1 fE-\r\n2", "01FE02"},
                                                         {"G7", "07"}, {"00 00", "0000"},  {" \r\n", ""}};
    for (const auto& [dump, digits] : cases) EXPECT_EQ(ParseHexDump(dump), digits) << dump;
}

TEST(HexDump, DropsAFinalByteThatNoDigitBegan) {
    const std::pair<const char*, win::Bytes> cases[] = {
        {"0A G", {0x0A}},        {"0A ?", {0x0A}},       {"G", {}}, {"0A G0", {0x0A}}, {"0A 0", {0x0A, 0x00}},
        {"0A G5", {0x0A, 0x05}}, {"G 0A", {0x00, 0x0A}},
    };
    for (const auto& [dump, bytes] : cases) EXPECT_EQ(ParseHexBytes(dump), bytes) << dump;
}

// '[' marks the start of what was entered, and '|' the caret.
TEST(HexDump, GetsItsShapeBackAfterAnEdit) {
    const std::pair<std::string, std::string> cases[] = {
        {"01 [a|", "01 A|"},
        {"01 A[B|", "01 AB |"},
        {"01 [A|02 03 ", "01 A|0 20 3"},
        {"01 [|2 03 ", "01 |20 3"},
        {"01 [Hi 1|02 ", "01 48 69 20 31 |02 "},
        {"[aa-bb\r\ncc|", "AA BB CC |"},
        {kFullLine + "[1|", kFullLine + "\r\n1|"},
    };
    for (auto [text, expected] : cases) {
        const size_t start = text.find('[');
        const size_t caret = text.erase(start, 1).find('|');
        EditedDump restored = RestoreDumpLayout({text.erase(caret, 1), caret}, start);
        EXPECT_EQ(restored.text.insert(restored.caret, "|"), expected);
    }
}

}  // namespace
