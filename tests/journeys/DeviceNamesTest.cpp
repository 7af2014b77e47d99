// Varo started on a device, named on its command line or in its settings file: the system reports every device as a
// file, and opening one reads the device or waits on a port for good.
#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

std::string SettingsFile() {
    return ProductFolder() + "Varo.ini";
}

std::string Stored(const char* section, const char* key) {
    char value[MAX_PATH] = {};
    ::GetPrivateProfileStringA(section, key, "absent", value, MAX_PATH, SettingsFile().c_str());
    return value;
}

}  // namespace

TEST(DeviceNames, VaroRefusesAPageOnItsCommandLineThatNamesADeviceAndStartsUntitled) {
    const ExpectedBox refused(IDOK, [](HWND box) {
        ExpectFindableAlone(box);
        Screenshot("varo-device-page", box);
    });
    const ExpectedBox untitled;
    VaroDriver varo("LOCAL", "Varo.exe", "C:\\COM1.sdt");
    EXPECT_EQ(refused.Text(), "Varo cannot use the page C:\\COM1.sdt: it names a device, not a file.");
    EXPECT_EQ(untitled.Text(), "A new page has been created.");
    EXPECT_EQ(varo.Exit(), 0u);
}

TEST(DeviceNames, VaroRefusesTheDevicesThatItsSettingsNameAtEachStart) {
    const std::string page = WriteTempFile("Kept.SDT", "page");
    ASSERT_TRUE(::WritePrivateProfileStringA("PREFS", "ReloadLast", "1", SettingsFile().c_str()));
    ASSERT_TRUE(::WritePrivateProfileStringA("PREFS", "LastSDTFile", "C:\\Tests\\COM1.sdt", SettingsFile().c_str()));
    ASSERT_TRUE(::WritePrivateProfileStringA("RECENT PAGES", "RecentProject0", "nul.SDT", SettingsFile().c_str()));
    ASSERT_TRUE(::WritePrivateProfileStringA("RECENT PAGES", "RecentProject1", page.c_str(), SettingsFile().c_str()));
    const std::string lastPageRefusal =
        "Varo cannot use the page C:\\Tests\\COM1.sdt: it names a device, not a file. Varo.ini names it as "
        "LastSDTFile.";
    {
        const ExpectedBox lastPage, recentPage;
        VaroDriver varo;
        EXPECT_EQ(lastPage.Text(), lastPageRefusal);
        EXPECT_EQ(recentPage.Text(),
                  "Varo cannot use the recent page nul.SDT: it names a device, not a file. Varo.ini names it as "
                  "RecentProject0.");
        EXPECT_EQ(varo.Exit(), 0u);
    }
    // The recent pages were written back without the device; the last page stays until another is saved.
    EXPECT_EQ(Stored("RECENT PAGES", "RecentProject0"), page);
    const ExpectedBox lastPage;
    VaroDriver varo;
    EXPECT_EQ(lastPage.Text(), lastPageRefusal);
    EXPECT_EQ(varo.Exit(), 0u);
    EXPECT_EQ(Stored("RECENT PAGES", "RecentProject1"), "absent");
}
