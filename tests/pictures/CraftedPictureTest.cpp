// Pictures made by hand to look whole to a careless reader: sizes that no memory holds, unusual colour masks, and
// pixel data that is damaged or ends early.
#include <gtest/gtest.h>
#include <psapi.h>
#include <wincodec.h>

#include "platform/pictures/AnyPicDecoder.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/pictures/CraftedPictures.h"
#include "tests/pictures/LargePictures.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace std::string_literals;

std::string Load(const std::string& name) {
    return test::FileContent(test::SourcePath("tests/pictures/data/" + name));
}

bool Decode(const std::string& data, CWinBmp& bitmap) {
    return CAnyPicDecoder::MakeBmp(data.data(), data.size(), &bitmap);
}

// Overwrites two bytes in place, so the data keeps its length and its other offsets stay valid.
// 60000 is 0xEA60 and is stored as 60 EA; bits above the sixteenth are dropped.
void PutLittleEndian16(std::string& data, size_t at, unsigned value) {
    data[at] = static_cast<char>(value);
    data[at + 1] = static_cast<char>(value >> 8);
}

// The sample GIF with its logical screen or its image claiming another size.
std::string GifClaiming(unsigned width, unsigned height, bool screen) {
    std::string data = Load("transparent.gif");
    // The screen's width follows the six-byte signature. The image's is sought after the 13 bytes
    // of signature and screen descriptor: past the 2C that opens an image come two bytes each of
    // left and top, hence 5. In both places the height follows the width.
    const size_t at = screen ? 6 : data.find('\x2C', 13) + 5;
    PutLittleEndian16(data, at, width);
    PutLittleEndian16(data, at + 2, height);
    return data;
}

// The sample TIFF with its first directory claiming another size.
std::string TiffClaiming(unsigned width, unsigned height) {
    constexpr uint16_t kImageWidth = 256, kImageLength = 257;
    // A directory entry holds a tag of two bytes, a type of two and a count of four before its
    // value. A 16-bit value lies in the first two bytes of that field, so it can be changed
    // without moving anything.
    constexpr size_t kValueAt = 8;
    std::string data = Load("quadrants.tif");
    for (const auto& [tag, entry] : test::tiff::FirstDirectory(data).entries) {
        if (tag == kImageWidth) PutLittleEndian16(data, entry + kValueAt, width);
        if (tag == kImageLength) PutLittleEndian16(data, entry + kValueAt, height);
    }
    return data;
}

std::string BmpClaiming(LONG width, LONG height) {
    // The pixels start at byte 54, after headers of 14 and 40 bytes. Only 300 bytes follow,
    // whatever size is claimed, so the whole file is 354 bytes long. A negative height means that
    // the top row comes first.
    const BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), 0, 0, 0, sizeof file + sizeof info};
    return std::string(reinterpret_cast<const char*>(&file), sizeof file) +
           std::string(reinterpret_cast<const char*>(&info), sizeof info) + std::string(300, '\x40');
}

// The peak covers the whole process and never falls, so memory that a decoder has already given
// back still shows. Pages that were reserved but never touched do not count.
size_t PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{sizeof counters};
    EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    return counters.PeakWorkingSetSize;
}

