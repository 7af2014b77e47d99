/*
 * Publishes a saved page through the Publish export of squash32.dll and checks the folder it
 * makes. The fixture saves a page of a red and a blue picture, whose files share a name but lie in
 * different folders and tables. Tests then alter the tables, files or names, save the page again
 * where its ids changed, publish it, and load the result to see that both pictures still show.
 * Failing cases expect a message box with the reason and no published page.
 */
#include <gtest/gtest.h>

#include "platform/engine/files/PageFile.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"
#include "tests/support/Dialogs.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

constexpr POINT kInFirst{50, 50};
constexpr POINT kInSecond{150, 50};
constexpr size_t kFirstPosition = 1;  // after the background

bool Publish(const std::string& page, const std::string& folder) {
    const win::UniqueLibrary library(win::LoadProgramLibrary("squash32.dll"));
    // Looked up by name at run time, so this signature must match the export's by hand; the
    // compiler cannot check it. A missing export aborts, since no test here could say anything
    // without it.
    auto* publish = win::FindExport<BOOL(HWND, const char*, const char*)>(library.Get(), "Publish");
    if (!publish) Abort("squash32.dll has no Publish");
    return publish(nullptr, page.c_str(), folder.c_str());
}

// Two pictures whose files have the same name, from two tables.
struct Publishing : testing::Test {
    // The members are ready before this body runs, so page can be used although it is declared
    // after stage. The folders come first, as the bitmaps are written into them.
    Publishing() {
        for (const char* folder : {"work\\a", "work\\b"}) win::MakeFolders(TempPath(folder));
        stage.Screen().SetPageName(page);
        stage.AddBackground();
        stage.Add(plugin::kPicture, "First", {0, 0, 100, 100})
            .SetContentFile(prop::kContentId, WriteBitmap("work\\a\\same.bmp", kRed));
        KFObject& second = stage.Add(plugin::kPicture, "Second", {100, 0, 200, 100});
        // Set before the content file, so that the file is entered in this table and not in the
        // page's own.
        second.SetText(prop::kContentTable, TempPath("work\\Other.GOT"));
        second.SetContentFile(prop::kContentId, WriteBitmap("work\\b\\same.bmp", kBlue));
        WriteTempFile("work\\Page.act", "\1\2\3\4\5\6");
        stage.Save(page);
    }

    void ExpectBothPictures(const std::string& path, bool published) {
        // A failed load ends just this helper; the calling test is marked as failed but goes on.
        ASSERT_TRUE(stage.Load(path, published));
        stage.Page().Draw();
        EXPECT_EQ(stage.Pixel(kInFirst), kRed);
        EXPECT_EQ(stage.Pixel(kInSecond), kBlue);
    }

    // The same page with a bit above the first picture's content id, which a cut id would not see.
    std::string PageWithContentIdAbove32Bits() const {
        const PageRecord good = PageRecord::Read(page).value();
        PageRecord bad(TempPath("work\\Wide.SDT"));
        bad.topLevel = good.topLevel;
        for (size_t position = 0; position < good.Count(); ++position) {
            ObjectRecord object = good.Object(position);
            if (position == kFirstPosition) {
                // The result of the search is used unchecked, so the object at kFirstPosition has
                // to be the picture, with its content id stored as a 64-bit number.
                auto& id = std::ranges::find(object.properties, prop::kContentId, &PropertyRecord::id)->value;
                // The lower 32 bits stay as they were. An id of 5 becomes 4294967301, which cut to
                // 32 bits is 5 again and would pass for the good one.
                id = std::get<int64_t>(id) | int64_t{1} << 32;
            }
            bad.Add(object);
        }
        EXPECT_TRUE(bad.Write());
        return TempPath("work\\Wide.SDT");
    }

    Stage stage;
    const std::string page = TempPath("work\\Page.SDT");
};

}  // namespace

