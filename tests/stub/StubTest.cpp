#include <gtest/gtest.h>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "stub/ResourceIds.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

namespace {

using namespace std::string_literals;

constexpr char kMissingComponent[] = "The executable is missing a component.";

std::string CopyProgram(const std::string& file, const std::string& name) {
    return test::WriteTempFile(name, test::FileContent(win::ProgramFolder() + file));
}

std::string MakeExecutable(const std::string& name, std::string content = "\3\0abcd"s, std::string argument = "7:42") {
    const std::string path = CopyProgram("tavrin.exe", name);
    const HANDLE update = ::BeginUpdateResourceA(path.c_str(), FALSE);
    ::UpdateResourceA(update, RT_RCDATA, MAKEINTRESOURCEA(IDR_STUB_CONTENT), 0, content.data(), content.size());
    ::UpdateResourceA(update, RT_RCDATA, MAKEINTRESOURCEA(IDR_STUB_ARGUMENT), 0, argument.data(), argument.size());
    EXPECT_TRUE(::EndUpdateResourceA(update, FALSE));
    return path;
}

std::string PlayerCommandOf(const std::string& executable) {
    CopyProgram("recorder.exe", "VaroPlay.exe");
    test::Program stub(executable);
    EXPECT_EQ(stub.WaitForExit(), 0u);
    EXPECT_TRUE(test::WaitUntil([] { return win::IsFile(test::TempPath("started.txt")); }));
    return test::FileContent(test::TempPath("started.txt"));
}

void SetCache(const std::string& folder) {
    win::WriteText(win::OpenProductKey("General").Get(), "VaroCache", folder);
}

TEST(Stub, WritesItsConnectionIntoTheCacheAndStartsThePlayer) {
    const std::string cache = test::TempPath(std::string(100, 'c'));
    win::MakeFolders(cache);
    SetCache(cache);
    EXPECT_EQ(PlayerCommandOf(MakeExecutable("MyApp.EXE")), "varoplay " + cache + "\\MyApp.ctn|7:42");
    EXPECT_EQ(test::FileContent(cache + "\\MyApp.ctn"), "abc");
}

TEST(Stub, ReplacesAnUnusableCacheAndCutsALongArgument) {
    SetCache("C:\\Nowhere");
    const std::string command = PlayerCommandOf(MakeExecutable("App.exe", "\1\0a"s, std::string(2000, 'x')));
    const std::string cache = win::TemporaryFolder() + "Varo\\";
    EXPECT_TRUE(command.starts_with("varoplay " + cache + "App.ctn|xxx")) << command;
    EXPECT_EQ(command.size(), 999u);
    EXPECT_EQ(win::ReadText(win::OpenProductKey("General").Get(), "VaroCache"), cache);
}

TEST(Stub, KeepsItsCacheOutOfTheTemporaryFolderItselfWhereOtherProgramsFilesLie) {
    // The temporary folder, as an earlier run stored it, without its final backslash, and by its short name.
    const std::wstring foreign = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(foreign));
    const std::string executable = MakeExecutable("Setup.exe");
    for (const std::wstring& temporary : {test::WideTempPath(L"plain"), foreign}) {
        ASSERT_TRUE(test::MakeWideFolders(temporary));
        const test::ScopedTemporaryFolder redirected(temporary);
        const std::string folder = win::TemporaryFolder();
        for (const std::string& stored : {folder, win::ToLower(folder.substr(0, folder.size() - 1))}) {
            ::DeleteFileA(test::TempPath("started.txt").c_str());
            SetCache(stored);
            const std::string cache = win::TemporaryFolder() + "Varo\\";
            EXPECT_EQ(PlayerCommandOf(executable), "varoplay " + cache + "Setup.ctn|7:42") << stored;
            EXPECT_EQ(win::ReadText(win::OpenProductKey("General").Get(), "VaroCache"), cache);
            EXPECT_TRUE(test::WideFileExists(temporary + L"\\Varo\\Setup.ctn"));
            EXPECT_FALSE(test::WideFileExists(temporary + L"\\Setup.ctn"));
        }
    }
}