TEST(CraftedPicture, ThatClaimsAHugeSizeIsRefusedWithoutDecoding) {
    const struct {
        const char* kind;
        std::string data;
    } cases[] = {
        {"GIF screen 60000x60000", GifClaiming(60000, 60000, /*screen=*/true)},
        {"GIF image 60000x60000", GifClaiming(60000, 60000, /*screen=*/false)},
        {"GIF whose second image is 60000x60000", test::gif::Screen(40, 30) + test::gif::SolidImage({0, 0, 40, 30}, 0) +
                                                      "\x2C\0\0\0\0"s + test::gif::Little16(60000) +
                                                      test::gif::Little16(60000) + "\0\2\0;"s},
        {"TIFF 60000x60000", TiffClaiming(60000, 60000)},
        {"BMP 50000x50000", BmpClaiming(50000, 50000)},
        {"BMP 8192x8192 whose runs end early",
         test::BitmapFile(test::InfoHeader(8192, 8192, 8, BI_RLE8, 4, 1) + test::Dwords({0}), "\0\0\0\0"s)},
        {"BMP 8192x8192 with 300 bytes of pixels", BmpClaiming(8192, 8192)},
        {"BMP 8192x-8192 with 300 bytes of pixels", BmpClaiming(8192, -8192)},
        {"JPEG 20000x20000", test::JpegClaiming(20000, 20000)},
        {"JPEG 65000x22000", test::JpegClaiming(65000, 22000)},
        {"JPEG 40000x40000", test::JpegClaiming(40000, 40000)},
        {"JPEG 60000x60000", test::JpegClaiming(60000, 60000)},
    };
    // 32 MB is far below what a decoded picture would take: 8192 by 8192 pixels at three bytes
    // each are 201,326,592 bytes.
    constexpr size_t kMostGrowth = 32 << 20;
    // Taken once, after the files are built, so that building them does not count. The limit
    // therefore holds for the growth of all cases together, not for each one afresh.
    const size_t before = PeakWorkingSet();
    for (const auto& c : cases) {
        // Keeps the files themselves too small to matter, so that growth near the limit can only
        // come from a size that was claimed.
        ASSERT_LT(c.data.size(), 1000u) << c.kind;
        CWinBmp bitmap;
        EXPECT_FALSE(Decode(c.data, bitmap)) << c.kind;
        EXPECT_LT(PeakWorkingSet() - before, kMostGrowth) << c.kind;
    }
}

// Gives the pixels from the top row, as the expected lists do, though the packed DIB stores the
// bottom row first: with two rows, y = 0 reads the second one stored. It relies on 24-bit pixels
// that follow the header at once, on a positive height, and on rows padded to four bytes, so that
// 70 pixels take 212 bytes rather than 210.
std::vector<COLORREF> PixelsOf(const CWinBmp& bitmap) {
    const BITMAPINFOHEADER& header = bitmap.GetBMI()->bmiHeader;
    const int stride = (header.biWidth * 3 + 3) / 4 * 4;
    std::vector<COLORREF> pixels;
    for (int y = 0; y < header.biHeight; ++y) {
        const BYTE* row = reinterpret_cast<const BYTE*>(&header + 1) + stride * (header.biHeight - 1 - y);
        for (int x = 0; x < header.biWidth; ++x) pixels.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return pixels;
}

TEST(CraftedPicture, BitmapIsReadByItsOwnColourMasks) {
    using test::BitmapFile, test::Dwords, test::InfoHeader;
    // This header has room for the masks, so none follow it as they do after the 40-byte one.
    // Every pixel of its case has the alpha bits 0xFF set, so transparency plays no part.
    const std::string v5Header = [] {
        BITMAPV5HEADER header{sizeof header, 2, 2, 1, 32, BI_BITFIELDS};
        header.bV5RedMask = 0x0000FF00;
        header.bV5GreenMask = 0x00FF0000;
        header.bV5BlueMask = 0xFF000000;
        header.bV5AlphaMask = 0x000000FF;
        return test::BytesOf(header);
    }();
    // The bottom row comes first: blue and white, then red and green.
    const std::string blueWhite = "\xFF\0\0\xFF\xFF\xFF\0\0"s;
    // Each row is two pixels in blue, green, red order, six bytes, and two of padding.
    const std::string redGreen = "\0\0\xFF\0\xFF\0\0\0"s;
    // Each component is either zero or its mask's full value, which must widen to exactly 255:
    // five bits of 0x1F may not end as 248, nor ten bits of 0x3FF be cut to their low byte by
    // chance of position. Without masks, 16 bits mean five for each colour, so red is 0x7C00 there
    // but 0xF800 with the five, six and five masks.
    const struct {
        const char* layout;
        std::string file;
    } cases[] = {
        {"32 bits, masks in an unusual order",
         BitmapFile(InfoHeader(2, 2, 32, BI_BITFIELDS) + Dwords({0x000000FF, 0xFF000000, 0x00FF0000}),
                    Dwords({0x00FF0000, 0xFFFFFFFF, 0x000000FF, 0xFF000000}))},
        {"32 bits, ten bits each",
         BitmapFile(InfoHeader(2, 2, 32, BI_BITFIELDS) + Dwords({0x3FF00000, 0x000FFC00, 0x000003FF}),
                    Dwords({0x000003FF, 0x3FFFFFFF, 0x3FF00000, 0x000FFC00}))},
        {"16 bits, five, six and five",
         BitmapFile(InfoHeader(2, 2, 16, BI_BITFIELDS) + Dwords({0xF800, 0x07E0, 0x001F}),
                    "\x1F\0\xFF\xFF\0\xF8\xE0\x07"s)},
        {"masks in a long header, with alpha",
         BitmapFile(v5Header, Dwords({0xFF0000FF, 0xFFFFFFFF, 0x0000FFFF, 0x00FF00FF}))},
        {"16 bits without masks", BitmapFile(InfoHeader(2, 2, 16, BI_RGB), "\x1F\0\xFF\x7F\0\x7C\xE0\x03"s)},
        {"24 bits, top row first", BitmapFile(InfoHeader(2, -2, 24, BI_RGB), redGreen + blueWhite)},
    };
    for (const auto& c : cases) {
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(c.file, bitmap)) << c.layout;
        EXPECT_EQ(PixelsOf(bitmap), (std::vector{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)}))
            << c.layout;
    }
}