TEST_F(Publishing, MakesAFolderThatPlaysOnItsOwnWhereverItIsMoved) {
    ASSERT_TRUE(Publish(page, TempPath("out")));
    // Publishing again must replace the first result: the list below has no same_3.bmp. The two
    // tables have become one, Page.GOT, and the second same.bmp is numbered.
    ASSERT_TRUE(Publish(page, TempPath("out")));
    EXPECT_EQ(win::ListFiles(TempPath("out")), (Texts{"Page.GOT", "Page.SDQ", "Page.act", "same.bmp", "same_2.bmp"}));
    // With the sources gone and the folder moved, the pictures can be found just in the folder
    // itself, so any path kept to the old places would show.
    ASSERT_TRUE(win::RemoveFolder(TempPath("work")));
    ASSERT_TRUE(MoveFileA(TempPath("out").c_str(), TempPath("moved").c_str()));
    ExpectBothPictures(TempPath("moved\\Page.SDQ"), /*published=*/true);
}

TEST_F(Publishing, IntoThePagesOwnFolderHarmsNothingThere) {
    // Occupies the name that a copied picture would take, with content that no picture has, so
    // overwriting it would be noticed.
    WriteTempFile("work\\same.bmp", "the author's");
    ASSERT_TRUE(Publish(page, ""));
    EXPECT_EQ(FileContent(TempPath("work\\same.bmp")), "the author's");
    ExpectBothPictures(TempPath("work\\Page.SDQ"), /*published=*/true);
    ExpectBothPictures(page, /*published=*/false);
}

// The page's short name with another extension can be the short name of an unrelated file in the publishing folder, for
// Windows numbers short names for each extension apart. Only files named after the page's own name are its own.
TEST_F(Publishing, APageReachedByItsShortNameWritesOnlyFilesNamedAfterItsOwnName) {
    const std::wstring own = WideTempPath(L"work\\") + kForeignName;
    for (const wchar_t* extension : {L".SDT", L".GOT", L".act"}) {
        // The last argument makes the copy fail when the target exists, so an older file cannot
        // pass for this one.
        ASSERT_TRUE(
            CopyFileW(win::WithExtension(win::ToWide(page), extension).c_str(), (own + extension).c_str(), TRUE));
    }
    const std::wstring ownShortName = ShortFileNameOf(own + L".SDT").value_or(std::wstring());
    const std::wstring out = WideTempPath(L"out");
    ASSERT_TRUE(MakeWideFolders(out));
    std::vector<std::wstring> others;
    for (const wchar_t* extension : {L".SDQ", L".GOT", L".act"}) {
        const std::optional<std::wstring> other =
            MakeFileWithShortName(out, win::WithExtension(ownShortName, extension), kForeignName, extension, "other");
        ASSERT_TRUE(other) << win::FromWide(extension);
        others.push_back(*other);
    }
    const std::string shortPage = win::NarrowName(own + L".SDT").value();
    const std::wstring published = out + L"\\" + kForeignName + L".SDQ";
    {
        const ExpectedBox refused;
        // Nothing in the folder has the published page's long name yet, so the narrow calls have
        // no short name to reach it by, and publishing must refuse and name that file.
        EXPECT_FALSE(Publish(shortPage, TempPath("out")));
        EXPECT_NE(refused.Text().find(win::UnreachableNameText("the file", published)), std::string::npos)
            << refused.Text();
    }
    // An earlier publication made with the wide calls, which the narrow ones reach by its short names.
    ASSERT_TRUE(WriteWideFile(published, ""));
    ASSERT_TRUE(WriteWideFile(win::WithExtension(published, L".act"), ""));
    // The table is a copy of the real one, where the other two files of the earlier publication
    // are empty.
    ASSERT_TRUE(CopyFileW(win::WithExtension(win::ToWide(page), L".GOT").c_str(),
                          win::WithExtension(published, L".GOT").c_str(), TRUE));
    ASSERT_TRUE(Publish(shortPage, TempPath("out")));
    ExpectBothPictures(win::NarrowName(published).value(), /*published=*/true);
    for (const std::wstring& other : others) {
        EXPECT_EQ(FileContent(win::NarrowName(other).value_or("")), "other") << win::DisplayedText(other);
    }
}

