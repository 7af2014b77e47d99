/*
 * Derives pen widths and page capacities from what a device context reports about its resolution,
 * page size and selected font.
 */
#include "editor/foundation/printing/PrintMetrics.h"

#include <algorithm>

namespace {

constexpr int kThinLinesPerInch = 300;

// Both limits matter: the inner one prevents a division by zero, and the outer one lets callers
// divide by the result and always advance.
int TimesItFits(int room, int size) {
    return std::max(1, room / std::max(1, size));
}

}  // namespace

int PrintMetrics::ThinPen() const {
    return dpiX / kThinLinesPerInch;
}

int PrintMetrics::LinesPerPage() const {
    return TimesItFits(BodyHeight(), LineHeight());
}

int PrintMetrics::DefinitionLinesPerPage() const {
    return TimesItFits(BodyHeight(), textHeight);
}

int PrintMetrics::CharactersPerFirstLine() const {
    return TimesItFits(pageWidth - dpiX, characterWidth);
}

int PrintMetrics::CharactersPerFurtherLine() const {
    return TimesItFits(pageWidth, characterWidth);
}

PrintMetrics ComputePrintMetrics(HDC dc) {
    TEXTMETRIC text{};
    GetTextMetrics(dc, &text);
    // The vertical resolution is kept at 1 or more because WidthOf divides by it.
    return {.pageWidth = GetDeviceCaps(dc, HORZRES),
            .pageHeight = GetDeviceCaps(dc, VERTRES),
            .dpiX = GetDeviceCaps(dc, LOGPIXELSX),
            .dpiY = std::max(1, GetDeviceCaps(dc, LOGPIXELSY)),
            .textHeight = text.tmHeight,
            .characterWidth = text.tmAveCharWidth};
}
