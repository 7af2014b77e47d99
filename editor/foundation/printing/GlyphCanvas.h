// The shapes and letters that printed glyphs are made of.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "editor/foundation/printing/PrintMetrics.h"

namespace glyph {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kSilver = RGB(213, 213, 213);
constexpr COLORREF kPaleGrey = RGB(224, 224, 224);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kLightRed = RGB(255, 128, 128);
constexpr COLORREF kOlive = RGB(128, 128, 0);
constexpr COLORREF kLightOlive = RGB(192, 192, 0);
constexpr COLORREF kFolderYellow = RGB(224, 224, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kLightYellow = RGB(255, 255, 128);
constexpr COLORREF kDarkGreen = RGB(0, 64, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBrightGreen = RGB(0, 255, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kLightCyan = RGB(128, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kPurple = RGB(128, 0, 128);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct Pen {
    COLORREF color = kBlack;
    // In thin pens.
    int width = 2;
};
constexpr Pen Thin(COLORREF color) {
    return {color, 1};
}
constexpr Pen Thick(COLORREF color) {
    return {color, 2};
}

using Fill = std::optional<COLORREF>;
constexpr Fill kUnfilled;

// In grid units from the canvas's origin. Halves are the finest step.
struct Point {
    double x;
    double y;
};

// Its measures are fractions of the line height.
struct Letter {
    const char* text;
    Fill color;  // none for the text colour in use
    int weight;
    double height;
    double baselineBelowCentre;
    UINT alignment = DT_CENTER;
    BYTE characterSet = ANSI_CHARSET;
    double characterWidth = 0;  // 0 for the font's own
};

// Every call leaves the device context as it found it.
class Canvas {
public:
    Canvas(HDC dc, const PrintMetrics& metrics, POINT origin) : m_dc(dc), m_metrics(metrics), m_origin(origin) {}

    Canvas MovedBy(Point offset) const { return {m_dc, m_metrics, ToDevice(offset)}; }
    // Moved up and left by half of the given size, so that a shape of that size is centred.
    Canvas Around(int width, int height) const;
    // Moved from the centre of the glyph's box to its top left corner.
    Canvas WholeBox() const { return Around(PrintMetrics::kGridSize, PrintMetrics::kGridSize); }

    void Lines(std::initializer_list<Point> points, Pen pen = {}) const;
    void Shape(std::initializer_list<Point> points, Fill fill, Pen pen = {}) const;
    void Box(Point corner, Point opposite, Fill fill, Pen pen = {}) const;
    // A box without an outline of another colour.
    void Block(Point corner, Point opposite, COLORREF color) const { Box(corner, opposite, color, Thin(color)); }
    void Disc(Point corner, Point opposite, Fill fill, Pen pen = {}) const;
    // The right-hand quarter of the ellipse in that box.
    void Wave(Point corner, Point opposite, Pen pen) const;

    // Takes the origin as the glyph's centre. The letter stands between the two grid columns.
    void Write(const Letter& letter, double leftColumn = -8, double rightColumn = 8) const;

private:
    POINT ToDevice(Point point) const;
    RECT ToDevice(Point corner, Point opposite) const;
    std::vector<POINT> ToDevice(std::initializer_list<Point> points) const;

    HDC m_dc;
    const PrintMetrics& m_metrics;
    POINT m_origin;
};

}  // namespace glyph
