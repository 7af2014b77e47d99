// The item images of trees and lists, drawn with pens and brushes so that they print sharply.
#pragma once

#include "editor/foundation/printing/PrintMetrics.h"

// An index without a glyph of its own draws the default one.
void DrawStateGlyph(HDC dc, const PrintMetrics& metrics, POINT centre, int stateImage);
void DrawImageGlyph(HDC dc, const PrintMetrics& metrics, POINT centre, int image);

// The outline of the glyph's box, in the pen that is selected.
void DrawDefaultGlyph(HDC dc, const PrintMetrics& metrics, POINT centre);
