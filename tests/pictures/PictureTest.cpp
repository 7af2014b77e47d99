// The files directly in data/ were written by ImageMagick. Each is 70 by 32: red and green above, blue and white below.
// But for subsampled.jpg, which libjpeg's cjpeg wrote with half as many colour samples each way, and the progressive
// JPEGs, which its jpegtran made from the sequential ones in its usual ten scans, with the same coefficients. And but
// for first-image-placed.gif, whose first image is those four colours at 20 by 10, at 7, 5 on a screen of 40 by 30,
// and whose second is black at 12 by 6, at 1, 1.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pictures/AnyPicDecoder.h"
#include "platform/win/Handles.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace std::string_literals;

constexpr const char* kFiles[] = {
    "quadrants.bmp",   "quadrants.jpg", "quadrants.tif",   "big-endian.tif",           "two-frames.gif",
    "transparent.gif", "packed.tga",    "indexed.tga",     "transparent.tga",          "direct.pct",
    "indexed.pct",     "photo.pct",     "progressive.jpg", "progressive-restarts.jpg",
};
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kQuadrants[2][2] = {{kRed, RGB(0, 255, 0)}, {kBlue, kWhite}};

std::string Load(const std::string& name) {
    return test::FileContent(test::SourcePath("tests/pictures/data/" + name));
}

bool Decode(const std::string& data, CWinBmp& bitmap) {
    return CAnyPicDecoder::MakeBmp(data.data(), data.size(), &bitmap);
}

// Read from the packed DIB, as a caller would.
COLORREF PixelOf(const CWinBmp& bitmap, int x, int y) {
    const BITMAPINFOHEADER& header = bitmap.GetBMI()->bmiHeader;
    const int stride = (header.biWidth * 3 + 3) / 4 * 4;
    const BYTE* pixel = reinterpret_cast<const BYTE*>(&header + 1) + stride * (header.biHeight - 1 - y) + 3 * x;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

int CountWrongPixels(const CWinBmp& bitmap, int tolerance) {
    int wrong = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 70; ++x) {
            const COLORREF got = PixelOf(bitmap, x, y);
            const COLORREF wanted = kQuadrants[y / 16][x / 35];
            for (const int shift : {0, 8, 16})
                wrong += std::abs(LOBYTE(got >> shift) - LOBYTE(wanted >> shift)) > tolerance;
        }
    }
    return wrong;
}

TEST(PictureDecoder, GivesTheRightPixelsInEachFormatWhateverFollowsTheData) {
    for (const std::string name : kFiles) {
        SCOPED_TRACE(name);
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(Load(name) + std::string(37, '\xAB'), bitmap));
        ASSERT_EQ(std::pair(bitmap.GetWidth(), bitmap.GetHeight()), std::pair(70, 32));
        EXPECT_EQ(bitmap.GetMemUsed(), 40u + 212 * 32);
        const bool lossy = name.ends_with(".jpg") || name == "photo.pct";
        EXPECT_EQ(CountWrongPixels(bitmap, lossy ? 16 : 0), 0);
    }
}

TEST(PictureDecoder, ReadsAProgressiveJpegAsTheSequentialOneWithTheSameCoefficients) {
    const struct {
        const char* sequential;
        const char* progressive;
    } cases[] = {
        {"quadrants.jpg", "progressive.jpg"},
        {"quadrants.jpg", "progressive-restarts.jpg"},
        {"subsampled.jpg", "subsampled-progressive.jpg"},
    };
    for (const auto& c : cases) {
        CWinBmp sequential, progressive;
        ASSERT_TRUE(Decode(Load(c.sequential), sequential)) << c.sequential;
        ASSERT_TRUE(Decode(Load(c.progressive), progressive)) << c.progressive;
        int different = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 70; ++x) different += PixelOf(progressive, x, y) != PixelOf(sequential, x, y);
        }
        EXPECT_EQ(different, 0) << c.progressive;
    }
}

TEST(PictureDecoder, RefusesAPictureThatIsCutShortAndKeepsTheBitmap) {
    for (const char* name : kFiles) {
        const std::string data = Load(name);
        CWinBmp bitmap;
        bitmap.Create(1, 1);
        // Half way through the picture, which in a PICT file follows 512 unused bytes.
        const size_t unused = std::string_view(name).ends_with(".pct") ? 512 : 0;
        const size_t late = (data.size() + unused) / 2;
        for (const size_t size : {size_t{0}, size_t{3}, size_t{20}, late})
            EXPECT_FALSE(Decode(data.substr(0, size), bitmap)) << name << " cut at " << size;
        EXPECT_EQ(bitmap.GetWidth(), 1) << name;
    }
    const std::string jpeg = Load("quadrants.jpg");
    CWinBmp bitmap;
    EXPECT_FALSE(Decode(jpeg.substr(0, jpeg.size() - 30), bitmap));
}

TEST(PictureDecoder, SurvivesDamageToAnyByteOfAPictOrTarga) {
    for (const char* name : {"direct.pct", "indexed.pct", "packed.tga"}) {
        const std::string data = Load(name);
        int refused = 0;
        for (size_t at = 0; at < data.size(); ++at) {
            std::string damaged = data;
            damaged[at] = static_cast<char>(~damaged[at]);
            CWinBmp bitmap;
            refused += !Decode(damaged, bitmap);
        }
        EXPECT_GT(refused, 10) << name;
    }
}

