// Files of a few kilobytes that claim many pixels, many scans or many frames: each is read at about the cost of its
// result, or refused before the work is done.
#include <gtest/gtest.h>

#include <optional>

#include "platform/pictures/AnyPicDecoder.h"
#include "tests/pictures/LargePictures.h"
#include "tests/support/PeakMemory.h"

namespace {

using test::jpeg::Band;

constexpr size_t kMegabyte = 1 << 20;

bool Decode(const std::string& data, CWinBmp& bitmap) {
    return CAnyPicDecoder::MakeBmp(data.data(), data.size(), &bitmap);
}

// How much the decode raised the process's peak memory; nothing when the picture was refused.
std::optional<size_t> GrowthOfDecoding(const std::string& data, CWinBmp& bitmap) {
    bool decoded = false;
    const size_t growth = test::PeakGrowth([&] { decoded = Decode(data, bitmap); });
    return decoded ? std::optional(growth) : std::nullopt;
}

COLORREF FirstPixelOf(const CWinBmp& bitmap) {
    const BITMAPINFOHEADER& header = bitmap.GetBMI()->bmiHeader;
    const int stride = (header.biWidth * 3 + 3) / 4 * 4;
    const BYTE* pixel = reinterpret_cast<const BYTE*>(&header + 1) + stride * (header.biHeight - 1);
    return RGB(pixel[2], pixel[1], pixel[0]);
}

size_t ResultSize(int width, int height) {
    return size_t{(width * 3u + 3) / 4 * 4} * height;
}

TEST(PictureCost, ProgressiveJpegIsReadWhenEachScanCodesANewBandOrBit) {
    const struct {
        const char* progression;
        std::vector<Band> scans;
    } cases[] = {
        {"usual", test::jpeg::kUsualProgression},
        {"spectral selection only", {{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 9, 0, 0}, {10, 63, 0, 0}}},
        {"DC refined down to its last bit", {{0, 0, 0, 3}, {0, 0, 3, 2}, {0, 0, 2, 1}, {0, 0, 1, 0}, {1, 63, 0, 0}}},
    };
    for (const auto& c : cases) {
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(test::jpeg::Progressive(64, 48, c.scans), bitmap)) << c.progression;
        EXPECT_EQ(std::pair(bitmap.GetWidth(), bitmap.GetHeight()), std::pair(64, 48)) << c.progression;
        EXPECT_EQ(FirstPixelOf(bitmap), RGB(128, 128, 128)) << c.progression;
    }
}

TEST(PictureCost, ProgressiveJpegThatCodesABandAndBitAgainIsRefused) {
    const struct {
        const char* progression;
        std::vector<Band> scans;
    } cases[] = {
        {"the same AC scan twice", {{0, 0, 0, 0}, {1, 63, 0, 0}, {1, 63, 0, 0}}},
        {"an AC scan over part of an earlier one", {{0, 0, 0, 0}, {1, 63, 0, 0}, {5, 9, 0, 0}}},
        {"the DC scan twice", {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 63, 0, 0}}},
        {"a refinement of a bit already refined", {{0, 0, 0, 0}, {1, 63, 0, 1}, {1, 63, 1, 0}, {1, 63, 1, 0}}},
        {"a refinement of a band not yet coded", {{0, 0, 0, 0}, {1, 5, 0, 1}, {1, 63, 1, 0}}},
        {"a refinement of more than one bit", {{0, 0, 0, 0}, {1, 63, 0, 2}, {1, 63, 2, 0}}},
        {"a refinement that starts higher than the last scan stopped", {{0, 0, 0, 1}, {0, 0, 2, 1}, {1, 63, 0, 0}}},
    };
    for (const auto& c : cases) {
        CWinBmp bitmap;
        EXPECT_FALSE(Decode(test::jpeg::Progressive(64, 48, c.scans), bitmap)) << c.progression;
    }
}

