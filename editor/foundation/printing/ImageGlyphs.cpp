// The printed forms of the item images. Each painter gets a canvas whose origin is the glyph's centre.
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/printing/GlyphCanvas.h"
#include "editor/foundation/printing/Glyphs.h"

namespace {

using namespace glyph;

// An unfilled side is only outlined, so whatever was drawn beneath it stays visible, as with the
// right and front of kOpenFaces.
struct CubeFaces {
    Fill top;
    Fill right;
    Fill front;
};
constexpr CubeFaces kRedFaces{kDarkRed, kLightRed, kRed};
constexpr CubeFaces kYellowFaces{kYellow, kOlive, kYellow};
constexpr CubeFaces kGreyFaces{kLightGrey, kPaleGrey, kLightGrey};
constexpr CubeFaces kOpenFaces{kLightGrey, kUnfilled, kUnfilled};

// The origin is the top left corner of a square of front + depth units. With the defaults that is
// 8 + 3 = 11: the front covers (0, 3) to (8, 11), and the other two sides slant back to (11, 0).
void Cube(const Canvas& canvas, const CubeFaces& faces, double front = 8, double depth = 3) {
    const double size = front + depth;
    canvas.Shape({{0, depth}, {front, depth}, {size, 0}, {depth, 0}}, faces.top);
    canvas.Shape({{front, depth}, {front, size}, {size, front}, {size, 0}}, faces.right);
    canvas.Box({0, depth}, {front, size}, faces.front);
}

void SmallCube(const Canvas& canvas, const CubeFaces& faces) {
    Cube(canvas, faces, 5, 2);
}

// Small cubes are 5 + 2 = 7 units square. With the first at (0, 0), the second starts at (4, 3)
// and the third at (-1, 7), so each overlaps the one before and, being drawn later, covers part of
// it.
void ThreeCubes(const Canvas& first, const CubeFaces& outer) {
    const Canvas second = first.MovedBy({4, 3});
    SmallCube(first, outer);
    SmallCube(second, kRedFaces);
    SmallCube(second.MovedBy({-5, 4}), outer);
}

void Squares(const Canvas& canvas) {
    constexpr COLORREF kRows[3][3] = {{kTeal, kGreen, kNavy}, {kNavy, kGreen, kPurple}, {kGreen, kTeal, kNavy}};
    // Squares of 3 units at steps of 4 leave gaps of 1 and reach from -5 to 6 both ways. The
    // factor is 4.0 because a Point's braces reject an int that isn't a constant.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            canvas.MovedBy({-5, -5}).MovedBy({4.0 * column, 4.0 * row}).Block({0, 0}, {3, 3}, kRows[row][column]);
    }
}

void Hierarchy(const Canvas& canvas) {
    const Canvas tree = canvas.Around(9, 11);
    // The lines come before the boxes, which then cover their ends. 5.5 is the middle of the upper
    // box, and 2 and 9 are the middles of the lower ones.
    tree.Lines({{5.5, 3}, {5.5, 5}});
    tree.Lines({{2, 7}, {2, 5}, {9, 5}, {9, 7}});
    tree.Box({3, 0}, {8, 3}, kLightRed);
    tree.Box({0, 7}, {4, 10}, kDarkRed);
    tree.Box({7, 7}, {11, 10}, kDarkRed);
}

void ClosedFolder(const Canvas& canvas) {
    const Canvas folder = canvas.MovedBy({-4, -5});
    folder.Shape({{0, 2}, {0, 11}, {11, 11}, {11, 2}, {7, 2}, {5, 0}, {2, 0}}, kFolderYellow, Thick(kGrey));
    folder.Lines({{1, 10}, {1, 3}, {10, 3}}, Thick(kWhite));
    folder.Lines({{0.5, 11.5}, {11.5, 11.5}, {11.5, 2.5}});
}

