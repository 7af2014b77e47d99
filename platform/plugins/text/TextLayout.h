// Breaks a text into the lines that fit a width. Done once, since it costs far more than drawing them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

struct TextLine {
    std::string text;
    int width;
};

// In the font that is selected. Lines end at line breaks and, where too long, after a word or else within one.
std::vector<TextLine> BreakIntoLines(HDC dc, std::string_view text, int width);