// A grey level stands for all three colours; where the header gives alpha bits, the alpha lays it over white.
TEST(PictureDecoder, ReadsGreyTargasWithAndWithoutAlpha) {
    const auto fourByOne = [](int bits, int alphaBits, const std::string& pixels) {
        constexpr char kGrey = 3;
        return "\0\0"s + kGrey + std::string(9, '\0') + "\4\0\1\0"s + static_cast<char>(bits) +
               static_cast<char>(alphaBits) + pixels;
    };
    const struct {
        const char* kind;
        std::string data;
        std::vector<COLORREF> row;
    } cases[] = {
        {"grey", fourByOne(8, 0, "\x00\x50\xA0\xFF"s), {RGB(0, 0, 0), RGB(80, 80, 80), RGB(160, 160, 160), kWhite}},
        {"grey and alpha",
         fourByOne(16, 8, "\x00\xFF"s + "\x00\x00"s + "\xA0\x80"s + "\x50\xFF"s),
         {RGB(0, 0, 0), kWhite, RGB(207, 207, 207), RGB(80, 80, 80)}},
    };
    for (const auto& c : cases) {
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(c.data, bitmap)) << c.kind;
        std::vector<COLORREF> row;
        for (int x = 0; x < 4; ++x) row.push_back(PixelOf(bitmap, x, 0));
        EXPECT_EQ(row, c.row) << c.kind;
    }
}

TEST(PictureDecoder, RefusesAGifWithNoColourTableAndReadsOneWithALocalTable) {
    const std::string data = Load("transparent.gif");
    constexpr size_t kScreenFlagsAt = 10, kTableAt = 13;
    const size_t tableSize = 3 << ((data[kScreenFlagsAt] & 7) + 1);
    const size_t descriptorAt = data.find('\x2C', kTableAt + tableSize);
    constexpr size_t kDescriptorSize = 10;
    std::string noTable = data.substr(0, kTableAt) + data.substr(kTableAt + tableSize);
    noTable[kScreenFlagsAt] = 0;
    CWinBmp bitmap;
    EXPECT_FALSE(Decode(noTable, bitmap));

    std::string localTable = noTable.substr(0, descriptorAt - tableSize + kDescriptorSize) +
                             data.substr(kTableAt, tableSize) + data.substr(descriptorAt + kDescriptorSize);
    localTable[descriptorAt - tableSize + kDescriptorSize - 1] = static_cast<char>(0x80 | (data[kScreenFlagsAt] & 7));
    ASSERT_TRUE(Decode(localTable, bitmap));
    EXPECT_EQ(CountWrongPixels(bitmap, 0), 0);
}

TEST(PictureDecoder, ShowsAGifsScreenWithItsFirstImageAtItsPlace) {
    constexpr POINT kPlace{7, 5};
    CWinBmp bitmap;
    ASSERT_TRUE(Decode(Load("first-image-placed.gif"), bitmap));
    ASSERT_EQ(std::pair(bitmap.GetWidth(), bitmap.GetHeight()), std::pair(40, 30));
    int wrong = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool onImage = x >= kPlace.x && x < kPlace.x + 20 && y >= kPlace.y && y < kPlace.y + 10;
            const COLORREF wanted = onImage ? kQuadrants[(y - kPlace.y) / 5][(x - kPlace.x) / 10] : kWhite;
            wrong += PixelOf(bitmap, x, y) != wanted;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// ImageMagick writes none of these kinds.
TEST(PictureDecoder, FindsMonochromeAndSixteenBitRastersBehindOtherPictOperations) {
    const std::string start(522, '\0');
    const std::string bounds = "\0\0\0\0\0\1\0\4"s;
    const std::string placement = bounds + bounds + "\0\0"s;
    const std::string line = "\x22\0\0\0\0\5\5"s;
    const std::string oddText = "\0\x28\0\0\0\0\2hi\0"s;
    const std::string pixelMap = "\0\0\0\3"s + std::string(14, '\0') + "\0\x10\0\3"s + std::string(14, '\0');
    const struct {
        std::string data;
        COLORREF first, last;
    } cases[] = {
        {start + "\x11\x01" + line + "\x90\0\2"s + bounds + placement + "\x80\0\xFF"s, RGB(0, 0, 0), kWhite},
        {start + "\0\x11\x02\xFF"s + oddText + "\0\x9A\0\0\0\xFF\x80\x08"s + bounds + pixelMap + placement +
             "\6\xFE\x7C\0\0\0\x1F"s,
         kRed, kBlue},
    };
    for (const auto& c : cases) {
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(c.data, bitmap));
        EXPECT_EQ(PixelOf(bitmap, 0, 0), c.first);
        EXPECT_EQ(PixelOf(bitmap, 3, 0), c.last);
    }
}

TEST(WinBmp, StretchesAViewOfADibIntoTheRectangle) {
    CWinBmp decoded;
    ASSERT_TRUE(Decode(Load("packed.tga"), decoded));
    const BITMAPINFOHEADER* header = &decoded.GetBMI()->bmiHeader;
    const win::UniqueBitmap surface(CreateCompatibleBitmap(win::ClientDC(), 200, 100));
    const win::UniqueDC dc(CreateCompatibleDC(nullptr));
    const win::Selected selected(dc.Get(), surface.Get());

    ASSERT_TRUE(CWinBmp(header, header + 1).Draw(dc.Get(), {20, 10, 200, 100}));
    EXPECT_EQ(GetPixel(dc.Get(), 105, 50), kRed);
    EXPECT_EQ(GetPixel(dc.Get(), 22, 98), kBlue);
    EXPECT_EQ(GetPixel(dc.Get(), 198, 98), kWhite);
    EXPECT_FALSE(CWinBmp().Draw(dc.Get(), {0, 0, 10, 10}));
}

}  // namespace
