// The files of the program and its libraries, wherever they were unpacked.
#include <windows.h>

#include <gtest/gtest.h>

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

constexpr char kLibrary[] = "VaroColl.dll";

TEST(ProgramFolder, IsTheFolderOfTheProgramsOwnFile) {
    EXPECT_EQ(win::ProgramFolder(), "C:\\Varo\\");
    EXPECT_EQ(win::ModulePath(nullptr), "C:\\Varo\\win_tests.exe");
    EXPECT_EQ(win::ProgramFolderProblem(), "");
    EXPECT_EQ(win::ProgramLibraryProblem("Absent.dll"),
              "Varo cannot start: the library Absent.dll in its folder C:\\Varo\\ is missing or cannot be loaded.");
}

TEST(ProgramFolder, AModuleIsNamedByAPathThatReachesItsOwnFile) {
    const std::wstring folder = WideTempPath(L"modules");
    ASSERT_TRUE(test::MakeWideFolders(folder + L"\\d"));
    // The code page would name another file for each: "Lukasz kiosk\VaroColl.dll", the file "d\..\VaroColl.dll" one
    // folder up, and the device "NUL.dll". The first two exist, so that reaching one of them would show.
    const std::wstring names[] = {kForeignName + std::wstring(L" kiosk\\VaroColl.dll"),
                                  L"d\\\uFF3C\uFF0E\uFF0E\uFF3CVaroColl.dll", L"\uFF2E\uFF35\uFF2C.dll"};
    ASSERT_TRUE(test::MakeWideFolders(folder + L"\\" + kForeignName + L" kiosk"));
    ASSERT_TRUE(test::MakeWideFolders(folder + L"\\Lukasz kiosk"));
    for (const wchar_t* impostor : {L"\\Lukasz kiosk\\VaroColl.dll", L"\\VaroColl.dll"}) {
        ASSERT_TRUE(win::WriteWholeFile(win::FromWide(folder + impostor), std::string_view("impostor")));
    }
    const std::string original = test::FileContent(win::ProgramFolder() + kLibrary);
    for (const std::wstring& name : names) {
        const std::wstring path = folder + L"\\" + name;
        ASSERT_TRUE(::CopyFileW(win::ToWide(win::ProgramFolder() + kLibrary).c_str(), path.c_str(), TRUE))
            << win::DisplayedText(path);
        const win::UniqueLibrary library(::LoadLibraryW(path.c_str()));
        ASSERT_TRUE(library) << win::DisplayedText(path);
        const std::string narrow = win::ModulePath(library.Get());
        EXPECT_FALSE(win::NamesDevice(narrow)) << narrow;
        ASSERT_TRUE(win::IsFile(narrow)) << narrow;
        EXPECT_TRUE(test::FileContent(narrow) == original) << narrow << " is another file";
    }
}

}  // namespace