TEST(CraftedPicture, WithRunsIsReadWhenWholeAndWithoutWhatARunGivesPastItsRow) {
    // The 37 bytes added lie beyond the size that the headers give, and must be neither refused
    // nor drawn. As an example of a run past its row, "\2\3\5\4" gives two pixels and then five in
    // a row of four, so three are dropped.
    for (const auto& [runs, file, pixels] : test::WholeRunLengthPictures()) {
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(file + std::string(37, '\xAB'), bitmap)) << runs;
        EXPECT_EQ(PixelsOf(bitmap), pixels) << runs;
    }
}

TEST(CraftedPicture, GifThatEndsWithoutItsTrailerIsRead) {
    CWinBmp bitmap;
    // The last byte is the trailer alone, so the image data is still whole. With two bytes cut,
    // the same file is among the damaged pictures and must be refused.
    ASSERT_TRUE(Decode(test::Cut(Load("transparent.gif"), 1), bitmap));
    EXPECT_EQ(std::pair(bitmap.GetWidth(), bitmap.GetHeight()), std::pair(70, 32));
}

// A red first image, a blue dot after it, and blue named as the screen's background.
TEST(CraftedPicture, GifIsItsScreenWithItsFirstImageAtItsPlace) {
    using test::gif::Screen, test::gif::SolidImage;
    // `shown` is the size the bitmap must have and `red` the part of it that the first image
    // covers, with right and bottom edges excluded. An image reaching over the screen's edge is
    // clipped: 30 to 50 across on a screen 40 wide leaves 30 to 40. On a screen lower than the
    // image, or of no size, the image is shown alone, at its own size and from the corner.
    const struct {
        const char* place;
        SIZE screen;
        RECT image;
        SIZE shown;
        RECT red;
    } cases[] = {
        {"within the screen", {40, 30}, {7, 5, 27, 15}, {40, 30}, {7, 5, 27, 15}},
        {"filling the screen", {20, 10}, {0, 0, 20, 10}, {20, 10}, {0, 0, 20, 10}},
        {"partly beyond the screen", {40, 30}, {30, 25, 50, 35}, {40, 30}, {30, 25, 40, 30}},
        {"wholly beyond the screen", {40, 30}, {45, 0, 50, 5}, {40, 30}, {}},
        {"on a screen lower than the image", {30, 5}, {3, 2, 23, 12}, {20, 10}, {0, 0, 20, 10}},
        {"on a screen of no size", {0, 0}, {3, 2, 23, 12}, {20, 10}, {0, 0, 20, 10}},
    };
    for (const auto& c : cases) {
        // The second image puts blue on the top left pixel, so drawing it would show even where
        // the first image fills the screen.
        const std::string file = Screen(c.screen.cx, c.screen.cy, /*backgroundIndex=*/1) + SolidImage(c.image, 0) +
                                 SolidImage({0, 0, 1, 1}, 1) + ';';
        std::vector<COLORREF> wanted;
        for (int y = 0; y < c.shown.cy; ++y) {
            // What the first image leaves uncovered must be white, not the blue that the file
            // names as background. An empty `red` holds no point, so that case is white
            // throughout.
            for (int x = 0; x < c.shown.cx; ++x)
                wanted.push_back(PtInRect(&c.red, {x, y}) ? RGB(255, 0, 0) : RGB(255, 255, 255));
        }
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(file, bitmap)) << c.place;
        // The pixels are compared as one flat list, which cannot tell 20 by 10 from 10 by 20, so
        // the size is checked first.
        ASSERT_EQ(std::pair(bitmap.GetWidth(), bitmap.GetHeight()), std::pair(int{c.shown.cx}, int{c.shown.cy}))
            << c.place;
        EXPECT_EQ(PixelsOf(bitmap), wanted) << c.place;
    }
}

