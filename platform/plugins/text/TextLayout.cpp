#include "platform/plugins/text/TextLayout.h"

#include <algorithm>

namespace {

// Measuring is limited to this many bytes at a time, so that a long text does not take quadratic time.
constexpr size_t kLongestLine = 1024;

size_t CharacterLength(std::string_view text) {
    return IsDBCSLeadByte(text.front()) && text.size() > 1 ? 2 : 1;
}

// The length of the first line of a paragraph that is not empty; at least one character.
size_t FirstLineLength(HDC dc, std::string_view paragraph, int width) {
    int fitting = 0;
    SIZE extent;
    GetTextExtentExPointA(dc, paragraph.data(), std::min(paragraph.size(), kLongestLine), width, &fitting, nullptr,
                          &extent);
    if (fitting >= std::ssize(paragraph)) return paragraph.size();
    const size_t blank = paragraph.rfind(' ', fitting);
    if (blank != std::string_view::npos && blank > 0) return blank;
    return std::max<size_t>(fitting, CharacterLength(paragraph));
}

void AppendParagraph(std::vector<TextLine>& lines, HDC dc, std::string_view paragraph, int width) {
    if (paragraph.empty()) lines.push_back({});
    while (!paragraph.empty()) {
        const size_t length = FirstLineLength(dc, paragraph, width);
        SIZE extent = {};
        GetTextExtentPoint32A(dc, paragraph.data(), length, &extent);
        lines.push_back({std::string(paragraph.substr(0, length)), static_cast<int>(extent.cx)});
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    }
}

}  // namespace

std::vector<TextLine> BreakIntoLines(HDC dc, std::string_view text, int width) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        AppendParagraph(lines, dc, text.substr(0, end), width);
        text.remove_prefix(end);
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}
