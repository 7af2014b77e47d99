// A picture of the database dropped on a scene, beside decoding it once.
#include <gtest/gtest.h>

#include "bench/Figure.h"
#include "platform/pictures/AnyPicDecoder.h"
#include "tests/pictures/LargePictures.h"
#include "tests/playercore/CoreFixture.h"
#include "tests/support/PeakMemory.h"

namespace {

using bench::kMegabyte;
using DropBench = CoreTest;

// The drop decodes the picture into the cache as a bitmap file, which the page then shows.
TEST_F(DropBench, APictureDroppedOnAScene) {
    constexpr int kSide = 8192;
    const std::string jpeg = test::jpeg::Baseline(kSide, kSide);
    const Instance photo = Referenced(m_lamp, "Photo");
    ASSERT_TRUE(photo->ReplaceMMContent(test::WriteTempFile("large.jpg", jpeg).c_str()));
    const double decode = bench::Milliseconds([&] {
        CWinBmp bitmap;
        if (!CAnyPicDecoder::MakeBmp(jpeg.data(), jpeg.size(), &bitmap)) test::Abort("The picture was not decoded");
    });
    double megabytes = 0;
    const double drop = bench::Milliseconds([&] {
        megabytes = test::PeakGrowth([&] {
                        if (!Drop(photo, {300, 20})) test::Abort("The picture was not dropped");
                        UpdateWindow(Stage());
                    }) /
                    kMegabyte;
    });
    const double picture = bench::DecodedMegabytes(kSide, kSide);
    // The decoded picture is written to the cache, read back and decoded there, and given to the screen.
    bench::Report("Drop an 8192x8192 JPEG on a scene and show it, against decoding it", drop, decode, 4);
    // The decoded picture, and then the page's bitmap of four bytes a pixel beside what it decodes from the cache.
    bench::Report("  the same: peak memory, against the picture", megabytes, picture, 2.5, "MB");
}

}  // namespace