void OpenFolder(const Canvas& canvas) {
    ClosedFolder(canvas);
    // This has to match the offset in ClosedFolder, because the flap shares the folder's bottom
    // edge from (0, 11) to (11, 11). Its top edge is shifted 3 units left, so it seems to lean
    // open.
    const Canvas flap = canvas.MovedBy({-4, -5});
    flap.Shape({{-3, 5}, {0, 11}, {11, 11}, {8, 5}}, kFolderYellow, Thick(kGrey));
    flap.Lines({{0.5, 10}, {-1.5, 6}, {7.5, 6}}, Thick(kWhite));
    flap.Lines({{8.5, 5}, {11.5, 11}});
}

void Superclasses(const Canvas& canvas) {
    const Canvas cube = canvas.Around(5, 3);
    cube.Lines({{3.5, 0}, {3.5, -1.5}});
    cube.Lines({{-1, -3}, {-1, -1.5}, {8, -1.5}, {8, -3}});
    cube.Box({-3, -6}, {1, -3}, kYellow);
    cube.Box({6, -6}, {10, -3}, kYellow);
    SmallCube(cube, kYellowFaces);
}

void FramedPicture(const Canvas& canvas) {
    const Canvas frame = canvas.Around(9, 5);
    // The ends at y = 1 lie inside the frame and vanish when it is painted over them. The three
    // blocks are nested, each a unit further in, so they have to go from the outside in.
    frame.Lines({{1, 1}, {5.5, -3.5}, {10, 1}}, Thick(kGrey));
    frame.Disc({5, -4}, {6, -3}, kBlack);
    frame.Block({0, 0}, {11, 8}, kDarkRed);
    frame.Block({1, 1}, {10, 7}, kLightYellow);
    frame.Block({2, 2}, {9, 6}, kLightCyan);
    frame.Shape({{2, 6}, {2, 5}, {3, 4}, {4, 3.5}, {5, 4}, {6, 5}, {7, 4.5}, {7.5, 4}, {8, 4}, {9, 5}, {9, 6}}, kGreen,
                Thin(kGreen));
}

// 13 by 11 units.
void FilmCamera(const Canvas& camera) {
    // The origin is the top left corner here, not the centre, so callers shift the canvas first.
    camera.Disc({0, 0}, {4.5, 4.5}, kBlack, Thick(kGrey));
    camera.Disc({4.5, 0}, {9, 4.5}, kBlack, Thick(kGrey));
    camera.Shape({{9, 6.5}, {10.5, 6.5}, {12, 5}, {13, 5}, {13, 10.5}, {12, 10.5}, {10.5, 9}, {9, 9}}, kLightGrey);
    camera.Box({0, 4.5}, {9, 11}, kLightGrey);
    camera.Lines({{1, 10}, {1, 5.5}, {8, 5.5}}, {kWhite, 4});
    camera.Disc({3, 6.5}, {6, 9.5}, kRed);
}

void Loudspeaker(const Canvas& canvas) {
    const Canvas box = canvas.WholeBox();
    box.Shape({{1, 6}, {3.5, 6}, {7.5, 2}, {7.5, 14}, {3.5, 10}, {1, 10}}, kLightGrey);
    box.Disc({6, 2}, {10, 14}, kSilver);
    box.Disc({7, 4}, {9.5, 12}, kGrey, Thin(kLightGrey));
    box.Disc({7.5, 6.5}, {9.5, 9.5}, kBlack, Thin(kWhite));
    // The waves share the cone's axis at y = 8, the middle of the box: 4.5 + 11.5, 3 + 13 and 1 +
    // 15 all make 16. Their right edges move out by 1.5 units each time.
    box.Wave({6, 4.5}, {12.5, 11.5}, Thick(kOlive));
    box.Wave({5, 3}, {14, 13}, Thick(kYellow));
    box.Wave({4, 1}, {15.5, 15}, Thick(kOlive));
}

void SmallCamera(const Canvas& canvas) {
    const Canvas camera = canvas.Around(11, 7);
    camera.Disc({0, 0}, {3, 3}, kBlack);
    camera.Disc({5, 0}, {8, 3}, kBlack);
    camera.Block({0, 3}, {8, 7}, kBlack);
    camera.Block({8, 4.5}, {10, 5.5}, kBlack);
    camera.Block({10, 3.5}, {11, 6.5}, kBlack);
}

