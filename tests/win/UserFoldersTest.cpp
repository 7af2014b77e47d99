// The user's temporary and application data folders, wherever the system puts them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"

namespace {

using test::kForeignName;
using test::WideTempPath;

// What the narrow calls write into the folder must land in the wide one.
void ExpectReaches(const std::string& narrowFolder, const std::wstring& wideFolder) {
    ASSERT_FALSE(narrowFolder.empty());
    EXPECT_TRUE(narrowFolder.ends_with('\\')) << narrowFolder;
    EXPECT_LT(narrowFolder.size(), size_t{MAX_PATH}) << narrowFolder;
    const win::UniqueHandle file = win::OwnFile(::CreateFileA((narrowFolder + "probe").c_str(), GENERIC_WRITE, 0,
                                                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_TRUE(file) << narrowFolder;
    EXPECT_TRUE(test::WideFileExists(wideFolder + L"\\probe")) << narrowFolder;
}

// A chain of folders whose path is longer than the narrow calls take.
std::wstring DeepFolder(const std::wstring& link) {
    std::wstring path = WideTempPath(L"deep");
    while (path.size() <= MAX_PATH) path += L"\\" + link;
    return path;
}

TEST(UserFolders, TheTemporaryFolderIsReachedByItsShortNameWhenTheLongOneWillNotDo) {
    // The last is the longest that leaves room for Varo's own folder in it.
    for (const std::wstring& folder : {WideTempPath(L"plain"), WideTempPath(kForeignName),
                                       DeepFolder(L"a folder with a long name"), test::FolderOfLength(243)}) {
        ASSERT_TRUE(test::MakeWideFolders(folder));
        const test::ScopedTemporaryFolder redirected(folder);
        ExpectReaches(win::TemporaryFolder(), folder);
        EXPECT_EQ(win::TemporaryFolderProblem(), "");
    }
    const test::ScopedTemporaryFolder plain(WideTempPath(L"plain"));
    EXPECT_EQ(win::TemporaryFolder(), test::TempPath("plain\\"));
}

TEST(UserFolders, AFolderWithoutAUsablePathIsRefusedByName) {
    const struct {
        std::wstring folder;
        bool exists;
        const char* shown;
        const char* reason;
    } cases[] = {
        // A folder that is not there has no short name, as on a volume that keeps none.
        {WideTempPath(kForeignName), false, "?ukasz", "code page"},
        // Short names are no shorter than names that fit 8.3 already.
        {DeepFolder(L"ABCDEFGH"), true, "\\ABCDEFGH\\ABCDEFGH", "longer than 243 characters"},
    };
    for (const auto& c : cases) {
        if (c.exists) {
            ASSERT_TRUE(test::MakeWideFolders(c.folder));
        }
        const test::ScopedTemporaryFolder redirected(c.folder);
        EXPECT_EQ(win::TemporaryFolder(), "");
        const std::string problem = win::TemporaryFolderProblem();
        EXPECT_TRUE(problem.starts_with("Varo cannot use the temporary folder ")) << problem;
        EXPECT_NE(problem.find(c.shown), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
}

TEST(UserFolders, TheApplicationDataFolderIsTheUsersOwnEvenWhereTheCodePageLacksItsLetters) {
    const std::wstring folder = WideTempPath(kForeignName + std::wstring(L"\\AppData"));
    ASSERT_TRUE(test::MakeWideFolders(folder));
    std::string varo, problem;
    {
        const test::ScopedApplicationData redirected(folder);
        varo = win::UserDataFolder();
        problem = win::UserDataFolderProblem();
    }
    ASSERT_TRUE(varo.ends_with("\\Varo\\")) << varo;
    EXPECT_EQ(problem, "");
    ASSERT_TRUE(win::MakeFolders(varo));
    ExpectReaches(varo, folder + L"\\Varo");
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
}

TEST(UserFolders, NoApplicationDataFolderIsTakenWhereTheSystemGivesNone) {
    // The system fails for a setting that is empty and for one that is no full path, and hands back what it has.
    for (const wchar_t* setting : {L"", L"relative"}) {
        const test::ScopedApplicationData redirected(setting);
        EXPECT_EQ(win::UserDataFolder(), "") << setting;
        EXPECT_EQ(win::UserDataFolderProblem(),
                  "Varo cannot use the application data folder: Windows gives none for this user.")
            << setting;
    }
}

}  // namespace