TEST(CraftedPicture, ThatIsDamagedOrCutIsRefused) {
    // A partly decoded picture counts as a failure too: the TIFF that names two strips of four
    // rows has data for 8 of its 16 rows, and must not be shown with the rest blank.
    for (const auto& [damage, file] : test::DamagedPictures()) {
        CWinBmp bitmap;
        EXPECT_FALSE(Decode(file, bitmap)) << damage;
    }
}

// The sample bitmap written by the system's encoder in the container's format. The JPEG encoder uses the standard's
// own Huffman tables.
std::string SystemEncodedSample(const GUID& container, const char* name) {
    CWinBmp bitmap;
    EXPECT_TRUE(Decode(Load("quadrants.bmp"), bitmap));
    // The header and the bits point into the bitmap's own memory, so `bitmap` has to outlive the
    // encoding below.
    const BITMAPINFOHEADER& header = bitmap.GetBMI()->bmiHeader;
    const auto* bits = reinterpret_cast<const BYTE*>(&header + 1);
    const std::string path = test::TempPath(name);
    // Only a successful call may be balanced by CoUninitialize. It also succeeds when COM is
    // already running on this thread, and that call needs its balance as well.
    const bool initialised = SUCCEEDED(::CoInitialize(nullptr));
    {
        // The inner scope releases these interfaces before CoUninitialize, and lets go of the
        // stream's file before it is read back.
        win::ComPtr<IWICImagingFactory> factory;
        win::ComPtr<IWICBitmap> source;
        win::ComPtr<IWICStream> stream;
        win::ComPtr<IWICBitmapEncoder> encoder;
        win::ComPtr<IWICBitmapFrameEncode> frame;
        // The chain stops at the first failure, and the frame has to be committed before its
        // encoder. The rows go in as the DIB stores them, bottom first, while the codec takes the
        // first as the top one, so the encoded picture is upside down. Callers therefore compare
        // its size, or two readings of the same encoding, but not its pixels with the sample's.
        EXPECT_TRUE(
            SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                         factory.PutVoid())) &&
            SUCCEEDED(factory->CreateBitmapFromMemory(header.biWidth, header.biHeight, GUID_WICPixelFormat24bppBGR,
                                                      header.biSizeImage / header.biHeight, header.biSizeImage,
                                                      const_cast<BYTE*>(bits), source.Put())) &&
            SUCCEEDED(factory->CreateStream(stream.Put())) &&
            SUCCEEDED(stream->InitializeFromFilename(win::ToWide(path).c_str(), GENERIC_WRITE)) &&
            SUCCEEDED(factory->CreateEncoder(container, nullptr, encoder.Put())) &&
            SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder->CreateNewFrame(frame.Put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
            SUCCEEDED(frame->WriteSource(source.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
            SUCCEEDED(encoder->Commit()));
    }
    if (initialised) ::CoUninitialize();
    return test::FileContent(path);
}

TEST(CraftedPicture, JpegWithoutHuffmanTablesIsReadByTheStandardOnesWhenWholeAndRefusedWhenCut) {
    const std::string whole = SystemEncodedSample(GUID_ContainerFormatJpeg, "standard.jpg");
    const std::string withoutTables = test::WithoutSegments(whole, '\xC4');
    // Shows that tables were really dropped; otherwise the comparison below would set a file
    // against itself.
    ASSERT_LT(withoutTables.size(), whole.size());
    CWinBmp withTablesBitmap, withoutTablesBitmap;
    ASSERT_TRUE(Decode(whole, withTablesBitmap));
    ASSERT_TRUE(Decode(withoutTables, withoutTablesBitmap));
    EXPECT_EQ(PixelsOf(withoutTablesBitmap), PixelsOf(withTablesBitmap));

    // Cuts halfway between the start of the scan and the end of the file: with the scan at 600 of
    // 1000 bytes, 800 are kept. The end marker is put back, so the file closes properly and only
    // the coded data falls short.
    const size_t scan = withoutTables.find("\xFF\xDA"s);
    const std::string cut = withoutTables.substr(0, (scan + withoutTables.size()) / 2) + "\xFF\xD9"s;
    CWinBmp cutBitmap;
    EXPECT_FALSE(Decode(cut, cutBitmap));
}

TEST(CraftedPicture, TiffIsReadByItsStripsOrTiles) {
    using test::tiff::kRowsPerStrip, test::tiff::kStripByteCounts, test::tiff::Striped, test::tiff::WithoutField;
    // The picture has 16 rows of 96 bytes, 1536 in all. Strips of five rows make 5, 5, 5 and 1, so
    // the last holds 96 bytes instead of 480. Without byte counts, the length of an uncompressed
    // strip has to follow from the rows and their width; without rows per strip, the whole height
    // is one strip.
    const struct {
        const char* layout;
        std::string file;
    } cases[] = {
        {"one strip", test::tiff::Striped(16, 1)},
        {"strips of four rows", test::tiff::Striped(4, 4)},
        {"strips of five rows, the last one short", test::tiff::Striped(5, 4)},
        {"tiles", test::tiff::Tiled(2)},
        {"one strip without its byte counts", WithoutField(Striped(16, 1), kStripByteCounts)},
        {"one strip without its byte counts or rows per strip",
         WithoutField(WithoutField(Striped(16, 1), kStripByteCounts), kRowsPerStrip)},
    };
    for (const auto& c : cases) {
        CWinBmp bitmap;
        ASSERT_TRUE(Decode(c.file, bitmap)) << c.layout;
        EXPECT_EQ(PixelsOf(bitmap), test::tiff::kPicture) << c.layout;
    }
    // The sample's one strip is compressed, so the codec finds its end in the strip itself.
    CWinBmp sample, withoutCounts;
    ASSERT_TRUE(Decode(Load("quadrants.tif"), sample));
    // Dropping the entry leaves the directory and the strip where they were, so both readings
    // decode the same bytes.
    ASSERT_TRUE(Decode(WithoutField(Load("quadrants.tif"), kStripByteCounts), withoutCounts));
    EXPECT_EQ(PixelsOf(withoutCounts), PixelsOf(sample));
    // Only the size is compared: under Wine the encoder stores the blue, green and red bytes of its source as they
    // come, in a file that says red, green and blue.
    CWinBmp encoded;
    ASSERT_TRUE(Decode(SystemEncodedSample(GUID_ContainerFormatTiff, "encoded.tif"), encoded));
    EXPECT_EQ(std::pair(encoded.GetWidth(), encoded.GetHeight()), std::pair(70, 32));
}

}  // namespace