void Document(const Canvas& canvas) {
    const Canvas page = canvas.Around(11, 15);
    page.Lines({{0, 15}, {0, 0}, {8, 0}, {11, 3}}, Thick(kGrey));
    page.Lines({{8, 0}, {8, 3}, {11, 3}}, Thick(kLightGrey));
    page.Lines({{11, 3}, {11, 15}, {0, 15}});
    for (const double y : {4, 7, 10, 13}) page.Lines({{2, y}, {9, y}});
}

void CubeWithCamera(const Canvas& canvas) {
    // Together the two fill a square of 15 units. The 11 unit cube takes its top left; the camera,
    // 13 by 11, starts at (-5.5, -3.5) and so ends at (7.5, 7.5).
    Cube(canvas.Around(15, 15), kYellowFaces);
    FilmCamera(canvas.MovedBy({-5.5, -3.5}));
}

void TrueAndFalse(const Canvas& canvas) {
    const Canvas box = canvas.WholeBox();
    box.Shape({{1, 1}, {9, 1}, {9, 3}, {6, 3}, {6, 10}, {4, 10}, {4, 3}, {1, 3}}, kBlue, Thin(kBlue));
    box.Shape({{9, 6}, {15, 6}, {15, 8}, {11, 8}, {11, 10}, {14, 10}, {14, 12}, {11, 12}, {11, 15}, {9, 15}}, kRed,
              Thin(kRed));
}

// The origin is the window's top left corner. The outline omits the top edge, because the title
// bar is painted there last.
void Window(const Canvas& window, Point size, double titleHeight) {
    window.Block({0, titleHeight}, size, kWhite);
    window.Lines({{0, titleHeight}, {0, size.y}, size, {size.x, titleHeight}});
    window.Block({0, 0}, {size.x, titleHeight}, kNavy);
}

void ThreeWindows(const Canvas& canvas) {
    // A double, since a Point's braces reject an int that isn't a constant. Each window is painted
    // over the one before, 2 units further left and 3 higher, so the last one is in front.
    for (const double step : {0, 1, 2}) Window(canvas.Around(5, 1).MovedBy({-2 * step, -3 * step}), {8, 6}, 1);
}

void OneWindow(const Canvas& canvas) {
    const Canvas window = canvas.MovedBy({-7, 0}).Around(0, 13);
    Window(window, {12, 12}, 2);
    window.Block({0.5, 0.5}, {1.5, 1.5}, kLightGrey);
    window.Block({10.5, 0.5}, {11.5, 1.5}, kLightGrey);
}

void WidgetButton(const Canvas& canvas) {
    const Canvas button = canvas.Around(14, 12);
    // Light top and left edges against dark bottom and right ones make the button look raised. The
    // face then covers all but a rim of one unit, and the outline comes after the fills so that
    // none hides it.
    button.Shape({{0, 0}, {14, 0}, {13, 1}, {1, 11}, {0, 12}}, kWhite, Thin(kLightGrey));
    button.Shape({{14, 0}, {14, 12}, {0, 12}, {1, 11}, {13, 1}}, kDarkGrey, Thin(kBlack));
    button.Block({1, 1}, {13, 11}, kLightGrey);
    button.Box({0, 0}, {14, 12}, kUnfilled, Thin(kBlack));
    for (const double left : {2.0, 6.0}) {
        button.MovedBy({left, 3}).Shape({{0, 0}, {2, 0}, {3, 3.5}, {4.5, 0}, {6, 0}, {3, 6.5}}, kBlue, Thin(kBlue));
    }
}

