/*
 * Checks how multimedia instances take in content from files, memory blocks and DIBs, and how they
 * hand it back as global memory, files and cache files. The tests obtain a class through the
 * fixture, make an instance from known bytes and compare what comes out, mostly through TextOf.
 * Refused calls are followed by checks that stored content or files on disk did not change. The
 * last test covers the extension lookups by which a class is chosen for a file.
 */
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "tests/database/DatabaseFixture.h"
#include "tests/support/UserFolders.h"

namespace {

using Content = DatabaseFixture;

// Takes over the handle, so pass only a block that nobody else will free. The string is built
// before the locals go, and the lock, declared last, is released before the block. Its length
// comes from the block, so zero bytes are kept.
std::string TextOf(HGLOBAL owned) {
    const win::UniqueGlobal block(owned);
    const win::LockedGlobal locked(owned);
    return {locked.As<char>(), locked.Size()};
}

TEST_F(Content, IsCopiedAtOnceAndFollowsAReplacement) {
    const std::string file = test::WriteTempFile("logo.GIF", "first");
    const Instance image = Media("Image")->NewMMDataInstance(file.c_str());
    // With the source gone, the content read below can only be the copy made at creation, and the
    // path can serve as an unreadable file later.
    DeleteFileA(file.c_str());
    EXPECT_STREQ(image->GetName(), "logo.GIF");
    EXPECT_STREQ(image->GetMMMinorType(), "gif");
    std::size_t size = 0;
    // The block holds a terminating zero that the reported size leaves out: 6 bytes against 5. The
    // explicit length keeps that zero in the expected string.
    EXPECT_EQ(TextOf(image->GetMMContentInMem(&size)), std::string("first\0", 6));
    EXPECT_EQ(size, 5U);

    EXPECT_FAILS(image->ReplaceMMContent(file.c_str()), "cannot be read");
    EXPECT_TRUE(image->ReplaceMMContent(test::WriteTempFile("photo.jpg", "second").c_str()));
    EXPECT_STREQ(image->GetMMFileName(), "photo.jpg");
    EXPECT_EQ(TextOf(image->GetMMhDIB()), "second");
    EXPECT_FAILS(Scenes()->NewMMDataInstance(test::TempPath("photo.jpg").c_str()), "not a multimedia class");
}

TEST_F(Content, OfACloneOutlivesItsSource) {
    const Instance source = Media("Text")->NewMMDataInstance(test::WriteTempFile("a.txt", "words").c_str());
    const Instance clone = source->Clone(nullptr);
    // Erased before the clone is added, so the clone cannot fetch the words from its source later.
    source->Erase();
    EXPECT_EQ(clone->Add(), 0);
    EXPECT_EQ(TextOf(clone->GetMMhDIB()), "words");
}

// Two pixels, black and red.
const struct {
    // One bit per pixel and no colour count, which means a full palette of two entries. The struct
    // is 40 + 8 + 4 = 52 bytes without padding, so it can be copied as a packed DIB.
    BITMAPINFOHEADER header{sizeof header, 2, 1, 1, 1, BI_RGB};
    // RGBQUAD runs blue, green, red, so the second entry is red.
    RGBQUAD colours[2] = {{0, 0, 0, 0}, {0, 0, 255, 0}};
    // The top bit is the leftmost pixel: 0x40 is 01000000, giving index 0, then index 1. A row is
    // padded to four bytes.
    BYTE pixels[4] = {0x40};
} dib;

TEST_F(Content, ADibComesOutAsItWentInAndAsAValidBitmapFile) {
    const win::UniqueGlobal block = win::CopyToGlobal(&dib, sizeof dib);
    EXPECT_FAILS(Media("Image")->NewMMDataInstanceFromhDIB(block.Get(), sizeof dib + 100), "memory block");
    // The 40 bytes fit in the block but end before the palette and pixels.
    EXPECT_FAILS(Media("Image")->NewMMDataInstanceFromhDIB(block.Get(), sizeof dib.header), "not a bitmap");

    const Instance image = Media("Image")->NewMMDataInstanceFromhDIB(block.Get(), sizeof dib);
    EXPECT_EQ(win::ExtensionOf(image->GetName()), ".bmp");
    EXPECT_EQ(TextOf(image->GetMMhDIB()), std::string(reinterpret_cast<const char*>(&dib), sizeof dib));

    const std::string file = test::TempPath("out.bmp");
    image->GetMMContentToFile(file.c_str());
    // LoadImageA reads the file independently of the database code, so a wrong file header would
    // show here.
    const win::UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    const win::UniqueDC dc(CreateCompatibleDC(nullptr));
    // Declared after the bitmap and the DC, hence destroyed first; GDI does not delete a bitmap
    // that is still selected.
    const win::Selected selected(dc.Get(), bitmap.Get());
    EXPECT_EQ(GetPixel(dc.Get(), 1, 0), RGB(255, 0, 0));
}

TEST_F(Content, ReplacedFromMemoryItLeavesTheCallerItsBlock) {
    const Instance image = Media("Image")->NewMMDataInstance(test::WriteTempFile("logo.gif", "GIF89a").c_str());
    const std::string bytes = "not a bitmap";
    const win::UniqueGlobal block = win::CopyToGlobal(bytes.data(), bytes.size());
    EXPECT_FAILS(image->ReplaceMMContentFromMem(block.Get(), bytes.size() + 1), "memory block");
    EXPECT_FAILS(image->ReplaceMMContentFromhDIB(block.Get(), bytes.size()), "not a bitmap");
    // Both refusals must leave the earlier content whole.
    EXPECT_EQ(TextOf(image->GetMMhDIB()), "GIF89a");

    // A size below that of the block is allowed and cuts the content: 12 - 4 = 8 bytes, "not a
    // bi".
    EXPECT_TRUE(image->ReplaceMMContentFromMem(block.Get(), bytes.size() - 4));
    EXPECT_EQ(TextOf(image->GetMMhDIB()), "not a bi");
    EXPECT_STREQ(image->GetMMFileName(), "logo.gif");
    // The block can still be locked at its full 12 bytes, so ownership stayed with the caller,
    // unlike with TextOf.
    EXPECT_EQ(win::LockedGlobal(block.Get()).Size(), bytes.size());

    const win::UniqueGlobal bitmap = win::CopyToGlobal(&dib, sizeof dib);
    EXPECT_TRUE(image->ReplaceMMContentFromhDIB(bitmap.Get(), sizeof dib));
    EXPECT_EQ(TextOf(image->GetMMhDIB()), std::string(reinterpret_cast<const char*>(&dib), sizeof dib));
    // Plain memory left the name alone, while a DIB changes the extension to match the new format.
    EXPECT_STREQ(image->GetMMFileName(), "logo.bmp");
    EXPECT_EQ(win::LockedGlobal(bitmap.Get()).Size(), sizeof dib);
}

TEST_F(Content, ACacheFileStaysInTheCacheFolderWhateverItsName) {
    HLI_SetCacheFolder(test::TempPath("cache"));
    EXPECT_EQ(Store(Media("MMFile"), {{"ComponentName", "none"}})->GetMMContentToCacheFile(), "");
    const Instance file = Media("MMFile")->NewMMDataInstance(test::WriteTempFile("a.sdt", "page").c_str());
    // Joined unchanged to the cache folder, this name would climb two levels out of it.
    Set(file, "ComponentName", "..\\..\\evil.sdt");
    const std::string cached = file->GetMMContentToCacheFile();
    EXPECT_EQ(win::FolderOf(cached), test::TempPath("cache\\"));
    EXPECT_EQ(test::FileContent(cached), "page");

    for (const char* program : {"VaroPlay.exe", "ztkv7ply.DLL", "Setup.Bat"}) {
        Set(file, "ComponentName", program);
        EXPECT_EQ(file->GetMMContentToCacheFile(), "") << program;
        // An empty result alone would not prove that nothing was written, so the sanitised name is
        // looked up on disk too.
        EXPECT_FALSE(win::IsFile(win::JoinPath(test::TempPath("cache"), win::SafeFileName(program)))) << program;
    }

    // "\u0141ogo.sdt", stored elsewhere, shows as "?ogo.sdt", whose safe form names the file of another.
    const std::string other = test::WriteTempFile("cache\\_ogo.sdt", "other");
    // The bytes C5 81 are U+0141 in UTF-8. The second escape ends at "o", which is no hexadecimal
    // digit.
    ASSERT_TRUE(file->GetPropertyInfo("ComponentName")->SetValueAsStoredUtf8("\xC5\x81ogo.sdt"));
    EXPECT_EQ(file->GetMMContentToCacheFile(), "");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "?ogo.sdt", LastError());
    EXPECT_EQ(test::FileContent(other), "other");
}

