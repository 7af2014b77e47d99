// The player started on a connection file that another program wrote.
#include <gtest/gtest.h>

#include "tests/support/Dialogs.h"
#include "tests/support/Program.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

// The signature, the version, and the name and the path, each after its length.
std::string ConnectionFileNaming(const std::string& path) {
    std::string bytes = "VCTN\1";
    bytes += '\0';
    for (const std::string& text : {std::string("Shop"), path}) bytes.append(1, static_cast<char>(text.size())) += text;
    return bytes;
}

}  // namespace

TEST(ConnectionFile, ThePlayerRefusesADatabasePathThatNamesADeviceAndEnds) {
    for (const char* device : {"COM1", "C:\\data\\aux.vdb"}) {
        const std::string file = WriteTempFile("Shop.ctn", ConnectionFileNaming(device));
        const ExpectedBox refusal;
        Program player("VaroPlay.exe", file + "|1:1");
        EXPECT_EQ(refusal.Text(), "The connection file is damaged, or was written by a newer version.") << device;
        EXPECT_EQ(player.WaitForExit(), 0u);
    }
}

TEST(ConnectionFile, ThePlayerRefusesByNameADatabasePathWhoseLettersTheCodePageLacks) {
    // The look-alike of "\u0141ukasz" is there, and would be connected to.
    WriteTempFile("Lukasz\\shop.vdb", "");
    const std::string file = WriteTempFile("Shop.ctn", ConnectionFileNaming(TempPath("\xC5\x81ukasz\\shop.vdb")));
    const ExpectedBox refusal(IDOK, [](HWND box) { Screenshot("connection-file-unreachable", box); });
    Program player("VaroPlay.exe", file + "|1:1");
    EXPECT_EQ(refusal.Text(), "Varo cannot use the database " + TempPath("?ukasz\\shop.vdb") +
                                  ": its path has letters that the system's code page for non-Unicode programs lacks, "
                                  "and Windows keeps no short name for it without them.");
    EXPECT_EQ(player.WaitForExit(), 0u);
}
