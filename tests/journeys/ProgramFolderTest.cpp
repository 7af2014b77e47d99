// Varo unpacked into a folder of the user's own, whose name the system's code page for programs may not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

// The product's programs, libraries and files, some left out, copied into a folder that may not exist yet.
std::wstring CopyProduct(const std::wstring& folder, const std::vector<std::string>& leftOut = {}) {
    EXPECT_TRUE(MakeWideFolders(folder + L"\\Plugins"));
    const std::string from = ProductFolder();
    for (const std::string& subfolder : {std::string(), std::string("Plugins\\")}) {
        for (const std::string& name : win::ListFiles(from + subfolder)) {
            const bool wanted =
                win::EqualsNoCase(win::ExtensionOf(name), ".dll") ||
                win::EqualsNoCase(win::ExtensionOf(name), ".bmp") ||
                std::ranges::count(std::vector<std::string>{"Varo.exe", "VaroPlay.exe", "tavrin.exe"}, name) > 0;
            if (!wanted || std::ranges::count(leftOut, name) > 0) continue;
            EXPECT_TRUE(::CopyFileW(win::ToWide(from + subfolder + name).c_str(),
                                    (folder + L"\\" + win::ToWide(subfolder + name)).c_str(), FALSE))
                << subfolder + name;
        }
    }
    return folder + L"\\Varo.exe";
}

}  // namespace

TEST(ProgramFolder, VaroStartsFromAFolderOutsideTheCodePageWithItsOwnLibraries) {
    // The code page would name the folder "Lukasz\Downloads\Varo", which holds another player core.
    const std::wstring folder = WideTempPath(kForeignName + std::wstring(L"\\Downloads\\Varo"));
    const std::wstring program = CopyProduct(folder);
    ASSERT_TRUE(MakeWideFolders(WideTempPath(L"Lukasz\\Downloads\\Varo")));
    ASSERT_TRUE(
        win::CopyWholeFile(ProductFolder() + "squash32.dll", TempPath("Lukasz\\Downloads\\Varo\\ZTKV7PLY.dll")));

    VaroDriver varo(program);
    EXPECT_EQ(varo.Exit(), 0u);
    EXPECT_TRUE(WideFileExists(folder + L"\\Varo.ini"));
    EXPECT_FALSE(win::IsFile(TempPath("Lukasz\\Downloads\\Varo\\Varo.ini")));
}

TEST(ProgramFolder, VaroSaysWhyItCannotStartWithoutItsPlayerCoreAndEnds) {
    const std::wstring program = CopyProduct(WideTempPath(L"Varo"), {"ZTKV7PLY.dll"});
    const ExpectedBox box(IDOK, [](HWND shown) {
        ExpectFindableAlone(shown);
        Screenshot("varo-without-player-core");
    });
    Program varo(program, {});
    EXPECT_EQ(box.Text(), "Varo cannot start: the library ztkv7ply.dll in its folder " + TempPath("Varo\\") +
                              " is missing or cannot be loaded.");
    EXPECT_EQ(varo.WaitForExit(), 0u);
}
