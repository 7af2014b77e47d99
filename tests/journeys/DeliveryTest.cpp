// From an open scene to its audience: running, compiling, shipping, publishing, pasting and moving it.
#include <dlgs.h>
#include <gtest/gtest.h>

#include "editor/appmanager/AppManagerIds.h"
#include "platform/connections/ConnectionIds.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

constexpr char kTemporaryClose[] = "This will temporarily close your open scene.";
constexpr char kVaroCaption[] = "VARO-Quillon Application Development Environment";

// Makes the connection in the chooser, which then has it selected.
void AddConnection(HWND chooser, const std::string& name, const std::string& file) {
    Press(chooser, IDC_CONNECTION_ADD);
    const HWND dialog = WaitForWindow("New Connection");
    SetText(dialog, IDC_CONNECTION_NAME, name);
    SetText(dialog, IDC_CONNECTION_FILE, file);
    Press(dialog, IDOK);
    // Without this wait the caller could press OK in the chooser while the dialog of the new
    // connection is still in front of it.
    WaitUntilGone(dialog);
}

// Goes there in one step, through the file name that the folder dialog hides.
std::function<void(HWND)> ChooseFolder(std::string folder) {
    // The folder is captured by value, since the returned function runs only when the dialog is
    // up, after the parameter itself is gone.
    return [folder](HWND dialog) {
        // The first paint puts the dummy name back.
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW);
        // The dialog takes the path of a file, so a dummy name follows the folder: the part before
        // "Junk" is what counts, and no such file has to exist.
        SetText(dialog, edt1, win::JoinPath(folder, "Junk"));
        Press(dialog, IDOK);
    };
}

// The application "Museum" has the scenes "Cellar" and "Lobby". The second is open, and has a saved button.
class Delivery : public testing::Test {
protected:
    // Making a scene also opens it, so the order of the two decides that "Lobby" is the open one.
    // The save comes last, so that a test which closes the scene without changing it first meets
    // no save prompt.
    void SetUp() override {
        m_varo.NewApplication("Museum");
        m_varo.NewScene("Museum", "Cellar");
        m_varo.NewScene("Museum", "Lobby");
        m_varo.PlaceObject({300, 200}, "Button", "Enter");
        m_varo.Save();
    }

    // The test framework builds a new fixture for each test, so each one gets its own Varo, which
    // is already started when SetUp runs.
    VaroDriver m_varo;
};

}  // namespace

// The chosen page size is followed all the way: it is set and saved in the editor, goes into the
// executable, and is measured again on the player's window after Varo has ended.
TEST_F(Delivery, AWrittenExecutableStartsThePlayerOnItsScene) {
    const std::string executable = TempPath("Kiosk.exe");
    m_varo.ClickField(IDC_SIZE_800_600);
    EXPECT_BECOMES(m_varo.StageSize().cx, 800);
    // Making the executable closes the scene, so the new size has to be saved first; an unsaved
    // change would bring up a prompt that nothing here expects.
    m_varo.Save();
    {
        const ExpectedBox compile(IDYES), temporaryClose, done;
        const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
            // The comparison is exact in upper and lower case: the folder is proposed in small
            // letters, while "Museum.exe" keeps the capital of the application's name.
            EXPECT_EQ(win::ItemText(dialog, IDC_EXE_PATH), win::ToLower(ProductFolder()) + "Museum.exe");
            SetText(dialog, IDC_EXE_PATH, executable);
            Click(Centre(ScreenRect(Control(dialog, IDC_EXE_PROVIDE_ICON))));
            const std::string icon =
                WriteTempFile("own.ico", FileContent(SourcePath("editor/dbupdate/res/confirm.ico")));
            {
                // Browsing opens a second dialog while the first is still being handled. Its
                // handler has to exist before the click, and has its own scope so that it is
                // finished with before the first dialog is confirmed.
                const ExpectedDialog browsing("Open", ChooseFile(icon));
                Click(Centre(ScreenRect(Control(dialog, IDC_EXE_BROWSE_ICON))));
            }
            EXPECT_BECOMES(win::ItemText(dialog, IDC_EXE_ICON_PATH), icon);
            Screenshot("distribution-own-icon", dialog);
            Press(dialog, IDOK);
        });
        m_varo.Pick({"Tools", "Create Distribution Executable..."});
        EXPECT_EQ(temporaryClose.Text(), kTemporaryClose);
        EXPECT_EQ(done.Text(), "The create executable operation was successfully completed.");
    }
    EXPECT_EQ(m_varo.OpenSceneName(), "Lobby");
    EXPECT_EQ(m_varo.Exit(), 0u);

    const std::string besideThePlayer = ProductFolder() + "Kiosk.exe";
    // The executable was written to the temporary folder, but is started from a copy in the
    // product's folder, where the player is. The assertion ends the test if the copy fails, as
    // there would be nothing to start.
    ASSERT_TRUE(win::CopyWholeFile(executable, besideThePlayer));
    Program kiosk(besideThePlayer);
    const HWND player = WaitForWindow("VARO Player - Lobby");
    RECT client{};
    // The comma expression reads the rectangle anew at each evaluation. Measured once beforehand,
    // `client` would keep the width of a window that may not have its final size yet.
    EXPECT_BECOMES((::GetClientRect(player, &client), client.right), 800);
    // The started process ends while the player's window stays open, so its exit code says only
    // that the start went well. The window has to be closed separately, by the message below.
    EXPECT_EQ(kiosk.WaitForExit(), 0u);
    Screenshot("distribution-playing");
    ::PostMessage(player, WM_CLOSE, 0, 0);
    WaitUntilGone(player);
    ::DeleteFile(besideThePlayer.c_str());
}

