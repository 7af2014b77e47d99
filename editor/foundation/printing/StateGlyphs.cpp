// The printed forms of the state images. Coordinates are grid units from the glyph's centre.
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/printing/GlyphCanvas.h"
#include "editor/foundation/printing/Glyphs.h"

namespace {

using namespace glyph;

// DrawStateGlyph can put three marks on one canvas, and this one is shifted to keep its place
// beside the others. The outline is symmetrical about x = 2.5: the stem runs from 2 to 3, the
// barbs reach 0 and 5, and the tip is at (2.5, 8).
void DownArrow(const Canvas& canvas) {
    canvas.MovedBy({3, 0}).Around(0, 9).Shape({{2, 0}, {3, 0}, {3, 5}, {5, 5}, {2.5, 8}, {0, 5}, {2, 5}}, kBlue,
                                              Thin(kBlue));
}

void ExclamationMark(const Canvas& canvas) {
    canvas.Write({"!", kRed, FW_BOLD, 4.0 / 5, 3.0 / 16}, -7, 8);
}

void Padlock(const Canvas& canvas) {
    const Canvas body = canvas.Around(15, 3);
    const Canvas shackle = body.Around(0, 7);
    // The order makes the hoop. The grey disc and legs come first, then the same form in white,
    // inset by half a unit, which leaves legs from 1 to 1.5 and from 3.5 to 4. With white first,
    // the grey would fill the hole.
    shackle.Disc({1, 0}, {4, 4}, kGrey);
    shackle.Block({1, 2}, {4, 4}, kGrey);
    shackle.Disc({1.5, 0.5}, {3.5, 3.5}, kWhite);
    shackle.Block({1.5, 2}, {3.5, 4}, kWhite);
    for (const double x : {1.0, 1.5, 3.5, 4.0}) shackle.Lines({{x, 2}, {x, 4}});
    body.Box({0, 0}, {5, 5}, kGrey);
}

void RightArrow(const Canvas& canvas, COLORREF color, COLORREF highlight, COLORREF shadow) {
    const Canvas arrow = canvas.Around(13, 11);
    arrow.Box({0, 3}, {9.5, 7}, color, Thick(color));
    // The head starts at x = 9 while the shaft runs on to 9.5, so the two overlap and no gap shows
    // between them.
    arrow.Shape({{9, 0}, {14, 5}, {9, 10}}, color, Thick(color));
    arrow.Lines({{0, 3}, {0, 7}, {9, 7}}, Thick(shadow));
    arrow.Lines({{9, 10}, {14, 5}}, Thick(shadow));
    arrow.Lines({{0, 3}, {9, 3}}, Thick(highlight));
}

}  // namespace

void DrawStateGlyph(HDC dc, const PrintMetrics& metrics, POINT centre, int stateImage) {
    const Canvas canvas(dc, metrics, centre);
    // Values in this range are sets of bits, so one image can draw several marks. Values outside
    // it, None included, are single codes for the switch.
    if (stateImage > StateImage::None && stateImage <= StateImage::Blank) {
        if (stateImage & StateImage::Mandatory) ExclamationMark(canvas);
        if (stateImage & StateImage::Locked) Padlock(canvas);
        if (stateImage & StateImage::Inherited) DownArrow(canvas);
        return;
    }
    switch (stateImage) {
        case StateImage::None:
            return canvas.Write({"(  )", kGrey, FW_LIGHT, 4.0 / 5, 0.2});
        case StateImage::Ready:
            return canvas.Around(9, 11).Disc({0, 0}, {11, 11}, kBrightGreen);
        case StateImage::BuildStateUnknown:
            return canvas.Write({"?", kLightOlive, FW_BOLD, 1, 0.3, DT_RIGHT}, -8, 7);
        case StateImage::Unbuilt:
            return canvas.Around(5, 7).Disc({0, 0}, {7, 7}, kRed);
        case StateImage::MandatoryMissing:
            return RightArrow(canvas, kRed, kLightGrey, kGrey);
        case StateImage::Unique:
            return RightArrow(canvas, kBlue, kGrey, kBlack);
        default:
            return DrawDefaultGlyph(dc, metrics, centre);
    }
}
