/*
 * Feeds pictures in many formats, whole, cut short, mutated or damaged, to DibFromPictureData and
 * checks what is shown, then tests the octree palette by itself. Small DIBs are put together as
 * byte strings, while larger pictures come from sample files and helpers. Painted takes such bytes
 * through decoding, palette and PaintDIB onto a canvas and reads the pixels back; Paint reduces
 * that to one colour. A refused picture has no pixels, which Paint reports as CLR_INVALID.
 */
#include <gtest/gtest.h>
#include <psapi.h>

#include <random>

#include "editor/inspector/picture/Dib.h"
#include "editor/inspector/picture/OctreePalette.h"
#include "editor/inspector/picture/PictureData.h"
#include "tests/pictures/BmpSuite.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/support/Sandbox.h"

using namespace std::string_literals;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Header(LONG width, LONG height, WORD bits, DWORD compression = BI_RGB, DWORD colours = 0) {
    return BytesOf(
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, bits, compression, 0, 0, 0, colours, 0});
}

// Pads the header with zeros up to size, then writes size over its first four bytes, from which a
// reader tells the kind of header. Masks put behind the 40 bytes of a BITMAPINFOHEADER stay at
// offset 40, where a BITMAPV5HEADER has its own mask fields.
std::string Resized(std::string header, DWORD size) {
    header.resize(size);
    return header.replace(0, sizeof size, BytesOf(size));
}

std::string Sample(const std::string& name) {
    return test::FileContent(test::SourcePath("tests/pictures/data/" + name));
}

// One red pixel in every layout that a DIB can have.
std::vector<std::pair<const char*, std::string>> RedPixels() {
    const std::string red = "\0\0\xFF\0"s;
    // Red has the low five bits, the reverse of the usual 5-6-5 order, so a reader that ignored
    // the masks would show the pixel 0x001F as blue.
    const std::string masks = BytesOf(std::array<DWORD, 3>{0x001F, 0x07E0, 0xF800});
    const std::string maskedRed = "\x1F\0\0\0"s;
    // The pixel offset is 14 + 40 + 6 = 60, which skips the six bytes of "gapgap"; a reader that
    // took the pixels from right behind the header would get those instead.
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), 0, 0, 0, sizeof file + sizeof(BITMAPINFOHEADER) + 6};
    // The core header has 16 palette entries of three bytes: 15 zeros fill entries 0 to 4, red is
    // entry 5 and 30 zeros fill the last ten. Its pixel byte 0x50 holds index 5 in the high four
    // bits. The last layout has a blue second row, which would come out on top if the negative
    // height were ignored.
    return {
        {"plain", Header(1, 1, 24) + red},
        {"indexed", Header(1, 1, 8, BI_RGB, 2) + "\0\0\0\0"s + red + "\1\0\0\0"s},
        {"masks", Header(1, 1, 16, BI_BITFIELDS) + masks + maskedRed},
        {"long header", Resized(Header(1, 1, 16, BI_BITFIELDS) + masks, sizeof(BITMAPV5HEADER)) + maskedRed},
        {"core header", BytesOf(BITMAPCOREHEADER{12, 1, 1, 1, 4}) + std::string(15, '\0') + "\0\0\xFF"s +
                            std::string(30, '\0') + "\x50\0\0\0"s},
        {"file with a gap", BytesOf(file) + Header(1, 1, 24) + "gapgap" + red},
        {"top row first", Header(1, -2, 24) + red + "\xFF\0\0\0"s},
    };
}

