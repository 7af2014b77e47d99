/*
 * Runs the storage helpers against real files and registry keys: replacing, listing and removing
 * files, reading and writing byte records, and reading registry values. Files with letters that
 * the code page lacks are made through wide calls and then reached through the narrow helpers, so
 * that a name converted to a look-alike shows as wrong content or a missing file. Each test makes
 * the files and keys it needs. Expectations on a whole listing, such as a single file or a single
 * subkey, also need a folder or product key that starts out empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/win/Bytes.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"

namespace {

using Names = std::vector<std::string>;

TEST(Files, AFailedReplacementKeepsTheOldFileAndLeavesNothingBehind) {
    const std::string path = test::WriteTempFile("page.sdt", "old");
    // The callback fills the temporary file and then reports failure, so the half-written content
    // must not take the place of the page.
    EXPECT_FALSE(win::ReplaceFileWith(path, [](const std::string& temporary) {
        EXPECT_TRUE(win::WriteWholeFile(temporary, "half"));
        return false;
    }));
    {
        // A share mode of 0 refuses every other opening while this handle lives, so the write has
        // to fail. The inner scope closes the handle before the content is read.
        const auto lock =
            win::OwnFile(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(win::WriteWholeFile(path, "new"));
    }
    EXPECT_EQ(test::FileContent(path), "old");
    // A temporary file left by either failed attempt would appear here as a second name.
    EXPECT_EQ(win::ListFiles(test::TempPath()), Names{"page.sdt"});

    EXPECT_TRUE(win::WriteWholeFile(path, ""));
    EXPECT_EQ(test::FileContent(path), "");
}

TEST(Files, FoldersAreMadeAndRemovedAtAnyDepth) {
    test::WriteTempFile("a\\b\\c\\file", "x");
    // One call on the top folder has to take the two folders and the file below it along.
    EXPECT_TRUE(win::RemoveFolder(test::TempPath("a")));
    EXPECT_FALSE(win::IsFolder(test::TempPath("a")));
}

TEST(Files, AFolderIsListedAndRemovedByNamesThatReachItsOwnEntries) {
    const std::wstring folder = test::WideTempPath(L"listed");
    ASSERT_TRUE(test::MakeWideFolders(folder + L"\\" + test::kForeignName));
    // The code page would make "Lukasz.txt", "..\s.txt" outside the folder and the device "NUL.txt" of these.
    const std::pair<std::wstring, std::string> files[] = {{L"plain.txt", "plain"},
                                                          {test::kForeignName + std::wstring(L".txt"), "foreign"},
                                                          {L"\uFF0E\uFF0E\uFF3Cs.txt", "fullwidth"},
                                                          {L"\uFF2E\uFF35\uFF2C.txt", "device"}};
    for (const auto& [name, content] : files) ASSERT_TRUE(test::WriteWideFile(folder + L"\\" + name, content));
    ASSERT_TRUE(test::WriteWideFile(folder + L"\\" + test::kForeignName + L"\\inside.txt", "inside"));
    // This is the file that "..\s.txt" would reach from the listed folder. Its content is checked
    // last, after the removal, which must not have followed that name.
    const std::string outside = test::WriteTempFile("s.txt", "outside");

    const std::string narrowFolder = test::TempPath("listed");
    const Names names = win::ListFiles(narrowFolder);
    std::set<std::string> read;
    // The short names that the system makes up cannot be foretold, so the files are told apart by
    // content. A name that cannot be read, such as that of the subfolder, would add an "unread"
    // entry and fail the comparison.
    for (const std::string& name : names) {
        const std::optional<win::Bytes> bytes = win::ReadWholeFile(win::JoinPath(narrowFolder, name));
        read.insert(bytes ? std::string(bytes->begin(), bytes->end()) : "unread " + name);
    }
    EXPECT_EQ(read, (std::set<std::string>{"plain", "foreign", "fullwidth", "device"}));
    // A name that the code page can hold is listed unchanged, not by a short name.
    EXPECT_EQ(std::ranges::count(names, "plain.txt"), 1);

    EXPECT_TRUE(win::RemoveFolder(narrowFolder));
    EXPECT_FALSE(win::IsFolder(narrowFolder));
    EXPECT_EQ(test::FileContent(outside), "outside");
}

// The system reports a device as a file of any name and in any folder, and opening it reads the device or waits on it.
TEST(Files, ADeviceIsNoFileWhateverItsFolderAndExtension) {
    const char* devices[] = {
        "NUL",      "C:\\NUL.sdt",           "COM1.sdt", "CON.sdt", "AUX",         "CONIN$",         "conout$",
        "nul .sdt", "C:\\windows\\LPT1.bmp", "Aux.",     "prn:x",   "lpt\xB9.bmp", "C:/temp/Con.GOT"};
    for (const char* device : devices) EXPECT_FALSE(win::IsFile(device)) << device;
    // The whole name before the dot has to match: NULL and COM10 only begin like NUL and COM1, and
    // are plain files.
    const std::string plain = test::WriteTempFile("NULL.sdt", "page");
    EXPECT_TRUE(win::IsFile(plain));
    EXPECT_TRUE(win::IsFile(test::WriteTempFile("COM10.sdt", "page")));
}

TEST(ByteReader, ReadsWhatWasWrittenAndFailsOnEveryTruncation) {
    win::ByteWriter writer;
    writer.U16(0x1234);
    writer.Text("name");
    writer.U32(0xFFFFFFFE);
    // Numbers are stored with the low byte first, so 0x1234 begins with 0x34.
    EXPECT_EQ(writer.Data()[0], 0x34);

    // Every shorter prefix is tried, from no bytes up to the full record. The comparison stops at
    // the first field that is cut, and by then the reader must already report failure; only the
    // full length gives all three fields.
    for (size_t size = 0; size <= writer.Data().size(); ++size) {
        win::ByteReader reader(win::ByteView(writer.Data()).first(size));
        const bool same = reader.U16() == 0x1234 && reader.Text() == "name" && reader.U32() == 0xFFFFFFFE;
        EXPECT_EQ(same, size == writer.Data().size());
        EXPECT_EQ(reader.Ok(), same);
    }
}

TEST(ByteReader, RefusesACountThatTheBytesCannotHold) {
    // The first four bytes are the count 3, and five bytes follow. Three items of one byte fit,
    // but three of two bytes would need six, so that count comes back as 0 and the reader fails.
    const BYTE bytes[] = {3, 0, 0, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(win::ByteReader(bytes).Count(1), 3u);
    win::ByteReader reader(bytes);
    EXPECT_EQ(reader.Count(2), 0u);
    EXPECT_FALSE(reader.Ok());
}

TEST(Registry, ReadsOnlyValuesOfTheRightTypeAndNeverPastTheirEnd) {
    // The key is not there yet, and asking with IfMissing::Fail must not make it. The next call
    // makes it.
    EXPECT_FALSE(win::OpenProductKey("General", win::IfMissing::Fail));
    const win::UniqueKey key = win::OpenProductKey("General");
    const DWORD number = 7;
    ::RegSetValueExA(key.Get(), "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    ::RegSetValueExA(key.Get(), "Cut", 0, REG_SZ, win::AsBytes("abcdef").data(), 3);

    // Three bytes were stored without a terminating null, so the text has to end at the stored
    // size.
    EXPECT_EQ(win::ReadText(key.Get(), "Cut"), "abc");
    EXPECT_FALSE(win::ReadText(key.Get(), "Number"));
    EXPECT_EQ(win::SubkeyNames(win::OpenProductKey().Get()), std::vector<std::wstring>{L"General"});
}

TEST(Registry, APathIsReadAsTheNarrowPathThatReachesWhatItNames) {
    const win::UniqueKey key = win::OpenProductKey("General");
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    // The code page would name this folder in place of the other.
    ASSERT_TRUE(test::MakeWideFolders(test::WideTempPath(L"Lukasz")));
    const auto store = [&](const char* name, const std::wstring& path) {
        ASSERT_TRUE(test::WriteWideValue(key.Get(), win::ToWide(name).c_str(), path));
    };
    store("Folder", folder + L"\\");
    store("Page", folder + L"\\new.sdt");
    // This folder is never made, so it has no short name and reading the value gives nothing.
    store("Gone", test::WideTempPath(test::kForeignName + std::wstring(L"2\\")));
    store("Plain", test::WideTempPath(L"plain\\"));

    const std::optional<std::string> stored = win::ReadPath(key.Get(), "Folder");
    // The probe goes in by the narrow path and is looked for by the wide one. A path to the
    // look-alike folder could be written to as well, but would leave no probe here.
    ASSERT_TRUE(stored && win::WriteWholeFile(*stored + "probe", "x"));
    EXPECT_TRUE(test::WideFileExists(folder + L"\\probe")) << *stored;
    // A page that is not there yet has no short name, but its folder has.
    const std::optional<std::string> page = win::ReadPath(key.Get(), "Page");
    ASSERT_TRUE(page && win::WriteWholeFile(*page, "page"));
    EXPECT_TRUE(test::WideFileExists(folder + L"\\new.sdt")) << *page;
    EXPECT_EQ(win::ReadPath(key.Get(), "Gone"), std::nullopt);
    EXPECT_EQ(win::ReadPath(key.Get(), "Plain"), test::TempPath("plain\\"));
    EXPECT_EQ(win::ReadPath(key.Get(), "Missing"), std::nullopt);
}

TEST(Text, LettersBeyondAsciiSurviveStorageAndCompareWithoutCase) {
    // The single byte E9 of the code page is the pair C3 A9 in UTF-8.
    EXPECT_EQ(win::ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(win::FromUtf8("Caf\xC3\xA9"), "Caf\xE9");
    EXPECT_TRUE(win::EqualsNoCase("CAF\xC9", "caf\xE9"));
}

}  // namespace
