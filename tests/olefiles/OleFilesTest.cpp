/*
 * Converts plain files into OLE compound files, reads them back through the system's own storage
 * functions to compare the bytes, and checks that a failed conversion leaves an existing target as
 * it was.
 */
#include <gtest/gtest.h>

#include "platform/olefiles/OleFiles.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/support/Sandbox.h"

namespace {

std::string ContentsStream(const std::string& path) {
    constexpr DWORD kMode = STGM_READ | STGM_SHARE_EXCLUSIVE;
    win::ComPtr<IStorage> storage;
    win::ComPtr<IStream> stream;
    if (FAILED(StgOpenStorage(win::ToWide(path).c_str(), nullptr, kMode, nullptr, 0, storage.Put())) ||
        FAILED(storage->OpenStream(L"Contents", nullptr, kMode, 0, stream.Put())))
        return "no such stream";
    // The buffer has to be longer than the longest content tested, 70,003 bytes, or a stream with
    // surplus bytes would pass for a right one.
    std::string bytes(100'000, '\0');
    ULONG count = 0;
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &count);
    return bytes.substr(0, count);
}

TEST(ConvertObjFile, PutsTheBytesIntoTheContentsStream) {
    const std::string target = test::TempPath("object.doc");
    // Coming second, the empty content must replace the 70,003 bytes that the first pass left in
    // the same target.
    for (const std::string& content : {std::string(70'000, '\0').append("a\r\n"), std::string()}) {
        ASSERT_TRUE(VROLEConvertObjFileToStorage(test::WriteTempFile("source.doc", content).c_str(), target.c_str()));
        EXPECT_EQ(ContentsStream(target), content);
    }
}

TEST(ConvertObjFile, FailsWithoutTouchingTheTarget) {
    const std::string target = test::WriteTempFile("object.doc", "earlier");
    EXPECT_FALSE(VROLEConvertObjFileToStorage(test::TempPath("missing.doc").c_str(), target.c_str()));
    EXPECT_EQ(test::FileContent(target), "earlier");
    EXPECT_FALSE(VROLEConvertObjFileToStorage(target.c_str(), test::TempPath("no folder\\object.doc").c_str()));
}

}  // namespace