// The picture as the view paints it; empty when it is refused.
test::Picture Painted(const std::string& data) {
    const win::UniqueGlobal block = DibFromPictureData(win::AsBytes(data));
    const win::LockedGlobal locked(block.Get());
    if (!locked) return {};
    const BITMAPINFO& dib = *locked.As<BITMAPINFO>();
    CPalette palette;
    EXPECT_TRUE(BuildOctreePalette(dib, 236, 5, palette) || CreateDIBPalette(dib, palette));
    test::Picture picture{DibWidth(dib), DibHeight(dib), {}};
    // The negative height puts the top row first in memory, so the pixels can be copied in reading
    // order; at 32 bits a row has no padding to skip.
    const BITMAPINFOHEADER canvasHeader{sizeof canvasHeader, picture.width, -picture.height, 1, 32, BI_RGB};
    void* bits = nullptr;
    const win::UniqueDC dc(::CreateCompatibleDC(nullptr));
    const win::UniqueBitmap canvas(::CreateDIBSection(dc.Get(), reinterpret_cast<const BITMAPINFO*>(&canvasHeader),
                                                      DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!canvas) {
        ADD_FAILURE() << "no canvas of " << picture.width << "x" << picture.height;
        return {};
    }
    {
        // The inner block ends the selection before canvas is destroyed, as GDI does not delete a
        // bitmap that is still selected into a DC.
        const win::Selected selected(dc.Get(), canvas.Get());
        const RECT whole{0, 0, picture.width, picture.height};
        PaintDIB(dc.Get(), whole, dib, whole, palette);
    }
    const auto* pixels = static_cast<const RGBQUAD*>(bits);
    for (int i = 0; i < picture.width * picture.height; ++i)
        picture.pixels.push_back(RGB(pixels[i].rgbRed, pixels[i].rgbGreen, pixels[i].rgbBlue));
    return picture;
}

// Its top left pixel; CLR_INVALID when it is refused.
COLORREF Paint(const std::string& data) {
    const test::Picture picture = Painted(data);
    // RGB() leaves the top byte zero, so no painted pixel can equal CLR_INVALID, which is
    // 0xFFFFFFFF.
    return picture.pixels.empty() ? CLR_INVALID : picture.pixels.front();
}

std::vector<COLORREF> OctreeColours(const std::string& dib, size_t most) {
    CPalette palette;
    // The bytes are read in place, so dib must begin with its info header and not with a file
    // header.
    EXPECT_TRUE(BuildOctreePalette(*reinterpret_cast<const BITMAPINFO*>(dib.data()), most, 5, palette));
    std::vector<PALETTEENTRY> entries(palette.GetEntryCount());
    palette.GetPaletteEntries(0, entries.size(), entries.data());
    std::vector<COLORREF> colours;
    for (const PALETTEENTRY& entry : entries) colours.push_back(RGB(entry.peRed, entry.peGreen, entry.peBlue));
    return colours;
}

TEST(PictureData, IsRecognisedAndDecodedInEveryFormat) {
    constexpr SIZE kQuadrants{70, 32};
    const struct {
        const char* name;
        PictureFormat format;
        SIZE size;
    } cases[] = {
        {"quadrants.bmp", PictureFormat::Bmp, kQuadrants},        {"direct.pct", PictureFormat::Pict, kQuadrants},
        {"packed.tga", PictureFormat::Targa, kQuadrants},         {"big-endian.tif", PictureFormat::Tiff, kQuadrants},
        {"quadrants.jpg", PictureFormat::Jpeg, kQuadrants},       {"two-frames.gif", PictureFormat::Gif, kQuadrants},
        {"first-image-placed.gif", PictureFormat::Gif, {40, 30}},
    };
    for (const auto& [name, format, size] : cases) {
        const std::string data = Sample(name);
        EXPECT_EQ(DetectPictureFormat(win::AsBytes(data)), format) << name;
        const win::UniqueGlobal dib = DibFromPictureData(win::AsBytes(data));
        ASSERT_TRUE(dib) << name;
        const win::LockedGlobal locked(dib.Get());
        const BITMAPINFOHEADER& header = *locked.As<BITMAPINFOHEADER>();
        EXPECT_EQ(std::pair(header.biWidth, header.biHeight), std::pair(size.cx, size.cy)) << name;
        // The field is a signed LONG, in which this value is negative, hence the cast.
        EXPECT_EQ(static_cast<DWORD>(header.biYPelsPerMeter), 0xFE000000);
    }
}

TEST(PictureData, ShowsEveryDibLayoutAndNoneThatIsCutShort) {
    for (const auto& [layout, data] : RedPixels()) {
        EXPECT_EQ(Paint(data), kRed) << layout;
        // Even the padding of the last row is required: "plain" has 40 + 4 = 44 bytes, and at 43
        // it lacks only the pad byte.
        for (size_t size = 0; size < data.size(); ++size) {
            EXPECT_EQ(Paint(data.substr(0, size)), CLR_INVALID) << layout << " cut to " << size;
        }
    }
}

TEST(PictureData, RefusesHeadersThatCannotBeTrue) {
    // LONG_MIN has no positive counterpart. 0x10000 x 0x10000 pixels of four bytes make 2^34
    // bytes, and 0x40000000 colours of four bytes make 2^32, so both sizes would wrap to 0 in 32
    // bits.
    for (const std::string& header :
         {Header(1, LONG_MIN, 24), Header(-1, 1, 24), Header(0x10000, 0x10000, 32), Header(0x10000, -0x10000, 32),
          Header(1, 1, 7), Header(1, 1, 24, BI_RGB, 0x40000000), Header(1, 1, 24, BI_PNG)}) {
        // The 2000 bytes are more than a 1x1 picture needs, so those headers are not refused
        // merely for missing pixels.
        EXPECT_EQ(Paint(header + std::string(2000, '\x7F')), CLR_INVALID);
    }
}

TEST(PictureData, ShowsAPictureWhoseTopRowComesFirstTheRightWayUp) {
    const std::string topRows = "\0\0\xFF\0\xFF\0\0\0"s + "\xFF\0\0\xFF\xFF\xFF\0\0"s;
    const test::Picture quadrants{2, 2, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)}};
    EXPECT_EQ(Painted(Header(2, -2, 24) + topRows), quadrants);
    EXPECT_EQ(Painted(test::BitmapFile(Header(2, -2, 24), topRows)), quadrants);
}