// Those that the dialogs' common code shows, for a path that a narrow call cannot reach, have the program's caption.
TEST_F(Delivery, RefusesATypedOrChosenExecutableThatTheCodePageLacksInVarosOwnBox) {
    // The path is built and sent as wide text, because a narrow string could not hold its letters:
    // they would be replaced on the way, and the dialog would be given a different name.
    const std::wstring foreign = WideTempPath(kForeignName + std::wstring(L".exe"));
    const ExpectedBox compile(IDNO);
    const ExpectedDialog asking("Create Distribution Executable", [&](HWND dialog) {
        {
            const ExpectedBox typed(IDOK, [](HWND box) { Screenshot("distribution-typed-path-caption", box); });
            ::SendMessageW(Control(dialog, IDC_EXE_PATH), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(foreign.c_str()));
            Press(dialog, IDOK);
            EXPECT_TRUE(typed.Text().starts_with("Varo cannot use the file")) << typed.Text();
            EXPECT_EQ(typed.Caption(), kVaroCaption);
        }
        {
            // One press leads to two windows, the file dialog and then the refusal of what was
            // chosen in it, so both are expected before the button is pressed.
            const ExpectedDialog saving("Save As", ChooseFile(foreign));
            const ExpectedBox chosen;
            Press(dialog, IDC_EXE_BROWSE_PATH);
            EXPECT_TRUE(chosen.Text().starts_with("Varo cannot use the file")) << chosen.Text();
            EXPECT_EQ(chosen.Caption(), kVaroCaption);
        }
        // Neither refusal closes the dialog, which is why it can be tried twice and then has to be
        // cancelled.
        Press(dialog, IDCANCEL);
    });
    m_varo.Pick({"Tools", "Create Distribution Executable..."});
    // No box follows a cancelled dialog, so the test waits for the dialog itself; otherwise it
    // could ask Varo to exit while the steps above are still under way.
    asking.Wait();
    EXPECT_EQ(m_varo.Exit(), 0u);
}

TEST_F(Delivery, TheSceneRunsStopsAndCompiles) {
    // This field serves as the sign of a running scene: it is disabled during the run and enabled
    // again after it.
    const HWND description = Control(m_varo.Manager(), IDC_SCENE_DESCRIPTION);
    Activate(m_varo.Manager());
    Click(TreeItemPoint(m_varo.Tree(), {"Museum", "Cellar"}));
    // The same key starts and stops the scene. The state is awaited after each press, since a
    // second press that came too early could not be told from the first.
    PressKey(VK_F8);
    EXPECT_BECOMES(::IsWindowEnabled(description), FALSE);
    EXPECT_TRUE(m_varo.IsEnabled({"Tools", "Stop"}));
    EXPECT_FALSE(m_varo.IsEnabled({"Tools", "Compile Scene"}));
    {
        const ExpectedBox refusal;
        DoubleClick(TreeItemPoint(m_varo.Tree(), {"Museum", "Cellar"}));
        EXPECT_EQ(refusal.Text(), "Error, unable to open the scene while a scene is running.");
    }
    // Keys go to the active window, and the refusal box has just taken that place, so the manager
    // is brought to the front again before the second press.
    Activate(m_varo.Manager());
    PressKey(VK_F8);
    EXPECT_BECOMES(::IsWindowEnabled(description), TRUE);
    // Stopping must not simply enable the whole pane: the width stays disabled because the scene
    // has one of the preset sizes, not a custom one.
    EXPECT_FALSE(::IsWindowEnabled(Control(m_varo.Manager(), IDC_PAGE_WIDTH)));
    EXPECT_TRUE(m_varo.IsEnabled({"Tools", "Run"}));
    {
        const ExpectedBox temporaryClose, done;
        m_varo.Pick({"Tools", "Compile Scene"});
        EXPECT_EQ(done.Text(), "The compile operation was successfully completed.");
    }
    // Compiling closed "Lobby" for a while and opened it again, yet the selection is still on
    // "Cellar": the open scene and the selected one are independent.
    EXPECT_EQ(m_varo.OpenSceneName(), "Lobby");
    EXPECT_EQ(m_varo.Selection(), (Texts{"Museum", "Cellar"}));

    m_varo.Pick({"Tools", "Debug"});
    EXPECT_BECOMES(m_varo.IsEnabled({"Tools", "Debug"}), false);
}

