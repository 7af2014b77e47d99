// Small files that claim large pictures, beside ordinary pictures of the same size: the time that a decode takes, and
// the memory that it touches at its height, against its result.
#include <gtest/gtest.h>

#include "bench/Figure.h"
#include "platform/pictures/AnyPicDecoder.h"
#include "tests/engine/TestStage.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/pictures/LargePictures.h"
#include "tests/support/PeakMemory.h"

namespace {

using namespace std::string_literals;
using test::jpeg::Band;

using bench::kMegabyte;

constexpr int kSide = 8192;

struct Cost {
    double milliseconds;
    double megabytes;
};

// Whether it is read or refused, as long as it is the same each time.
Cost CostOf(const std::string& file) {
    double megabytes = 0;
    const double milliseconds = bench::Milliseconds([&] {
        megabytes = test::PeakGrowth([&] {
                        CWinBmp bitmap;
                        CAnyPicDecoder::MakeBmp(file.data(), file.size(), &bitmap);
                    }) /
                    kMegabyte;
    });
    return {milliseconds, megabytes};
}

double ResultMegabytes() {
    return bench::DecodedMegabytes(kSide, kSide);
}

std::string Kilobytes(const std::string& file) {
    return std::to_string((file.size() + 1023) / 1024) + " KB";
}

// One byte a pixel, uncompressed, as most writers store a picture of 256 colours.
std::string OrdinaryBitmap() {
    std::string table;
    for (int index = 0; index < 256; ++index) table += test::Dwords({RGB(index, index, index)});
    return test::BitmapFile(test::InfoHeader(kSide, kSide, 8, BI_RGB) + table,
                            std::string(size_t{kSide} * kSide, '\x80'));
}

// The time against the floor's, then the memory against the result's size.
// The page decodes the picture at its first paint, and keeps it as a bitmap of the screen's kind.
Cost PageCostOf(const std::string& name, const std::string& file) {
    const std::string path = test::WriteTempFile(name, file);
    test::Stage stage;
    stage.AddBackground();
    stage.Add(plugin::kPicture, "Picture", {0, 0, 320, 240}).SetContentFile(prop::kContentId, path);
    double megabytes = 0;
    const double milliseconds =
        bench::Milliseconds([&] { megabytes = test::PeakGrowth([&] { stage.Page().Draw(); }) / kMegabyte; });
    return {milliseconds, megabytes};
}

// The time against the floor's, then the memory against the picture's size.
void ReportBoth(const std::string& figure, const Cost& cost, const Cost& floor, double timeLimit,
                double memoryLimit = 1.5) {
    bench::Report(figure, cost.milliseconds, floor.milliseconds, timeLimit);
    bench::Report("  the same: peak memory, against the picture", cost.megabytes, ResultMegabytes(), memoryLimit, "MB");
}

TEST(Pictures, ProgressiveJpegScansCostAboutAnOrdinaryProgression) {
    const Cost usual = CostOf(test::jpeg::Progressive(kSide, kSide, test::jpeg::kUsualProgression));
    bench::Report("Decode an 8192x8192 progressive JPEG, 6 scans: peak memory", usual.megabytes, ResultMegabytes(), 1.5,
                  "MB");

    std::vector<Band> repeated = {{0, 0, 0, 0}};
    repeated.insert(repeated.end(), 300, {1, 63, 0, 0});
    const std::string repeatedFile = test::jpeg::Progressive(kSide, kSide, repeated);
    ReportBoth("Refuse one of 300 alike scans (" + Kilobytes(repeatedFile) + "), against 6 usual", CostOf(repeatedFile),
               usual, 1);

    // The most that is read: each block is walked as often as the limit allows.
    constexpr int kFirstBit = 9;
    std::vector<Band> deepest = {{0, 0, 0, 1}, {1, 63, 0, kFirstBit}};
    for (int bit = kFirstBit; bit > 0; --bit) deepest.push_back({1, 63, bit, bit - 1});
    deepest.push_back({0, 0, 1, 0});
    const std::string deepestFile = test::jpeg::Progressive(kSide, kSide, deepest);
    ReportBoth("Read 12 scans, one bit each (" + Kilobytes(deepestFile) + "), against 6 usual", CostOf(deepestFile),
               usual, 2.5);
}

TEST(Pictures, AnimatedGifCostsAboutItsFirstFrame) {
    const Cost single = CostOf(test::gif::SolidFrames(kSide, kSide, 1));
    const std::string animated = test::gif::SolidFrames(kSide, kSide, 30);
    ReportBoth("Decode a GIF of 30 frames 8192x8192 (" + Kilobytes(animated) + "), against 1 frame", CostOf(animated),
               single, 1.5);
}

TEST(Pictures, SmallFilesOfLargePicturesCostAboutTheirResult) {
    const Cost ordinary = CostOf(OrdinaryBitmap());
    bench::Report("Decode an 8192x8192 bitmap of 8 bits: peak memory", ordinary.megabytes, ResultMegabytes(), 1.5,
                  "MB");

    const std::string runs = test::BitmapFile(
        test::InfoHeader(kSide, kSide, 8, BI_RLE8, 2, 2) + test::Dwords({0x000000, 0xFFFFFF}), "\0\1"s);
    ReportBoth("Decode an RLE8 bitmap that ends at once (" + std::to_string(runs.size()) + " B), against 8 bits",
               CostOf(runs), ordinary, 1.5);
    // The page holds the decoded picture and the screen's copy of it, of four bytes a pixel, together for a while.
    ReportBoth("Show it on a page, against the bitmap of 8 bits", PageCostOf("runs.bmp", runs),
               PageCostOf("ordinary.bmp", OrdinaryBitmap()), 1.5, 2.5);

    const std::string baseline = test::jpeg::Baseline(kSide, kSide);
    ReportBoth("Decode a baseline JPEG (" + Kilobytes(baseline) + "), against a bitmap of 8 bits", CostOf(baseline),
               ordinary, 3);

    // stb_image unpacks the runs a pixel at a time, and holds the whole picture, three bytes a pixel here, while the
    // result is made from it.
    const std::string targa = test::targa::Solid(kSide, kSide, "\x10\x80\xF0");
    ReportBoth("Decode a run-length Targa of one colour (" + Kilobytes(targa) + "), against a bitmap of 8 bits",
               CostOf(targa), ordinary, 4, 2.5);

    // A clear code, one pixel's byte and the end code, of nine bits each: far fewer rows than the strip should hold.
    using namespace test::tiff;
    const std::string lzw = File({{kImageWidth, kShort, {kSide}},
                                  {kImageLength, kShort, {kSide}},
                                  {kBitsPerSample, kShort, {8, 8, 8}},
                                  {kCompression, kShort, {5}},
                                  {kPhotometricInterpretation, kShort, {kRgb}},
                                  {kStripOffsets, kLong, {0}, /*inPixels=*/true},
                                  {kSamplesPerPixel, kShort, {3}},
                                  {kRowsPerStrip, kShort, {kSide}},
                                  {kStripByteCounts, kLong, {4}}},
                                 "\x80\x00\x20\x20"s);
    ReportBoth("Refuse a one-strip LZW TIFF (" + std::to_string(lzw.size()) + " B), against a bitmap of 8 bits",
               CostOf(lzw), ordinary, 1.5);
}

}  // namespace
