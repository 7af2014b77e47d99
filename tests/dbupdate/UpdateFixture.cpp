/*
 * Backs the fixture of the update tests with checks made as objects go away and with small
 * builders of test data.
 */
#include "tests/dbupdate/UpdateFixture.h"

#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Text.h"

ErrorBox::~ErrorBox() {
    EXPECT_TRUE(m_box.Text().starts_with("Error - ")) << m_box.Text();
}

std::string ContentOf(const Instance& file) {
    std::size_t size = 0;
    // The call fills in the size, and the string takes exactly that many bytes, so binary content
    // with zeros in it comes through whole.
    const win::UniqueGlobal block(file ? file->GetMMContentInMem(&size) : nullptr);
    return block ? std::string(win::LockedGlobal(block.Get()).As<char>(), size) : "no content";
}

win::UniqueGlobal OnePixelDib() {
    constexpr WORD kBitsPerPixel = 32;
    const BITMAPINFO dib = {{sizeof(BITMAPINFOHEADER), 1, 1, 1, kBitsPerPixel, BI_RGB, 0, 0, 0, 0, 0}, {{1, 2, 3, 0}}};
    return win::CopyToGlobal(&dib, sizeof dib);
}

void UpdateTest::TearDown() {
    EXPECT_FALSE(CurrentDbThread && CurrentDbThread->IsThreadBlocked());
    TreeTest::TearDown();
}

void UpdateTest::OpenProject() {
    if (!GetQuildoc()->NewProject("Shop", nullptr)) test::Abort("No project");
}