TEST_F(Delivery, PublishingNeedsAConnectionOtherThanLocalAndRemembersItsFolders) {
    // With no scene open, publishing has nothing to close, so unlike the other tools it brings up
    // no box about a temporary close here.
    m_varo.Close();
    ASSERT_TRUE(win::MakeFolders(TempPath("pages")) && win::MakeFolders(TempPath("links")));
    const std::string page = TempPath("pages\\Lobby.html"), link = TempPath("links\\Lobby.ctn");
    {
        // The two presses of OK bring up one box each: the first the refusal, the second the
        // success. The dialog is worked from the test itself, because it stays open from one to
        // the other.
        const ExpectedBox compile(IDYES), refusal, done;
        m_varo.Pick({"Tools", "Publish Web Application..."});
        const HWND dialog = WaitForWindow("Publish Web Application");
        SetText(dialog, IDC_PUBLISH_HTML, page);
        SetText(dialog, IDC_PUBLISH_CONNECTION_FILE, link);
        Press(dialog, IDOK);
        EXPECT_EQ(refusal.Text(),
                  "Error: The default LOCAL connection cannot be used for publishing, since its database lies in "
                  "your own application data folder.  Choose Other: and Browse... to select another connection, or "
                  "to add one with Add... whose database file the published application can reach.");

        // The dialog is disabled for as long as the refusal box is up. Clicks sent before it is
        // enabled again would be lost.
        EXPECT_BECOMES(::IsWindowEnabled(dialog), TRUE);
        Click(Centre(ScreenRect(Control(dialog, IDC_PUBLISH_OTHER))));
        Click(Centre(ScreenRect(Control(dialog, IDC_PUBLISH_BROWSE_CONNECTION))));
        const HWND chooser = WaitForWindow("Select Connection");
        // The new connection takes over the location that the chooser shows at that moment, so the
        // test needs no database file of its own.
        AddConnection(chooser, "Web", win::ItemText(chooser, IDC_CONNECTION_LOCATION));
        Press(chooser, IDOK);
        EXPECT_BECOMES(win::ItemText(dialog, IDC_PUBLISH_OTHER_NAME), "Web");
        Screenshot("publish-other-connection");
        Press(dialog, IDOK);
        EXPECT_EQ(done.Text(), "The publish operation was successfully completed.");
    }
    // The two files form a chain: the page names the connection file, and the connection file
    // names the connection chosen under Other.
    EXPECT_NE(FileContent(page).find("Lobby.ctn"), std::string::npos);
    EXPECT_NE(FileContent(link).find("Web"), std::string::npos);

    // Answering No to compiling still leads to the dialog, which now has to show both paths from
    // the first round.
    const ExpectedBox compile(IDNO);
    m_varo.Pick({"Tools", "Publish Web Application..."});
    const HWND dialog = WaitForWindow("Publish Web Application");
    EXPECT_EQ(win::ItemText(dialog, IDC_PUBLISH_HTML), page);
    EXPECT_EQ(win::ItemText(dialog, IDC_PUBLISH_CONNECTION_FILE), link);
}