TEST_F(Publishing, CopiesAContentFileUnderItsOwnNameWhereTheTableHoldsItsShortOne) {
    char shortName[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameA(WriteBitmap("work\\a\\long picture.bmp", kRed).c_str(), shortName, MAX_PATH), 0u);
    // Opens the page's own table, so the id returned by enterFile belongs to the table that the
    // first picture uses.
    GOTManager* table =
        GetInstanceManager().contentManager.open(TempPath("work\\Page.GOT"), ContentManager::kExistingOnly);
    ASSERT_NE(table, nullptr);
    stage.Find("First")->SetInteger(prop::kContentId, table->enterFile(shortName));
    // Publish reads the page from the disk, so the new id has to be saved first.
    stage.Save(page);
    ASSERT_TRUE(Publish(page, TempPath("out")));
    // The first picture's copy no longer competes for same.bmp, so the second keeps that name
    // without a number.
    EXPECT_EQ(win::ListFiles(TempPath("out"), "*.bmp"), (Texts{"long picture.bmp", "same.bmp"}));
    ExpectBothPictures(TempPath("out\\Page.SDQ"), /*published=*/true);
}

TEST_F(Publishing, SaysWhatIsWrongAndWritesNoPage) {
    // The second picture's file is missing for the last two cases. The page with the wide id must
    // still be called damaged, and the intact one must name the missing file.
    DeleteFileA(TempPath("work\\b\\same.bmp").c_str());
    const std::pair<std::string, const char*> cases[] = {
        {TempPath("Unsaved.SDT"), "has not been saved"},
        {WriteTempFile("Damaged.SDT", "VAROPAGE"), "damaged"},
        {PageWithContentIdAbove32Bits(), "Wide.SDT\nThis file is damaged"},
        {page, "b\\same.bmp\nThis content file was not found"},
    };
    for (const auto& [path, complaint] : cases) {
        const ExpectedBox box;
        EXPECT_FALSE(Publish(path, TempPath("out")));
        EXPECT_NE(box.Text().find(complaint), std::string::npos) << box.Text();
        EXPECT_EQ(win::ListFiles(TempPath("out"), "*.SDQ"), Texts{});
    }
}

TEST_F(Publishing, NeverCopiesAContentFileFromTheCurrentFolder) {
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // Puts the current folder back on any way out, including a failed ASSERT, so later tests do
    // not run in a temporary folder.
    const win::ScopeExit restore([&] { SetCurrentDirectoryA(before); });
    // From current\\sub the name ..\\same.bmp leads to this decoy, while seen from the table's
    // folder it leads to nothing.
    WriteTempFile("current\\same.bmp", "decoy");
    win::MakeFolders(TempPath("current\\sub"));
    SetCurrentDirectoryA(TempPath("current\\sub").c_str());
    GOTManager* table =
        GetInstanceManager().contentManager.open(TempPath("work\\Page.GOT"), ContentManager::kExistingOnly);
    ASSERT_NE(table, nullptr);
    stage.Find("First")->SetInteger(prop::kContentId, table->enterFile("..\\same.bmp"));
    stage.Save(page);
    {
        const ExpectedBox box;
        EXPECT_FALSE(Publish(page, TempPath("out")));
        EXPECT_NE(box.Text().find("..\\same.bmp\nThis content file was not found"), std::string::npos) << box.Text();
    }
    // Beside the table is where the bare name is looked for.
    const std::string beside = WriteBitmap("work\\same.bmp", kRed);
    ASSERT_TRUE(Publish(page, TempPath("out")));
    // The decoy has other content, so equality shows which file was copied.
    EXPECT_EQ(FileContent(TempPath("out\\same.bmp")), FileContent(beside));
}