TEST_F(Content, NoCacheFileIsWrittenWhereTheTemporaryFolderHasNoUsablePath) {
    HLI_SetCacheFolder("");
    const Instance file = Media("MMFile")->NewMMDataInstance(test::WriteTempFile("a.sdt", "page").c_str());
    {
        // The code page lacks "Ł", and a folder that is not there has no short name either.
        const test::ScopedTemporaryFolder redirected(test::WideTempPath(test::kForeignName));
        // Must run inside this block, while the redirection object is alive.
        EXPECT_EQ(file->GetMMContentToCacheFile(), "");
    }
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "Varo cannot use the temporary folder", LastError());
    EXPECT_FALSE(win::IsFile(win::FullPath("a.sdt")));
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
}

TEST_F(Content, ExtensionsLeadToClassesThatExist) {
    for (const char* extension : {"BMP", "pct", "avi", "mov", "mpg", "txt", "wav", "Mid"}) {
        const auto cls = Media(MMExtGetClassNameFromExt(extension));
        // Stops the test on a null class, which the next lines would dereference.
        ASSERT_TRUE(cls) << extension;
        EXPECT_TRUE(MMExtFileType(cls->GetMultimediaType(), extension));
        EXPECT_NE(MMExtGetMinorType(MMExtGetMajorType(cls->GetMultimediaType()), extension), nullptr);
    }
    EXPECT_FALSE(MMExtFileType(MMType::Image, "wav"));
    // An extension can be accepted by one type and refused by another: wav passes for Text but not
    // for Image.
    EXPECT_TRUE(MMExtFileType(MMType::Text, "wav"));
    EXPECT_EQ(MMExtGetClassNameFromExt("xyz"), nullptr);
}

}  // namespace