// The code page would name the first "Lukasz.exe" and the second the device "NUL". A connection that does not exist yet
// has no short name, and one whose name the code page lacks cannot be made.
TEST(Stub, NamesItsConnectionAfterItsOwnNameOrRefusesItNamingIt) {
    const std::string cache = test::TempPath("cache\\");
    win::MakeFolders(cache);
    SetCache(cache);
    CopyProgram("recorder.exe", "VaroPlay.exe");
    const std::wstring foreign = test::WideTempPath(test::kForeignName + std::wstring(L".exe"));
    const std::wstring device = test::WideTempPath(L"\uFF2E\uFF35\uFF2C.exe");
    for (const std::wstring& executable : {foreign, device}) {
        ASSERT_TRUE(::MoveFileW(win::ToWide(MakeExecutable("Named.exe")).c_str(), executable.c_str()));
    }
    // Another program's file in the cache has the short name that the stub's own short name would give.
    const std::optional<std::wstring> other = test::MakeFileWithShortName(
        win::ToWide(cache), win::WithExtension(test::ShortFileNameOf(foreign).value_or(std::wstring()), L".ctn"),
        test::kForeignName, L".ctn", "other");
    ASSERT_TRUE(other);
    for (const std::wstring& executable : {foreign, device}) {
        const std::wstring connection =
            win::ToWide(cache) + win::WithExtension(executable, L".ctn").substr(executable.find_last_of(L'\\') + 1);
        const test::ExpectedBox box;
        test::Program stub(executable, {});
        EXPECT_EQ(box.Text(), win::UnreachableNameText("the file", connection));
        EXPECT_EQ(stub.WaitForExit(), 0u);
        EXPECT_FALSE(win::IsFile(test::TempPath("started.txt")));
    }
    EXPECT_EQ(test::FileContent(win::NarrowName(*other).value_or("")), "other");

    // Made by the wide calls, the stub's own connection is reached by its short name.
    const std::wstring own = win::ToWide(cache) + test::kForeignName + L".ctn";
    ASSERT_TRUE(test::WriteWideFile(own, ""));
    test::Program stub(foreign, {});
    EXPECT_EQ(stub.WaitForExit(), 0u);
    ASSERT_TRUE(test::WaitUntil([] { return win::IsFile(test::TempPath("started.txt")); }));
    EXPECT_EQ(test::FileContent(test::TempPath("started.txt")), "varoplay " + win::NarrowName(own).value() + "|7:42");
    EXPECT_EQ(test::FileContent(win::NarrowName(own).value()), "abc");
}

TEST(Stub, SaysWhatIsWrongAndExitsWithZero) {
    const std::pair<std::string, const char*> cases[] = {
        {CopyProgram("tavrin.exe", "Unfilled.exe"), kMissingComponent},
        {MakeExecutable("Short.exe", "\1"), kMissingComponent},
        {MakeExecutable("Other.com"), kMissingComponent},
        {MakeExecutable("Alone.exe"), "Unable to find VaroPlay.  Please check your installation."},
    };
    SetCache(test::TempPath());
    ::SetEnvironmentVariableA("HLI_REF_LEVEL", "NO");
    for (const auto& [executable, message] : cases) {
        const test::ExpectedBox box(IDOK, test::ExpectFindableAlone);
        test::Program stub(executable);
        EXPECT_EQ(box.Text(), message) << executable;
        EXPECT_EQ(box.Caption(), "VARO tavrin");
        EXPECT_EQ(stub.WaitForExit(), 0u);
    }
}

TEST(Stub, RefusesATemporaryFolderThatTheNarrowCallsCannotReachAndTakesNoOther) {
    // A folder that is not there has no short name either, as on a volume that keeps none.
    const std::string executable = MakeExecutable("App.exe");
    CopyProgram("recorder.exe", "VaroPlay.exe");
    const test::ScopedTemporaryFolder redirected(test::WideTempPath(test::kForeignName));
    const test::ExpectedBox box(IDOK, [](HWND shown) {
        test::ExpectFindableAlone(shown);
        test::Screenshot("stub-temporary-folder-unreachable", shown);
    });
    test::Program stub(executable);
    EXPECT_TRUE(box.Text().starts_with("Varo cannot use the temporary folder " + test::TempPath("?ukasz")))
        << box.Text();
    EXPECT_EQ(stub.WaitForExit(), 0u);
    EXPECT_FALSE(win::IsFolder(test::TempPath("Lukasz")));
    EXPECT_FALSE(win::IsFile(test::TempPath("started.txt")));
    EXPECT_EQ(win::ReadText(win::OpenProductKey("General").Get(), "VaroCache"), std::nullopt);
}

TEST(Stub, NamesTheFailingStepWhenDiagnosticsAreOn) {
    SetCache(test::TempPath());
    ::SetEnvironmentVariableA("HLI_REF_LEVEL", "a value of more than twenty characters");
    const win::ScopeExit reset([] { ::SetEnvironmentVariableA("HLI_REF_LEVEL", nullptr); });
    const test::ExpectedBox step;
    const test::ExpectedBox systemText;
    const test::ExpectedBox message;
    test::Program stub(MakeExecutable("Alone.exe"));
    EXPECT_EQ(step.Text(), "CreateProcess = 00000002");
    EXPECT_EQ(systemText.Caption(), "VARO tavrin (debug)");
    EXPECT_EQ(message.Caption(), "VARO tavrin");
}

TEST(Stub, HoldsEachMarkerOnceAtAnEvenOffset) {
    const std::string image = test::FileContent(win::ProgramFolder() + "tavrin.exe");
    for (const char* tag : {"22", "33"}) {
        std::string marker;
        for (int i = 0; i < 12; ++i)
            marker += "\x23\x01\x67\x45\xAB\x89\xEF\xCD\x23\x01\x67\x45\xAB\x89\xEF\xCD"s + tag;
        for (int i = 0; i < 3; ++i) marker += "\xDC\xFE\x98\xBA\x54\x76\x10\x32";
        ASSERT_NE(image.find(marker), std::string::npos);
        EXPECT_EQ(image.find(marker), image.rfind(marker));
        EXPECT_EQ(image.find(marker) % 2, 0u);
    }
}

}  // namespace