// Heights and baselines are fractions of the line height: with a line of 80 units, the "c" is 70
// high and its baseline lies 16 below the glyph's centre.
const struct {
    int image;
    Letter letter;
} kLetters[] = {
    {ItemImage::String, {"t", kBlue, FW_BOLD, 1, 0.3}},
    {ItemImage::Unknown, {"?", kPurple, FW_BOLD, 1, 0.3}},
    {ItemImage::Character, {"c", std::nullopt, FW_BOLD, 7.0 / 8, 0.2}},
    {ItemImage::Integer, {"#", kMagenta, FW_NORMAL, 7.0 / 8, 0.3}},
    // A pi sign. Asking for the symbol character set would give whichever symbol font the system prefers.
    {ItemImage::Real, {"\xF0", kDarkGreen, FW_BOLD, 1, 0.2, DT_CENTER, GREEK_CHARSET}},
    // Narrowed to fit the box.
    {ItemImage::Collection, {"{x}", kBlack, FW_NORMAL, 1, 0.1, DT_RIGHT, ANSI_CHARSET, 0.27}},
    {ItemImage::Decimal, {"$", kGreen, FW_BOLD, 7.0 / 8, 0.2}},
};

// The lambdas must not capture anything, or they would not convert to function pointers. They
// place drawings that start at a top left corner; the functions named directly shift the canvas
// themselves.
const struct {
    int image;
    void (*paint)(const Canvas&);
} kPainters[] = {
    {ItemImage::Instance, [](const Canvas& c) { Cube(c.Around(9, 11), kRedFaces); }},
    {ItemImage::ByteSequence, Squares},
    {ItemImage::Class, [](const Canvas& c) { Cube(c.Around(11, 11), kYellowFaces); }},
    {ItemImage::Method, Hierarchy},
    {ItemImage::Folder, ClosedFolder},
    {ItemImage::OpenFolder, OpenFolder},
    {ItemImage::Empty,
     [](const Canvas& c) {
         c.Around(3, 5).Disc({0, 0}, {6, 6}, kRed, Thin(kRed));
     }},
    {ItemImage::Superclass, Superclasses},
    {ItemImage::Picture, FramedPicture},
    {ItemImage::Video, [](const Canvas& c) { FilmCamera(c.Around(13, 11)); }},
    {ItemImage::Audio, Loudspeaker},
    {ItemImage::OleObject, SmallCamera},
    {ItemImage::Text, Document},
    {ItemImage::MultimediaClass, CubeWithCamera},
    {ItemImage::Boolean, TrueAndFalse},
    {ItemImage::Application, ThreeWindows},
    {ItemImage::Scene, OneWindow},
    {ItemImage::SceneObject, [](const Canvas& c) { Cube(c.Around(11, 11), kOpenFaces); }},
    {ItemImage::InstanceSet, [](const Canvas& c) { ThreeCubes(c.Around(11, 15), kRedFaces); }},
    {ItemImage::Query, [](const Canvas& c) { ThreeCubes(c.Around(9, 15), kGreyFaces); }},
    {ItemImage::Widget, WidgetButton},
};

}  // namespace

// The first match wins and letters are searched first, so an image listed in both tables would be
// drawn as a letter.
void DrawImageGlyph(HDC dc, const PrintMetrics& metrics, POINT centre, int image) {
    const Canvas canvas(dc, metrics, centre);
    for (const auto& entry : kLetters) {
        if (entry.image == image) return canvas.Write(entry.letter);
    }
    for (const auto& entry : kPainters) {
        if (entry.image == image) return entry.paint(canvas);
    }
    DrawDefaultGlyph(dc, metrics, centre);
}

void DrawDefaultGlyph(HDC dc, const PrintMetrics& metrics, POINT centre) {
    const int left = centre.x - metrics.GlyphWidth() / 2;
    const int top = centre.y - metrics.LineHeight() / 2;
    // Adding the full width keeps an odd size exact: 45 units around x = 100 run from 78 to 123,
    // where adding half of 45 to the centre would lose one.
    const int right = left + metrics.GlyphWidth();
    const int bottom = top + metrics.LineHeight();
    // Polyline doesn't close a figure, so the first corner is repeated as the fifth point.
    const POINT outline[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    Polyline(dc, outline, static_cast<int>(std::size(outline)));
}