TEST_F(Delivery, APastedSceneHasItsPageAndTheOpenSceneComesBack) {
    const Texts items = m_varo.SceneItems();
    EXPECT_FALSE(m_varo.IsEnabled({"Edit", "Delete"}));
    m_varo.Pick({"Edit", "Copy"});
    m_varo.NewApplication("Shop");
    m_varo.NewScene("Shop", "Lobby");
    // Paste is disabled while a scene is selected; the application that is to receive the copy has
    // to be selected first.
    EXPECT_FALSE(m_varo.IsEnabled({"Edit", "Paste"}));
    m_varo.Select({"Shop"});
    {
        // "Shop" already has a "Lobby", so pasting asks for another name. Without that clash this
        // dialog would not appear.
        const ExpectedDialog renaming("New scene name for Lobby", [](HWND dialog) {
            SetText(dialog, IDC_NEW_SCENE_NAME, "Entry");
            Press(dialog, IDOK);
        });
        const ExpectedBox temporaryClose;
        PressKey('V', {VK_CONTROL});
        EXPECT_EQ(temporaryClose.Text(), kTemporaryClose);
    }
    EXPECT_BECOMES(TreeTexts(m_varo.Tree(), TreeItem(m_varo.Tree(), {"Shop"})), {"Lobby", "Entry"});
    // Both applications have a scene of this name. The one that was open before the paste is that
    // of "Shop", and the selection stays on the application, not on the new scene.
    EXPECT_BECOMES(m_varo.OpenSceneName(), "Lobby");
    EXPECT_EQ(m_varo.Selection(), Texts{"Shop"});
    m_varo.OpenScene("Shop", "Entry");
    EXPECT_EQ(m_varo.SceneItems(), items);
    EXPECT_EQ(m_varo.Exit(), 0u);
}

TEST_F(Delivery, AnExportedApplicationOpensInAnotherDatabase) {
    const Texts items = m_varo.SceneItems();
    m_varo.Select({"Museum"});
    const std::string exported = TempPath("Museum");
    {
        const ExpectedBox temporaryClose;
        // The chosen folder is the parent: the export makes a folder "Museum" inside it, and that
        // inner folder is the one given to the import later.
        const ExpectedDialog choosing("Export Application", ChooseFolder(TempPath()));
        m_varo.Pick({"Tools", "Export Application..."});
    }
    // Files alone do not mean that the export is over. The test also waits for the scene to be
    // open again, or the disconnecting below could fall into the middle of the work.
    ASSERT_TRUE(WaitUntil([&] { return !win::ListFiles(exported).empty() && m_varo.OpenSceneName() == "Lobby"; }));
    m_varo.Pick({"File", "Disconnect"});
    EXPECT_BECOMES(TreeTexts(m_varo.Tree()), Texts{});
    m_varo.Pick({"File", "Connect..."});
    AddConnection(WaitForWindow("Select Connection"), "Second", TempPath("second.vdb"));
    m_varo.ChooseConnection("Second");

    const ExpectedDialog choosing("Import Application", ChooseFolder(exported));
    m_varo.Pick({"Tools", "Import Application..."});
    // The second database begins without applications, so "Museum" can only have come from the
    // exported folder.
    EXPECT_BECOMES(TreeTexts(m_varo.Tree()), {"Museum"});
    m_varo.OpenScene("Museum", "Lobby");
    EXPECT_EQ(m_varo.SceneItems(), items);
}

TEST_F(Delivery, TheHtmlPageThatWasEditedIsSavedWithTheApplication) {
    // The file name is appended directly, so the stored folder has to end with a separator. The
    // value must exist too, since it is dereferenced without a check.
    const std::string page = *win::ReadText(win::OpenProductKey(win::kGeneralKey).Get(), "VaroCache") + "Museum.htm";
    m_varo.Pick({"Edit", "Edit Application HTML..."});
    const HWND notepad = WaitForWindow("Museum.htm");
    Activate(notepad);
    Type("welcome");
    PressKey('S', {VK_CONTROL});
    // The other program saves in its own time. A file that cannot be read at some moment counts as
    // empty and is simply tried again.
    EXPECT_BECOMES(win::AsText(win::ReadWholeFile(page).value_or(win::Bytes())).find("welcome") != std::string::npos,
                   true);
    ::PostMessage(notepad, WM_CLOSE, 0, 0);
    WaitUntilGone(notepad);
    {
        // Nothing was changed inside Varo itself, so the prompt shows that the edit made in the
        // other program counts as a change of the application.
        const ExpectedBox savePrompt(IDYES);
        m_varo.Close();
    }
    // Closing removes the page from the cache. The word found after the next opening therefore
    // comes from what was saved, not from a file left lying there.
    EXPECT_FALSE(win::IsFile(page));
    m_varo.OpenScene("Museum", "Lobby");
    EXPECT_NE(FileContent(page).find("welcome"), std::string::npos);
}
