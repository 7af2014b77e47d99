/*
 * Checks the tables that give content files their numbers, and the palettes that a page takes from
 * colour table files. The table tests change files on the disk while a table is open, then look at
 * both sides: what the object in memory still holds and what the file contains. The colour tests
 * read the result back from the palette that the screen has selected.
 */
#include <gtest/gtest.h>
#include <psapi.h>

#include <array>

#include "platform/win/Files.h"
#include "tests/engine/TestStage.h"

using test::TempPath;

namespace {

// The most memory that the process has had in use at any time.
size_t PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) test::Abort("No memory counters");
    return counters.PeakWorkingSetSize;
}

// A file of that size that takes no room on the disk.
std::string WriteSparseFile(const char* name, LONGLONG size) {
    // Nothing is written: the file pointer is moved to the wanted size and the end of the file is
    // set there.
    const std::string path = TempPath(name);
    const auto file = win::OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (!file || !SetFilePointerEx(file.Get(), {.QuadPart = size}, nullptr, FILE_BEGIN) || !SetEndOfFile(file.Get())) {
        test::Abort("Cannot make " + path);
    }
    return path;
}

GOTManager* Open(const char* name, ContentManager::OpenMode mode) {
    return GetInstanceManager().contentManager.open(TempPath(name), mode);
}

}  // namespace

TEST(ContentTables, AreCreatedOnlyWhenAskedAndNeverOverADamagedOne) {
    EXPECT_EQ(Open("A.GOT", ContentManager::kExistingOnly), nullptr);
    ASSERT_NE(Open("A.GOT", ContentManager::kCreateIfMissing), nullptr);
    EXPECT_NE(Open("A.GOT", ContentManager::kExistingOnly), nullptr);

    // The table is already open at this point, so the manager has to look at the file again to
    // refuse it. The last check shows that the refusal did not replace the damaged content with a
    // new table.
    test::WriteTempFile("A.GOT", "damaged");
    EXPECT_EQ(Open("A.GOT", ContentManager::kCreateIfMissing), nullptr);
    EXPECT_EQ(test::FileContent(TempPath("A.GOT")), "damaged");
}

TEST(ContentTables, ThatAreCutDamagedOrForeignChangeNothing) {
    GOTManager* table = Open("Good.GOT", ContentManager::kCreateIfMissing);
    table->enterFile("one.bmp");
    table->enterFile("two.wav");
    const std::string good = test::FileContent(TempPath("Good.GOT"));
    // Starts with two cases that the loop does not make: one byte too many, and a whole file of
    // another format.
    std::vector<std::string> bad{good + '\0', test::FileContent(test::WriteBitmap("Foreign.GOT", test::kRed))};
    // For each offset, one file is cut off there and another has the lowest bit of that byte
    // flipped. Offset 0 gives the empty file, and a table of n bytes gives 2n + 2 bad files in
    // all.
    for (size_t at = 0; at < good.size(); ++at) {
        bad.push_back(good.substr(0, at));
        bad.push_back(good);
        bad.back()[at] ^= 0x01;
    }
    for (const std::string& content : bad) {
        test::WriteTempFile("Good.GOT", content);
        // A failed load must leave the open table as it was, with both entries still readable.
        EXPECT_FALSE(table->load());
        EXPECT_EQ(Open("Good.GOT", ContentManager::kCreateIfMissing), nullptr);
        EXPECT_EQ(test::FileContent(TempPath("Good.GOT")), content);
        ASSERT_EQ(table->count(), 2u);
        EXPECT_EQ(table->getHeaderAt(0x20002)->name, "two.wav");
    }
}

TEST(ContentTables, AreSharedByPathAndFollowTheirFile) {
    GOTManager* table = Open("A.GOT", ContentManager::kCreateIfMissing);
    EXPECT_EQ(table->addFileContent("one.bmp", plugin::kFileContent), 0x20001u);
    EXPECT_EQ(table->addFileContent("two.wav", plugin::kFileContent), 0x20002u);
    // Names are compared without regard to case, so this finds the first entry again and adds
    // none.
    EXPECT_EQ(table->addFileContent("ONE.BMP", plugin::kFileContent), 0x20001u);
    // A second object on the same file, with its path in another case, sets the priority. That it
    // reaches the file shows below, where the copy loaded as B.GOT has priority 7.
    EXPECT_TRUE(GOTManager(TempPath("a.got")).setContentPriority(0x20002, 7));
    // There are two entries, so number 3 lies past the end and gives null.
    EXPECT_EQ(table->getHeaderAt(3), nullptr);
    EXPECT_EQ(table->describe(0x20001, nullptr).kind, ContentDescription::Kind::NamedByHeader);

    GOTManager* replaced = Open("B.GOT", ContentManager::kCreateIfMissing);
    ASSERT_TRUE(win::CopyWholeFile(TempPath("A.GOT"), TempPath("B.GOT")));
    // B.GOT was opened while empty. Loading again replaces that with the two entries of the copied
    // file.
    ASSERT_TRUE(replaced->load());
    ASSERT_EQ(replaced->count(), 2u);
    // The plain number 2 finds the same entry as the full id 0x20002 does elsewhere.
    EXPECT_EQ(replaced->getHeaderAt(2)->name, "two.wav");
    EXPECT_EQ(replaced->getContentPriority(0x20002)->priority, 7u);
}

