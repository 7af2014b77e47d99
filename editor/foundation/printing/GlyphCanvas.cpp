/*
 * Draws the parts of a glyph on a device context, in grid units relative to an origin. The drawing
 * methods convert their points through ToDevice, which resolves half units, and scale pens by the
 * thin pen of the metrics. Write places text by its baseline instead, with sizes taken from the
 * line height.
 */
#include "editor/foundation/printing/GlyphCanvas.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/printing/PenAndBrush.h"

namespace glyph {
namespace {

int Whole(double units) {
    return static_cast<int>(units);
}

// The half unit that is left over: -1, 0 or 1.
int Half(double units) {
    // 1.5 gives 3 % 2 = 1, -1.5 gives -1, and 2.0 gives 0.
    return Whole(2 * units) % 2;
}

win::UniqueFont MakeFont(const Letter& letter, int lineHeight) {
    return win::UniqueFont(CreateFont(Whole(letter.height * lineHeight), Whole(letter.characterWidth * lineHeight), 0,
                                      0, letter.weight, FALSE, FALSE, FALSE, letter.characterSet, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN,
                                      LoadText(IDS_GLYPH_FONT_FACE)));
}

}  // namespace

// The half is taken from the size of one unit: if GridX(1) is 9, x = 1.5 lies 9 + 9 / 2 = 13 right
// of the origin. Finer fractions are dropped, so 1.75 lands there too.
POINT Canvas::ToDevice(Point point) const {
    return {m_origin.x + m_metrics.GridX(Whole(point.x)) + m_metrics.GridX(Half(point.x)) / 2,
            m_origin.y + m_metrics.GridY(Whole(point.y)) + m_metrics.GridY(Half(point.y)) / 2};
}

RECT Canvas::ToDevice(Point corner, Point opposite) const {
    const POINT topLeft = ToDevice(corner);
    const POINT bottomRight = ToDevice(opposite);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::vector<POINT> Canvas::ToDevice(std::initializer_list<Point> points) const {
    std::vector<POINT> result;
    for (const Point& point : points) result.push_back(ToDevice(point));
    return result;
}

// A canvas whose origin is the upper left corner of a width by height box centred on this origin.
Canvas Canvas::Around(int width, int height) const {
    return {m_dc, m_metrics, {m_origin.x - m_metrics.GridX(width) / 2, m_origin.y - m_metrics.GridY(height) / 2}};
}

void Canvas::Lines(std::initializer_list<Point> points, Pen pen) const {
    const PenAndBrush tools(m_dc, pen.color, pen.width * m_metrics.ThinPen());
    // The temporary vector lives until the end of the full expression, so data() stays valid
    // during the call.
    Polyline(m_dc, ToDevice(points).data(), static_cast<int>(points.size()));
}

void Canvas::Shape(std::initializer_list<Point> points, Fill fill, Pen pen) const {
    const PenAndBrush tools(m_dc, pen.color, pen.width * m_metrics.ThinPen(), fill);
    Polygon(m_dc, ToDevice(points).data(), static_cast<int>(points.size()));
}

void Canvas::Box(Point corner, Point opposite, Fill fill, Pen pen) const {
    // The corners go round the box in order; any other order would make the outline cross itself.
    Shape({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, fill, pen);
}

void Canvas::Disc(Point corner, Point opposite, Fill fill, Pen pen) const {
    const PenAndBrush tools(m_dc, pen.color, pen.width * m_metrics.ThinPen(), fill);
    const RECT box = ToDevice(corner, opposite);
    Ellipse(m_dc, box.left, box.top, box.right, box.bottom);
}

void Canvas::Wave(Point corner, Point opposite, Pen pen) const {
    const PenAndBrush tools(m_dc, pen.color, pen.width * m_metrics.ThinPen());
    const RECT box = ToDevice(corner, opposite);
    // Runs from the lower right corner's direction to the upper right one's. With the default
    // counterclockwise direction and `corner` at the upper left, that is the right-hand part of
    // the ellipse.
    Arc(m_dc, box.left, box.top, box.right, box.bottom, box.right, box.bottom, box.right, box.top);
}

void Canvas::Write(const Letter& letter, double leftColumn, double rightColumn) const {
    const int lineHeight = m_metrics.LineHeight();
    const win::UniqueFont letterFont = MakeFont(letter, lineHeight);
    // Declared after the font, so the DC is restored before the font is deleted; a font must not
    // be deleted while it is selected.
    const win::SavedDC saved(m_dc);
    SelectObject(m_dc, letterFont.Get());
    SetBkMode(m_dc, TRANSPARENT);
    if (letter.color) SetTextColor(m_dc, *letter.color);
    TEXTMETRIC font{};
    GetTextMetrics(m_dc, &font);

    const int baseline = m_origin.y + Whole(letter.baselineBelowCentre * lineHeight) + m_metrics.ThickPen();
    RECT box = ToDevice({leftColumn, 0}, {rightColumn, 0});
    // Text drawn from the top has its baseline tmAscent lower: for a baseline at 100 and an ascent
    // of 16 the box starts at 84. The bottom matters only for an alignment that is vertical, such
    // as DT_BOTTOM.
    box.top = baseline - font.tmAscent;
    box.bottom = m_origin.y + lineHeight / 2 - m_metrics.ThickPen();
    DrawText(m_dc, letter.text, -1, &box, DT_SINGLELINE | DT_NOCLIP | letter.alignment);
}

}  // namespace glyph
