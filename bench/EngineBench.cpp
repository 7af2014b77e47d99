// Repainting, saving and loading large pages.
#include <gtest/gtest.h>

#include "bench/Figure.h"
#include "tests/engine/TestStage.h"

namespace {

// Fills a test stage with small texts or a picture and times drawing, saving and loading it.
// Repaints are held against the same drawing in plain GDI or against one decode of the picture.
// Files are held against a page with a tenth of the objects, which shows how the time grows. The
// same cell layout places the stage's texts and those of the GDI floor, so both draw alike.
constexpr int kColumns = 20;
constexpr int kRows = 50;
constexpr SIZE kCell{32, 9};
// A negative height asks for characters 8 units high, not counting internal leading.
constexpr LOGFONTA kFont{.lfHeight = -8, .lfFaceName = "Arial"};

// Fills rows from left to right: index 45 is column 5 of row 2, {160, 18, 192, 27}. After 1,000
// cells it starts over, so 10,000 texts lie ten deep.
RECT Cell(int index) {
    const int x = index % kColumns * kCell.cx;
    const int y = index / kColumns % kRows * kCell.cy;
    return {x, y, x + kCell.cx, y + kCell.cy};
}

void AddTexts(test::Stage& stage, int count) {
    stage.AddBackground();
    for (int i = 0; i < count; ++i) {
        KFObject& text = stage.Add(plugin::kText, "Text" + std::to_string(i), Cell(i));
        text.SetText(prop::kText, std::to_string(i));
        text.SetFont(prop::kTextFont, kFont);
    }
}

struct FileTimes {
    double save;
    double load;
};

// Each run saves or loads as many objects as the largest page has, so that small pages are timed as steadily.
FileTimes TimePageFile(int objects) {
    constexpr int kRuns = 7;
    constexpr int kLargestPage = 10000;
    // 100 objects give 100 repeats and 10,000 give one. The count must be from 1 to 10,000, or a
    // division by zero follows here or in the timing.
    const int repeats = kLargestPage / objects;
    test::Stage stage;
    AddTexts(stage, objects);
    const std::string page = test::TempPath("Page.SDT");
    // Braces evaluate from left to right, so the saves have written the file before the loads read
    // it.
    return {bench::MillisecondsEach([&] { EXPECT_TRUE(stage.Save(page)); }, repeats, kRuns),
            bench::MillisecondsEach([&] { EXPECT_TRUE(stage.Load(page)); }, repeats, kRuns)};
}

}  // namespace

TEST(Engine, RepaintsAThousandTexts) {
    constexpr int kTexts = kColumns * kRows;
    constexpr int kRuns = 50;
    test::Stage stage;
    AddTexts(stage, kTexts);

    const win::ClientDC dc(stage.Window());
    const win::UniqueFont font(CreateFontIndirectA(&kFont));
    // Made to match the window, not the memory DC, which starts with a monochrome bitmap and would
    // yield another.
    const win::UniqueBitmap bitmap(CreateCompatibleBitmap(dc, test::Stage::kArea.right, test::Stage::kArea.bottom));
    const win::UniqueDC memory(CreateCompatibleDC(dc));
    // Declared after the font and the bitmap, so these selections are destroyed before the objects
    // they refer to.
    const win::Selected selectedFont(memory.Get(), font.Get());
    const win::Selected selectedBitmap(memory.Get(), bitmap.Get());
    SetBkMode(memory.Get(), TRANSPARENT);
    // Draws off screen and copies the result to the window once, with one TextOutA for each text.
    const auto plainGdi = [&] {
        FillRect(memory.Get(), &test::Stage::kArea, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        for (int i = 0; i < kTexts; ++i) {
            const std::string text = std::to_string(i);
            TextOutA(memory.Get(), Cell(i).left, Cell(i).top, text.data(), text.size());
        }
        BitBlt(dc, 0, 0, test::Stage::kArea.right, test::Stage::kArea.bottom, memory.Get(), 0, 0, SRCCOPY);
    };
    bench::Report("Repaint 1,000 texts, against plain GDI", bench::Milliseconds([&] { stage.Page().Draw(); }, kRuns),
                  bench::Milliseconds(plainGdi, kRuns), 3);
}

// A repaint that decoded the picture would take longer than decoding it. It is shown at its own size, so that
// stretching it does not outweigh the decoding.
TEST(Engine, DecodesAPictureOnceAndNotAtEachPaint) {
    constexpr int kRuns = 50;
    const std::string file = test::SourcePath("docs/samples/glacier.jpg");
    test::Stage stage;
    stage.AddBackground();
    stage.Add(plugin::kPicture, "Picture", {20, 20, 320, 245}).SetContentFile(prop::kContentId, file);
    // This first paint keeps the initial decode out of the timed repaints.
    stage.Page().Draw();

    plugin::FileRequest request{file.c_str()};
    const auto decode = [&] {
        plugin::PictureAnswer answer;
        ContentPluginEntry(plugin::kFileContent, plugin::content_code::kLoadPicture, &request, &answer);
        // A failed decode could return quickly and pass for a very low floor, so the program stops
        // instead.
        if (!answer.bitmap) test::Abort("The picture could not be decoded");
        // The bitmap belongs to the caller here. Deleting it in each run keeps 50 decodes from
        // piling up.
        DeleteObject(answer.bitmap);
    };
    bench::Report("Repaint a JPEG picture, against decoding it",
                  bench::Milliseconds([&] { stage.Page().Draw(); }, kRuns), bench::Milliseconds(decode, kRuns), 1);
}

TEST(Engine, SavesAndLoadsInLinearTime) {
    const FileTimes hundred = TimePageFile(100);
    const FileTimes thousand = TimePageFile(1000);
    const FileTimes tenThousand = TimePageFile(10000);
    // Ten times the objects should take about ten times as long. The limit of 12 leaves some room,
    // while quadratic growth would come near 100.
    bench::Report("Save 1,000 objects, against 100", thousand.save, hundred.save, 12);
    bench::Report("Save 10,000 objects, against 1,000", tenThousand.save, thousand.save, 12);
    bench::Report("Load 1,000 objects, against 100", thousand.load, hundred.load, 12);
    bench::Report("Load 10,000 objects, against 1,000", tenThousand.load, thousand.load, 12);
}
