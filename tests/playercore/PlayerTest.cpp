/*
 * Starts the player as a separate program and judges it from outside, by window titles, pixels,
 * message boxes and its exit code. A test prepares a scene, publishes it and passes the resulting
 * command line to the player. Most of the setup makes sure that a right picture can have come from
 * one source only, by changing, spoiling or deleting the others first. The command line joins a
 * file and a scene's OID with a bar, and the OID stays empty when a page is played without a
 * database.
 */
#include "platform/playercore/store/FileObjects.h"
#include "platform/transfer/MoveApplication.h"
#include "platform/win/Text.h"
#include "tests/playercore/CoreFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Program.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr char kPlayer[] = "VaroPlay.exe";
// Both points count from the player's window and must lie inside the picture and the button at
// their default places. If those places change, the colour checks and clicks miss.
constexpr POINT kOnPicture = {30, 30};
constexpr POINT kOnButton = {310, 310};

class PlayerTest : public CoreTest {
protected:
    // Gives the player's command line.
    std::string Publish(const Instance& scene) {
        const std::string connectionFile = test::TempPath("shop.ctn"), page = test::TempPath("shop.html");
        // PublishScene answers with the page's path; an empty answer means failure.
        EXPECT_EQ(Util().PublishScene(m_database, m_application->GetOID(), scene->GetOID(), page.c_str(),
                                      connectionFile.c_str(), "example.test", m_connection),
                  page);
        return connectionFile + "|" + scene->GetOID();
    }

    void LeaveTheDesk() {
        Save();
        Close();
        // Clicks go by screen position, so a stage lying over the player's window would catch
        // them.
        ShowWindow(Stage(), SW_HIDE);
        // Comes last, so that the player finds nothing left by the editor and has to fetch the
        // scene itself.
        EmptyCache();
    }

    // The title names the scene, so waiting for the window also proves which scene is playing.
    static HWND Playing(const std::string& scene) { return test::WaitForWindow("VARO Player - " + scene); }
};

TEST_F(PlayerTest, PlaysTodaysValuesThroughTheScenesUntilItQuits) {
    const Instance front = m_scene;
    Drop(m_lamp->GetPropertyInfo("Photo"));
    AddBehavior(*DropWidget("Button"), plugin::kMessageClick, plugin::kActionGoToScene, "Back");
    Save();
    NewScene("Back");
    Drop(m_lamp->GetPropertyInfo("Photo"));
    AddBehavior(*DropWidget("Button"), plugin::kMessageClick, plugin::kActionQuit);
    LeaveTheDesk();
    const std::string commandLine = Publish(front);
    EXPECT_TRUE(Contains(test::FileContent(test::TempPath("shop.html")), "http://example.test/shop.ctn"));
    // The picture turns green only after publishing. Seeing green proves that the player reads the
    // content when it plays and not when the scene was published.
    ASSERT_TRUE(Referenced(m_lamp, "Photo")->ReplaceMMContent(WriteBitmap("new.bmp", kGreen).c_str()));

    test::Program player(kPlayer, commandLine);
    const HWND window = Playing("Front");
    EXPECT_BECOMES(test::PixelAt(window, kOnPicture), kGreen);

    // Changed while Front is playing. Back is entered afterwards and must show blue, so each scene
    // fetches its values on entry.
    m_lamp->GetPropertyInfo("Photo")->SetValueAsReference(kThrowOnError, NewImage("other.bmp", kBlue));
    test::Click(test::ToScreen(window, kOnButton));
    Playing("Back");
    EXPECT_BECOMES(test::PixelAt(window, kOnPicture), kBlue);
    test::Click(test::ToScreen(window, kOnButton));
    EXPECT_EQ(player.WaitForExit(), 0u);
}

TEST_F(PlayerTest, PrefersTheCompiledFormAndSparesTheSceneThatIsOpen) {
    Drop(NewImage("compiled.bmp", kBlue));
    Save();
    ASSERT_EQ(Util().CompileScene(m_database, m_scene->GetOID()), "Front");
    // Must follow CompileScene. With the stored page reduced to one byte, the blue picture can
    // come only from the compiled form.
    core::SetContent(Referenced(m_scene, schema::kSdt), {'x'});
    // Takes the place of a page open in the editor. The player uses the same cache and must leave
    // this file as it is.
    win::WriteWholeFile(CachePath("Front.sdt"), std::string_view("being edited"));
    ShowWindow(Stage(), SW_HIDE);

    const test::Program player(kPlayer, Publish(m_scene));
    EXPECT_BECOMES(test::PixelAt(Playing("Front"), kOnPicture), kBlue);
    EXPECT_EQ(test::FileContent(CachePath("Front.sdt")), "being edited");
}