TEST(PictureData, SurvivesMutatedCopiesOfGoodPictures) {
    std::vector<std::string> good;
    for (const auto& [layout, data] : RedPixels()) good.push_back(data);
    for (const char* name : {"quadrants.bmp", "quadrants.jpg", "packed.tga"}) good.push_back(Sample(name));
    // The fixed seed makes each run mutate the same bytes, so a failure can be repeated.
    std::mt19937 random(13);
    int refused = 0;
    for (const std::string& picture : good) {
        for (int round = 0; round < 150; ++round) {
            std::string data = picture;
            for (int i = 0; i < 2; ++i)
                data[random() % std::min<size_t>(data.size(), 64)] = static_cast<char>(random());
            refused += Paint(data) == CLR_INVALID;
        }
    }
    // Mutated copies may be shown or refused; this only makes sure that the mutations do reach the
    // refusing paths.
    EXPECT_GT(refused, 0);
}

TEST(PictureData, ShowsWholeRunsWithoutWhatARunGivesPastItsRowAndRefusesDamagedPictures) {
    for (const auto& [runs, file, pixels] : test::WholeRunLengthPictures())
        EXPECT_EQ(Painted(file).pixels, pixels) << runs;
    for (const auto& [damage, file] : test::DamagedPictures()) EXPECT_EQ(Paint(file), CLR_INVALID) << damage;
}

TEST(PictureData, RefusesAPictureThatClaimsAHugeSizeWithoutDecodingIt) {
    const std::string jpeg = test::JpegClaiming(40000, 40000);
    // The peak never falls, so a large buffer that was freed again before the second reading still
    // counts once it exceeds the earlier peak.
    PROCESS_MEMORY_COUNTERS before{sizeof before}, after{sizeof after};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before));
    EXPECT_EQ(Paint(jpeg), CLR_INVALID);
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after));
    EXPECT_LT(after.PeakWorkingSetSize - before.PeakWorkingSetSize, size_t{32} << 20);
}

// The system draws a DIB without its alpha, so a questionable file that has one looks otherwise than its references.
TEST(PictureData, ShowsTheGoodFilesOfTheBitmapSuiteAsTheirReferencesDo) {
    test::bmpsuite::ExpectSuiteRead(Painted, /*questionableMatch=*/false);
}

TEST(OctreePalette, HoldsTheMeanColoursInTreeOrder) {
    using Colours = std::vector<COLORREF>;
    // Each row is one pixel of three bytes and a pad byte of 0x77, which would alter the colours
    // if it were read as part of a pixel.
    const std::string twoRedsAndBlue = Header(1, 3, 24) + "\0\0\xFE\x77"s + "\0\0\xE0\x77"s + "\xFF\0\0\x77"s;
    EXPECT_EQ(OctreeColours(twoRedsAndBlue, 3), (Colours{RGB(0, 0, 255), RGB(0xE0, 0, 0), RGB(0xFE, 0, 0)}));
    // With room for one colour the two reds are merged into their mean, (0xFE + 0xE0) / 2 = 0xEF.
    EXPECT_EQ(OctreeColours(Header(2, 1, 24) + "\0\0\xFE\0\0\xE0\0\0"s, 1), Colours{RGB(0xEF, 0, 0)});
    // The five bits 0x1F are shifted up to 0xF8 and not stretched to 0xFF.
    EXPECT_EQ(OctreeColours(RedPixels()[2].second, 236), Colours{RGB(0xF8, 0, 0)});
    // The sums of this one do not fit into 32 bits.
    EXPECT_EQ(OctreeColours(Header(4400, 4000, 16) + std::string(4400 * 4000 * 2, '\xFF'), 236),
              Colours{RGB(0xF8, 0xF8, 0xF8)});
}

TEST(OctreePalette, StaysWithinItsLimit) {
    // The 256 x 128 pixels are exactly the 0x8000 values of 15 bits, and a row of 512 bytes needs
    // no padding.
    std::string everyColour = Header(256, 128, 16);
    for (WORD pixel = 0; pixel < 0x8000; ++pixel) everyColour += BytesOf(pixel);
    const size_t count = OctreeColours(everyColour, 236).size();
    EXPECT_LE(count, 236u);
    // The lower bound catches a reduction that merges far more colours than the limit asks for.
    EXPECT_GT(count, 200u);
}

}  // namespace
