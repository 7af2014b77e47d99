// A user whose folders are named with letters that the system's code page for programs lacks.
#include <gtest/gtest.h>

#include "editor/appmanager/AppManagerIds.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

// Łukasz's temporary and application data folders, which the code page would name "Lukasz".
class UserFolders : public testing::Test {
protected:
    // The wide path is built from the same member that the redirection uses, so a check looks
    // exactly where Varo was sent.
    std::wstring Temporary(const std::wstring& name) const { return m_temporary + L"\\" + name; }
    std::wstring ApplicationData(const std::wstring& name) const { return m_applicationData + L"\\" + name; }

    // Declaration order matters here: the folders are made first, then the redirections are set,
    // and only then does m_varo start the program. Destruction runs the other way, so the driver
    // goes while both redirections still stand.
    const std::wstring m_temporary = WideTempPath(kForeignName + std::wstring(L"\\Temp"));
    const std::wstring m_applicationData = WideTempPath(kForeignName + std::wstring(L"\\AppData"));
    // An initialiser cannot hold a fatal assertion, so the outcome is kept for the test body to
    // assert.
    const bool m_made = MakeWideFolders(m_temporary) && MakeWideFolders(m_applicationData);
    const ScopedTemporaryFolder m_temporaryRedirected{m_temporary};
    const ScopedApplicationData m_applicationDataRedirected{m_applicationData};
    VaroDriver m_varo;
};

}  // namespace

TEST_F(UserFolders, VaroAndItsExecutablesKeepTheirFilesInTheUsersOwnFolders) {
    ASSERT_TRUE(m_made);
    m_varo.NewApplication("Museum");
    m_varo.NewScene("Museum", "Lobby");
    m_varo.PlaceObject({300, 200}, "Button", "Enter");
    m_varo.Save();
    EXPECT_FALSE(m_varo.HasUnsavedChanges());
    EXPECT_TRUE(WideFileExists(ApplicationData(L"Varo\\Local.vdb")));

    const std::string executable = ProductFolder() + "Kiosk.exe";
    {
        // All the expected boxes and the dialog must be in place before the menu item is picked.
        // The block ends their lives before Exit sets up a box of its own.
        const ExpectedBox compile(IDYES), temporaryClose, done;
        const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
            SetText(dialog, IDC_EXE_PATH, executable);
            Press(dialog, IDOK);
        });
        m_varo.Pick({"Tools", "Create Distribution Executable..."});
        EXPECT_EQ(done.Text(), "The create executable operation was successfully completed.");
    }
    EXPECT_EQ(m_varo.Exit(), 0u);

    Program kiosk(executable);
    // The executable has to end by itself with code 0 while nobody has yet told the player's
    // window to close.
    const HWND player = WaitForWindow("VARO Player - Lobby");
    EXPECT_EQ(kiosk.WaitForExit(), 0u);
    EXPECT_TRUE(WideFileExists(Temporary(L"Varo\\Kiosk.ctn")));
    EXPECT_TRUE(WideFileExists(Temporary(L"Varo\\Play\\Lobby.sdt")));
    // A folder named "Lukasz" would show that some path had gone through the code page on its way
    // to disk.
    EXPECT_FALSE(win::IsFolder(TempPath("Lukasz")));
    ::PostMessage(player, WM_CLOSE, 0, 0);
    WaitUntilGone(player);
    ::DeleteFile(executable.c_str());
}

// This stands outside the fixture, whose members would create the folder and wait for an
// Application Manager, while here the start ends in a refusal.
TEST(UserFoldersUnusable, VaroNamesATemporaryFolderThatItCannotUse) {
    // A folder that is not there has no short name, as on a volume that keeps none.
    const ScopedTemporaryFolder redirected(WideTempPath(kForeignName));
    const ExpectedBox refusal;
    Program varo("Varo.exe");
    EXPECT_EQ(refusal.Text(),
              "Could not find/create the VARO cache directory.\n\nVaro cannot use the temporary folder " +
                  TempPath("?ukasz\\") +
                  ": its path has letters that the system's code page for non-Unicode programs lacks, "
                  "and Windows keeps no short name for it without them.");
    EXPECT_FALSE(win::IsFolder(TempPath("Lukasz")));
}