TEST_F(PlayerTest, AnExportedApplicationPlaysFromAnotherDatabase) {
    const std::string face = WriteBitmap("face.bmp", kGreen);
    ASSERT_TRUE(Scene().SetScnCntItem(DropWidget("Button", {20, 20})->Id(), face.c_str(), ContentKind::UpBitmap));
    LeaveTheDesk();
    // Without the original file, the green face can come only from the content that travelled with
    // the export.
    DeleteFileA(face.c_str());
    const std::string folder = test::TempPath("export");
    ASSERT_TRUE(Util().PrepareToExportApplication(m_database, m_application, folder.c_str()));
    ASSERT_TRUE(CMoveApplication().OnExportApp(m_database, "Shop", folder.c_str()));

    // Publish uses these members, so they have to point to the new database before it is called.
    m_connection = ConnectTo("Branch");
    m_database = Doc().GetODB();
    CMoveApplication().OnImportApp(m_database, folder.c_str(), "Shop");
    // The application is looked up afresh, because the old pointer belongs to the database it was
    // exported from.
    m_application =
        m_database->GetClassData(schema::kLibraryFamily, schema::kApplicationClass)->GetInstances(false)->At(0);
    ASSERT_TRUE(m_application);

    const test::Program player(kPlayer, Publish(core::MembersOf(m_application, schema::kScenes).at(0)));
    EXPECT_BECOMES(test::PixelAt(Playing("Front"), {40, 35}), kGreen);
}

TEST_F(PlayerTest, PlaysPagesWithoutADatabase) {
    // The copy is made from the page on disk, before the behaviour is added. Second therefore does
    // not jump again when it starts.
    win::CopyWholeFile(CachePath("Front.sdt"), test::TempPath("Second.sdt"));
    // Without a database the bare name has to lead to Second.sdt, in the same folder as First.sdt.
    AddBehavior(*DropWidget("Text"), plugin::kMessageSceneStart, plugin::kActionGoToScene, "Second");
    ASSERT_TRUE(DTSaveScene(test::TempPath("First.sdt").c_str()));

    const test::Program player(kPlayer, test::TempPath("First.sdt") + "|");
    EXPECT_TRUE(Playing("Second"));
}

TEST_F(PlayerTest, SaysWhyItCannotPlayAndEnds) {
    Publish(m_scene);
    const std::string good = test::TempPath("shop.ctn");
    const std::string whole = test::FileContent(good);
    // A connection file whose database has gone since it was written.
    CConnectionMngr& connections = *Doc().GetConnectionManager();
    const std::string goneDatabase = test::TempPath("gone.db");
    const unsigned gone = connections.AddConnection("Gone", goneDatabase.c_str());
    ASSERT_NE(gone, 0u);
    const std::string goneFile = test::TempPath("gone.ctn");
    ASSERT_FALSE(Util()
                     .PublishScene(m_database, m_application->GetOID(), m_scene->GetOID(),
                                   test::TempPath("gone.html").c_str(), goneFile.c_str(), "example.test", gone)
                     .empty());
    // Deleted after publishing, so the connection file is intact and only its database is gone.
    // The assertion also fails if something still holds the database open.
    ASSERT_TRUE(DeleteFileA(goneDatabase.c_str()));
    const struct {
        std::string commandLine;
        const char* reason;
    } cases[] = {
        {test::TempPath("none.ctn") + "|1:1", "could not be read"},
        {test::WriteTempFile("torn.ctn", whole.substr(0, whole.size() / 2)) + "|1:1", "damaged"},
        {good + "|" + m_lamp->GetOID(), "does not hold the scene"},
        {test::WriteTempFile("bad.sdt", "no page") + "|", "could not be loaded"},
        {goneFile + "|" + m_scene->GetOID(), "cannot be opened"},
    };
    for (const auto& c : cases) {
        // Has to exist before the player starts, as the message can appear at once.
        const test::ExpectedBox box;
        test::Program player(kPlayer, c.commandLine);
        EXPECT_TRUE(Contains(box.Text(), c.reason)) << box.Text();
        player.WaitForExit();
    }
    // A failed attempt to open the database must not leave a new, empty one at its path.
    EXPECT_FALSE(win::IsFile(goneDatabase));
}

}  // namespace
