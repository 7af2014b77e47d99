// The user's temporary and application data folders, wherever the system puts them.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"

namespace {

using test::kForeignName;
using test::WideTempPath;

// What the narrow calls write into the folder must land in the wide one.
void ExpectReaches(const std::string& narrowFolder, const std::wstring& wideFolder) {
    // With an empty folder the probe would land in the current folder, so the check ends here. It
    // leaves only this function, and the calling test goes on.
    ASSERT_FALSE(narrowFolder.empty());
    EXPECT_TRUE(narrowFolder.ends_with('\\')) << narrowFolder;
    // MAX_PATH counts the terminating null, so a path that fits is shorter than it.
    EXPECT_LT(narrowFolder.size(), size_t{MAX_PATH}) << narrowFolder;
    // CREATE_NEW fails if the file is there already, so success means that this call made the
    // probe. The handle closes with the statement, and the probe is deleted at the end so that the
    // same folder can be checked again.
    EXPECT_TRUE(win::OwnFile(::CreateFileA((narrowFolder + "probe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr)))
        << narrowFolder;
    EXPECT_TRUE(test::WideFileExists(wideFolder + L"\\probe")) << narrowFolder;
    ::DeleteFileW((wideFolder + L"\\probe").c_str());
}

// A chain of folders whose path is longer than the narrow calls take.
std::wstring DeepFolder(const std::wstring& link) {
    // The path grows by whole links until it is past MAX_PATH. With a link of eight letters each
    // turn adds nine characters, one of them the separator.
    std::wstring path = WideTempPath(L"deep");
    while (path.size() <= MAX_PATH) path += L"\\" + link;
    return path;
}

// The plain folder can be used as it is. The second has a letter that the code page lacks and the
// third is too long, so both need their short names. The fourth is exactly 192 characters long,
// the limit that the next test exceeds by one.
TEST(UserFolders, TheTemporaryFolderIsReachedByItsShortNameWhenTheLongOneWillNotDo) {
    // The last is the longest that leaves room for the cache's pages in it.
    for (const std::wstring& folder : {WideTempPath(L"plain"), WideTempPath(kForeignName),
                                       DeepFolder(L"a folder with a long name"), test::FolderOfLength(192)}) {
        ASSERT_TRUE(test::MakeWideFolders(folder));
        const test::ScopedTemporaryFolder redirected(folder);
        ExpectReaches(win::TemporaryFolder(), folder);
        EXPECT_EQ(win::TemporaryFolderProblem(), "");
    }
    // A folder whose long path will do comes back under that path, with only the final backslash
    // added.
    const test::ScopedTemporaryFolder plain(WideTempPath(L"plain"));
    EXPECT_EQ(win::TemporaryFolder(), test::TempPath("plain\\"));
}

TEST(UserFolders, AFolderWithoutAUsablePathIsRefusedByName) {
    const struct {
        std::wstring folder;
        bool exists;
        // A part of the path as the message shows it, where a letter that the code page lacks
        // appears as "?" and not as a similar letter.
        const char* shown;
        const char* reason;
    } cases[] = {
        // A folder that is not there has no short name, as on a volume that keeps none.
        {WideTempPath(kForeignName), false, "?ukasz", "code page"},
        // Short names are no shorter than names that fit 8.3 already.
        {DeepFolder(L"ABCDEFGH"), true, "\\ABCDEFGH\\ABCDEFGH", "longer than 192 characters"},
        {test::FolderOfLength(193), true, "\\LONG\\AAAAAAAA", "longer than 192 characters"},
    };
    for (const auto& c : cases) {
        // A case for a missing folder must leave it unmade, because making it could give it a
        // short name and so a usable path.
        if (c.exists) {
            ASSERT_TRUE(test::MakeWideFolders(c.folder));
        }
        const test::ScopedTemporaryFolder redirected(c.folder);
        // The refusal itself is only an empty string. The reason comes from a second call, which
        // has to be made under the same redirection.
        EXPECT_EQ(win::TemporaryFolder(), "");
        const std::string problem = win::TemporaryFolderProblem();
        EXPECT_TRUE(problem.starts_with("Varo cannot use the temporary folder ")) << problem;
        EXPECT_NE(problem.find(c.shown), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    // The look-alike of the first case must not have been made on the way.
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
}

TEST(UserFolders, TheApplicationDataFolderIsTheUsersOwnEvenWhereTheCodePageLacksItsLetters) {
    const std::wstring folder = WideTempPath(kForeignName + std::wstring(L"\\AppData"));
    ASSERT_TRUE(test::MakeWideFolders(folder));
    // Both results outlive the redirection, which ends with the inner scope, so the path is then
    // tested without it.
    std::string varo, problem;
    {
        const test::ScopedApplicationData redirected(folder);
        varo = win::UserDataFolder();
        problem = win::UserDataFolderProblem();
    }
    ASSERT_TRUE(varo.ends_with("\\Varo\\")) << varo;
    EXPECT_EQ(problem, "");
    // The probe can be written only into a folder that exists.
    ASSERT_TRUE(win::MakeFolders(varo));
    ExpectReaches(varo, folder + L"\\Varo");
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
}

// A file made with the wide calls, as another program would make it.
void MakeWideFile(const std::wstring& path) {
    // CREATE_ALWAYS empties a file that is already there, so the file holds just "wide"
    // afterwards.
    const win::UniqueHandle file = win::OwnFile(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << win::DisplayedText(path);
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(file.Get(), "wide", 4, &written, nullptr));
}

// Gives at most the first 16 bytes, which is enough for the short texts used here. A file that
// cannot be opened or read gives "", the same as an empty file.
std::string Contents(const std::string& narrowPath) {
    const win::UniqueHandle file = win::OwnFile(::CreateFileA(narrowPath.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    char bytes[16] = {};
    DWORD read = 0;
    return file && ::ReadFile(file.Get(), bytes, sizeof bytes, &read, nullptr) ? std::string(bytes, read) : "";
}

TEST(UserFolders, ANameThatWindowsHandsOverReachesTheSameFileOrNone) {
    const std::wstring folder = WideTempPath(L"names");
    ASSERT_TRUE(test::MakeWideFolders(folder + L"\\x"));
    // The code page would turn each of these into a look-alike: "Lukasz.bmp", "x\d\..\..\s.bmp" two folders up, and
    // the device "NUL.bmp". Those other files exist, so that reaching one of them would show.
    const std::wstring names[] = {kForeignName + std::wstring(L".bmp"),
                                  L"x\\d\uFF3C\uFF0E\uFF0E\uFF3C\uFF0E\uFF0E\uFF3Cs.bmp", L"\uFF2E\uFF35\uFF2C.bmp"};
    MakeWideFile(folder + L"\\s.bmp");
    MakeWideFile(folder + L"\\Lukasz.bmp");
    for (const std::wstring& name : names) {
        const std::wstring path = folder + L"\\" + name;
        // The file does not exist yet and so has no short name. Nothing may come back, even where
        // a look-alike is there to be found.
        EXPECT_EQ(win::NarrowName(path), std::nullopt) << win::DisplayedText(path);
        MakeWideFile(path);
        const std::optional<std::string> narrow = win::NarrowName(path);
        ASSERT_TRUE(narrow) << win::DisplayedText(path);
        EXPECT_FALSE(win::NamesDevice(*narrow)) << *narrow;
        // The look-alikes hold the same text, so this shows only that the name reaches some file.
        // The deletion that follows tells which one.
        EXPECT_EQ(Contents(*narrow), "wide") << *narrow;
        ASSERT_TRUE(::DeleteFileW(path.c_str()));
        // With the file gone its narrow name must reach nothing. Had it led to a look-alike,
        // "wide" would still be read.
        EXPECT_EQ(Contents(*narrow), "") << *narrow;
    }
    // No such file was made, but the code page holds every letter of the path, so it is given
    // unchanged.
    EXPECT_EQ(win::NarrowName(folder + L"\\plain.bmp"), test::TempPath("names\\plain.bmp"));
    EXPECT_EQ(win::NarrowName(L""), std::nullopt);
}

TEST(UserFolders, ASaveTargetKeepsItsOwnNameInAFolderThatOnlyItsShortNameReaches) {
    const std::wstring foreign = WideTempPath(kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(foreign));
    ASSERT_TRUE(test::MakeWideFolders(WideTempPath(L"plain")));
    // The short name of a folder comes without a final backslash, so the expected targets add
    // their own.
    const std::optional<std::string> shortFolder = win::NarrowName(foreign);
    ASSERT_TRUE(shortFolder);
    MakeWideFile(foreign + L"\\My page.sdt");
    MakeWideFile(WideTempPath(L"plain\\My page.sdt"));
    // Only the folder needs a short name here. "My page.sdt" has a blank and so is no 8.3 name,
    // yet it must keep its long form, and "New page.sdt" must be accepted although no such file
    // exists.
    const struct {
        std::wstring path;
        std::optional<std::string> target;
    } cases[] = {
        {foreign + L"\\My page.sdt", *shortFolder + "\\My page.sdt"},
        {foreign + L"\\New page.sdt", *shortFolder + "\\New page.sdt"},
        // A fullwidth letter that is not there has no short name.
        {foreign + L"\\\uFF2Dy page.sdt", std::nullopt},
        {WideTempPath(L"plain\\My page.sdt"), test::TempPath("plain\\My page.sdt")},
    };
    for (const auto& c : cases) EXPECT_EQ(win::NarrowTargetName(c.path), c.target) << win::DisplayedText(c.path);
    // The target has to open the existing file as well as spell its name correctly.
    EXPECT_EQ(Contents(*win::NarrowTargetName(foreign + L"\\My page.sdt")), "wide");
}

TEST(UserFolders, AFileNamedAfterAnotherTakesItsLongNameAndNeverAnUnrelatedFilesShortName) {
    const std::wstring page = WideTempPath(kForeignName + std::wstring(L".sdt"));
    MakeWideFile(page);
    // The short name depends on what else is in the folder, so it is asked for and not written out
    // as a constant.
    const std::optional<std::wstring> pageShortName = test::ShortFileNameOf(page);
    ASSERT_TRUE(pageShortName);
    // A file that another program made before, whose name the maker of a colliding file tries first.
    const std::wstring older = WideTempPath(kForeignName + std::wstring(L" stary.got"));
    ASSERT_TRUE(test::WriteWideFile(older, "older"));
    // This file has a long name of its own, but its short name is that of the page with .got as
    // the extension. Changing the extension in the page's short path would therefore reach it.
    const std::optional<std::wstring> unrelated = test::MakeFileWithShortName(
        win::ToWide(test::TempPath()), win::WithExtension(*pageShortName, L".got"), kForeignName, L".got", "unrelated");
    ASSERT_TRUE(unrelated) << win::DisplayedText(*pageShortName);
    const std::string shortPage = win::NarrowName(page).value_or("");
    // Asks for the name of the .got file that belongs to a page. The callback receives the page's
    // own long name and changes the extension there, not in the short path that was passed in.
    const auto table = [](const std::string& path, std::string& refusal) {
        return win::NameAfter(
            path, [](const std::wstring& own) { return win::WithExtension(own, L".got"); }, refusal);
    };

    std::string refusal;
    // The page has no .got file yet, so there is no short name to give. Any result here would be a
    // file that belongs to something else.
    EXPECT_EQ(table(shortPage, refusal), std::nullopt);
    // The refusal shows the long name that was wanted, not the short one that the call was given.
    EXPECT_EQ(refusal, win::UnreachableNameText("the file", win::WithExtension(page, L".got")));
    // Once the file exists it has a short name, and the same call finds it.
    MakeWideFile(win::WithExtension(page, L".got"));
    const std::optional<std::string> own = table(shortPage, refusal);
    ASSERT_TRUE(own);
    EXPECT_EQ(Contents(*own), "wide");
    EXPECT_EQ(*own, win::NarrowName(win::WithExtension(page, L".got")));
    // Only the last extension is exchanged, and the file need not exist where the code page holds
    // the whole path.
    EXPECT_EQ(table(test::TempPath("plain.page.sdt"), refusal), test::TempPath("plain.page.got"));
    EXPECT_EQ(Contents(win::NarrowName(*unrelated).value_or("")), "unrelated");
    EXPECT_EQ(Contents(win::NarrowName(older).value_or("")), "older");
}

// The current folder for a while.
class ScopedCurrentFolder : win::Pinned {
public:
    explicit ScopedCurrentFolder(const std::wstring& folder) : m_old(MAX_PATH, L'\0') {
        // On success the call returns the length without the terminating null, and the string is
        // cut to it. This has to happen before the new folder is set, or there would be nothing to
        // go back to.
        m_old.resize(::GetCurrentDirectoryW(MAX_PATH, m_old.data()));
        EXPECT_TRUE(::SetCurrentDirectoryW(folder.c_str()));
    }
    // The destructor also runs when a failed assertion leaves the test early, so later tests do
    // not start in the wrong folder.
    ~ScopedCurrentFolder() { ::SetCurrentDirectoryW(m_old.c_str()); }

private:
    // Kept as wide text, so that a folder with letters outside the code page can be restored too.
    std::wstring m_old;
};

TEST(UserFolders, AFullPathReachesTheFileInTheCurrentFolderWhateverItsName) {
    // The code page would put "Lukasz", and "d\..", the folder above, in place of these.
    const std::wstring folders[] = {WideTempPath(L"plain"), WideTempPath(kForeignName),
                                    WideTempPath(L"d\uFF3C\uFF0E\uFF0E")};
    // The same file name is placed one folder up and in the look-alike folder, where a wrongly
    // converted path would end.
    MakeWideFile(WideTempPath(L"page.sdt"));
    ASSERT_TRUE(test::MakeWideFolders(WideTempPath(L"Lukasz")));
    MakeWideFile(WideTempPath(L"Lukasz\\page.sdt"));
    for (const std::wstring& folder : folders) {
        ASSERT_TRUE(test::MakeWideFolders(folder));
        // The current folder belongs to the whole process. This object puts the old one back at
        // the end of each turn, before the next folder is set.
        const ScopedCurrentFolder current(folder);
        // The full path is asked for before the file exists, so in the second and third folder it
        // can be reached only through the short name of the folder.
        ASSERT_TRUE(win::WriteWholeFile(win::FullPath("page.sdt"), "here")) << win::DisplayedText(folder);
        EXPECT_TRUE(test::WideFileExists(folder + L"\\page.sdt")) << win::DisplayedText(folder);
        EXPECT_EQ(Contents(win::FullPath("page.sdt")), "here") << win::FullPath("page.sdt");
        EXPECT_TRUE(win::IsFullPath(win::FullPath("page.sdt"))) << win::FullPath("page.sdt");
    }
    // A path that led to one of these files would have replaced "wide" with "here".
    EXPECT_EQ(Contents(test::TempPath("page.sdt")), "wide");
    EXPECT_EQ(Contents(test::TempPath("Lukasz\\page.sdt")), "wide");
    const ScopedCurrentFolder plain(folders[0]);
    EXPECT_EQ(win::FullPath("new.sdt"), test::TempPath("plain\\new.sdt"));
}

TEST(UserFolders, ARefusedNameIsShownWithoutLookAlikes) {
    // The text is made from the wide path alone, so no such file has to exist. The first letter is
    // shown as "?", because "Lukasz" would be the name of a different file.
    const std::string text = win::UnreachableNameText("the file", L"C:\\" + std::wstring(kForeignName) + L".bmp");
    EXPECT_TRUE(text.starts_with("Varo cannot use the file C:\\?ukasz.bmp: its path has letters that")) << text;
}

TEST(UserFolders, AFolderGivenInTheSystemsDeviceSpaceIsTakenInItsPlainForm) {
    for (const std::wstring& folder : {WideTempPath(L"plain"), WideTempPath(kForeignName)}) {
        ASSERT_TRUE(test::MakeWideFolders(folder));
        // Both prefixes lead into the device space. The folder that comes back must reach the same
        // place without counting as a device itself.
        for (const wchar_t* deviceSpace : {L"\\\\?\\", L"\\\\.\\"}) {
            const test::ScopedTemporaryFolder redirected(deviceSpace + folder);
            ExpectReaches(win::TemporaryFolder(), folder);
            EXPECT_FALSE(win::NamesDevice(win::TemporaryFolder())) << win::TemporaryFolder();
            EXPECT_EQ(win::TemporaryFolderProblem(), "");
        }
    }
    {
        const test::ScopedApplicationData redirected(L"\\\\.\\" + WideTempPath(L"plain"));
        EXPECT_EQ(win::UserDataFolder(), test::TempPath("plain\\Varo\\"));
    }
    // Outside the device space a final dot or blank is dropped, so that these would name the folder plain.
    for (const wchar_t* name : {L"plain.", L"plain "}) {
        // With this prefix the system takes the name as it stands, which is how a folder ending in
        // a dot or blank can be made at all. The folder plain exists since the loop above, so
        // dropping the prefix would lead to a real but different folder.
        const std::wstring folder = L"\\\\?\\" + WideTempPath(name);
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        const test::ScopedApplicationData redirected(folder);
        EXPECT_EQ(win::UserDataFolder(), "");
        EXPECT_EQ(win::UserDataFolderProblem(),
                  "Varo cannot use the application data folder " + win::DisplayedText(folder) +
                      ": outside the system's device space its path names another folder.");
    }
}

TEST(UserFolders, AnApplicationDataFolderThatIsNoFullPathOrADeviceIsRefusedByName) {
    // Each case holds the folder to set and the rest of the message that follows the common
    // beginning.
    for (const auto& c : test::kUnusableApplicationData) {
        const test::ScopedApplicationData redirected(c.folder);
        EXPECT_EQ(win::UserDataFolder(), "") << c.refusal;
        EXPECT_EQ(win::UserDataFolderProblem(),
                  std::string("Varo cannot use the application data folder ") + c.refusal);
    }
}

TEST(UserFolders, NoApplicationDataFolderIsTakenWhereTheSystemGivesNone) {
    // The system fails for a setting that is empty and for one that is no full path, and hands back what it has.
    for (const wchar_t* setting : {L"", L"relative"}) {
        const test::ScopedApplicationData redirected(setting);
        EXPECT_EQ(win::UserDataFolder(), "") << setting;
        // The system gave no folder, so the message names none, not even the setting that was
        // tried.
        EXPECT_EQ(win::UserDataFolderProblem(),
                  "Varo cannot use the application data folder: Windows gives none for this user.")
            << setting;
    }
}

}  // namespace