TEST(ContentTables, TakeInTheContentsOfAnImportedObjectUnderNewNumbers) {
    test::Stage stage;
    KFObject& button = stage.Add(plugin::kButton, "Button", {});
    const std::string up = test::WriteBitmap("up.bmp", test::kRed);
    const std::string down = test::WriteBitmap("down.bmp", test::kBlue);
    button.SetContentFile(prop::kButtonUpBitmap, up);
    button.SetContentFile(prop::kButtonDownBitmap, down);
    button.SetInteger(prop::kButtonCursor, plugin::MakeContentId(plugin::kFileContent, 3));
    // Takes number 1 in the other table, so the two bitmaps come in as 2 and 3, after the entry
    // that is already there.
    Open("Other.GOT", ContentManager::kCreateIfMissing)->enterFile("taken.bmp");

    EXPECT_TRUE(button.MoveContentToTable(TempPath("Other.GOT")));
    EXPECT_EQ(button.ContentIds(), (std::vector<uint32_t>{0x20002, 0x20003}));
    EXPECT_EQ(button.GetContentFile(prop::kButtonUpBitmap), up);
    EXPECT_EQ(button.GetContentFile(prop::kButtonDownBitmap), down);
}

TEST(ContentTables, FindAFileStoredWithARelativeFolderBesideTheTableAndNeverInTheCurrentFolder) {
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // The current folder belongs to the whole process, so it is put back even when an ASSERT
    // leaves the test early.
    const win::ScopeExit restore([&] { SetCurrentDirectoryA(before); });
    // From the current folder each name below reaches one of these.
    for (const char* decoy : {"current\\up.bmp", "current\\gone.bmp", "current\\sub\\pic.bmp"})
        test::WriteTempFile(decoy, "decoy");
    // The folder exists because a decoy was written into it. From here "..\gone.bmp" would reach
    // current\gone.bmp.
    SetCurrentDirectoryA(TempPath("current\\sub").c_str());
    const std::string up = test::WriteTempFile("tables\\up.bmp", "up");
    const std::string pic = test::WriteTempFile("tables\\pic.bmp", "pic");
    const std::string full = test::WriteTempFile("elsewhere\\full.bmp", "full");

    GOTManager* table = Open("tables\\T.GOT", ContentManager::kCreateIfMissing);
    // Of a relative name just the last part counts: "..\sub\pic.bmp" is found as tables\pic.bmp.
    // "..\gone.bmp" has no file beside the table, so it gives an empty string although a decoy
    // exists. A full path is used as it stands.
    const std::pair<std::string, std::string> cases[] = {
        {"..\\up.bmp", up},        {".\\pic.bmp", pic},  {"sub\\..\\pic.bmp", pic},
        {"..\\sub\\pic.bmp", pic}, {"..\\gone.bmp", ""}, {full, full},
    };
    for (const auto& [stored, found] : cases) EXPECT_EQ(table->locateFile(table->enterFile(stored)), found) << stored;
}

TEST(ColorTables, ComeFromAPaletteFileOrElseAreTheDefault) {
    const test::Stage stage;
    const auto secondColor = [&](const std::string& file) {
        stage.Page().SetColorTableFromFile(file);
        PALETTEENTRY entries[256] = {};
        EXPECT_EQ(GetPaletteEntries(stage.Screen().CurrentPalette(), 0, 256, entries), 256u);
        return RGB(entries[1].peRed, entries[1].peGreen, entries[1].peBlue);
    };
    // Three bytes make a colour, so the second one is made of the bytes 4, 5 and 6. A file may
    // hold fewer than 256 colours.
    EXPECT_EQ(secondColor(test::WriteTempFile("a.act", "\1\2\3\4\5\6")), RGB(4, 5, 6));
    // 771 bytes are 257 colours, one more than a palette holds. The file is refused as a whole and
    // gives the same colour as a missing one.
    EXPECT_EQ(secondColor(test::WriteTempFile("b.act", std::string(771, 'x'))), secondColor(TempPath("missing.act")));
}

TEST(ColorTables, OfAnotherSizeAreNotEvenRead) {
    const test::Stage stage;
    const auto palette = [&](const std::string& file) {
        stage.Page().SetColorTableFromFile(file);
        std::array<PALETTEENTRY, 256> entries = {};
        GetPaletteEntries(stage.Screen().CurrentPalette(), 0, 256, entries.data());
        // Each entry is four bytes, so whole palettes can be compared as lists of DWORDs.
        return std::vector<DWORD>(reinterpret_cast<const DWORD*>(entries.data()),
                                  reinterpret_cast<const DWORD*>(entries.data() + entries.size()));
    };
    const std::string huge = WriteSparseFile("huge.act", MAXLONG);
    // The peak is measured, not the present use, so that a buffer already freed by the second
    // measurement still shows.
    const size_t peakBefore = PeakMemory();
    EXPECT_EQ(palette(huge), palette(TempPath("missing.act")));
    // Reading the file at once would take almost 2 GiB. The limit of 64 MiB leaves room for what
    // the rest of the work needs.
    EXPECT_LT(PeakMemory() - peakBefore, size_t{64} << 20) << "The file was read.";
}
