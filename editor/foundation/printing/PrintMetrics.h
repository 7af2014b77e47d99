// The measures of a printed page, in the units of its device.
#pragma once

#include <windows.h>

struct PrintMetrics {
    int pageWidth = 0;
    int pageHeight = 0;
    int dpiX = 0;
    int dpiY = 0;
    // Of the device's default font.
    int textHeight = 0;
    int characterWidth = 0;

    // A pen of width 0, which devices below 300 dots per inch get, draws one pixel.
    int ThinPen() const;
    int ThickPen() const { return 2 * ThinPen(); }

    int LineHeight() const { return textHeight * 3 / 2; }
    // A glyph's box is this wide and a line high, which is square on paper.
    int GlyphWidth() const { return WidthOf(LineHeight()); }
    // Glyphs are drawn on a grid of 16 by 16, like the images on the screen.
    int GridX(int units) const { return units * GlyphWidth() / kGridSize; }
    int GridY(int units) const { return units * LineHeight() / kGridSize; }
    SIZE HalfExpandBox() const { return {WidthOf(textHeight / 3), textHeight / 3}; }
    int IndentStep() const { return GridX(kGridSize + 3); }

    // None of these is below 1, however small the page.
    int LinesPerPage() const;
    int DefinitionLinesPerPage() const;
    int CharactersPerFirstLine() const;
    int CharactersPerFurtherLine() const;

    static constexpr int kGridSize = 16;

private:
    int WidthOf(int height) const { return dpiX * height / dpiY; }
    int BodyHeight() const { return pageHeight - dpiY * 3 / 2; }
};

PrintMetrics ComputePrintMetrics(HDC dc);
