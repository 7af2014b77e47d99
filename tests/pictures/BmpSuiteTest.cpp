// The picture library against the public-domain bitmap suite in data/bmpsuite.
#include <gtest/gtest.h>

#include "platform/pictures/AnyPicDecoder.h"
#include "tests/pictures/BmpSuite.h"

namespace {

// Read from the packed DIB, as a caller would; empty when the decoder refuses the data.
test::Picture Decoded(const std::string& data) {
    CWinBmp bitmap;
    if (!CAnyPicDecoder::MakeBmp(data.data(), data.size(), &bitmap)) return {};
    const BITMAPINFOHEADER& header = bitmap.GetBMI()->bmiHeader;
    const int stride = (header.biWidth * 3 + 3) / 4 * 4;
    test::Picture picture{header.biWidth, header.biHeight, {}};
    for (int y = 0; y < header.biHeight; ++y) {
        const BYTE* row = reinterpret_cast<const BYTE*>(&header + 1) + stride * (header.biHeight - 1 - y);
        for (int x = 0; x < header.biWidth; ++x)
            picture.pixels.push_back(RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return picture;
}

TEST(BmpSuite, GoodFilesLookLikeTheirReferencesAndQuestionableOnesAreReadSoOrRefused) {
    test::bmpsuite::ExpectSuiteRead(Decoded, /*questionableMatch=*/true);
}

TEST(BmpSuite, EveryFileThatTheSystemCodecReadsIsRead) {
    for (const test::bmpsuite::File& file : test::bmpsuite::Files()) {
        const std::string path = test::bmpsuite::PathOf(file.name);
        if (test::bmpsuite::ReadBySystem(path).pixels.empty()) continue;
        EXPECT_FALSE(Decoded(test::FileContent(path)).pixels.empty()) << file.name;
    }
}

}  // namespace