// Each scan codes a new bit of every AC coefficient, which walks all the blocks once more: twelve walks are read, and
// a thirteenth is too many.
TEST(PictureCost, ProgressiveJpegWhoseScansTogetherWalkTheBlocksTooOftenIsRefused) {
    for (const auto& [firstBit, read] : {std::pair(9, true), std::pair(10, false)}) {
        std::vector<Band> scans = {{0, 0, 0, 1}, {1, 63, 0, firstBit}};
        for (int bit = firstBit; bit > 0; --bit) scans.push_back({1, 63, bit, bit - 1});
        scans.push_back({0, 0, 1, 0});
        CWinBmp bitmap;
        EXPECT_EQ(Decode(test::jpeg::Progressive(64, 48, scans), bitmap), read) << scans.size() << " scans";
    }
}

TEST(PictureCost, AnimatedGifShowsItsFirstFrameAndDecodesNoOther) {
    // Enough pixels in each frame for the codes' table to start again.
    constexpr int kSide = 3072;
    constexpr int kFrames = 12;
    const std::string file = test::gif::SolidFrames(kSide, kSide, kFrames);
    ASSERT_LT(file.size(), 100 * 1024u);
    CWinBmp bitmap;
    const std::optional<size_t> growth = GrowthOfDecoding(file, bitmap);
    ASSERT_TRUE(growth);
    EXPECT_EQ(FirstPixelOf(bitmap), test::gif::kFrameColours[0]);
    // The result, the codec's one byte a pixel for the first frame, and a little more.
    const size_t frame = size_t{kSide} * kSide;
    EXPECT_LT(*growth, ResultSize(kSide, kSide) + 2 * frame + 8 * kMegabyte) << *growth / kMegabyte << " MB";
}

TEST(PictureCost, SystemCodecsHoldLittleBesideTheResult) {
    constexpr int kSide = 4096;
    const struct {
        const char* kind;
        std::string file;
        size_t codecBuffer;
    } cases[] = {
        {"baseline JPEG", test::jpeg::Baseline(kSide, kSide), size_t{kSide} * kSide},
        // It keeps every block's coefficients until the last scan has come.
        {"progressive JPEG", test::jpeg::Progressive(kSide, kSide, test::jpeg::kUsualProgression),
         size_t{kSide} * kSide + test::jpeg::BlockCount(kSide, kSide) * 64 * sizeof(int16_t)},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.file.size(), 300 * 1024u) << c.kind;
        CWinBmp bitmap;
        const std::optional<size_t> growth = GrowthOfDecoding(c.file, bitmap);
        ASSERT_TRUE(growth) << c.kind;
        EXPECT_EQ(FirstPixelOf(bitmap), RGB(128, 128, 128)) << c.kind;
        EXPECT_LT(*growth, ResultSize(kSide, kSide) + c.codecBuffer + 8 * kMegabyte)
            << c.kind << ": " << *growth / kMegabyte << " MB";
    }
}

// The library's decoder holds the whole picture at its file's depth, from which the result is made.
TEST(PictureCost, RunLengthTargaHoldsItsPixelsOnceBesideTheResult) {
    constexpr int kSide = 4096;
    const struct {
        const char* kind;
        std::string pixel;
        COLORREF colour;
    } cases[] = {
        {"grey", "\x80", RGB(128, 128, 128)},
        {"colour", "\x10\x80\xF0", RGB(0xF0, 0x80, 0x10)},
    };
    for (const auto& c : cases) {
        const std::string file = test::targa::Solid(kSide, kSide, c.pixel);
        ASSERT_LT(file.size(), kMegabyte) << c.kind;
        CWinBmp bitmap;
        const std::optional<size_t> growth = GrowthOfDecoding(file, bitmap);
        ASSERT_TRUE(growth) << c.kind;
        EXPECT_EQ(FirstPixelOf(bitmap), c.colour) << c.kind;
        const size_t held = size_t{kSide} * kSide * c.pixel.size();
        EXPECT_LT(*growth, ResultSize(kSide, kSide) + held + 8 * kMegabyte)
            << c.kind << ": " << *growth / kMegabyte << " MB";
    }
}

}  // namespace
