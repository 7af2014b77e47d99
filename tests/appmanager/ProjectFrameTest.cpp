/*
 * Exercises the frame's commands and dialogs, from naming rules and creating applications and
 * scenes to disconnecting and exit. A test usually sets up the answer to a dialog or message box
 * first, as an object in scope, and then sends the command that brings it up. The answer checks
 * what the dialog shows before pressing a button. Afterwards the tests look at the tree, the
 * database, the registry or the cache folder to see what the command really did.
 */
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/StoredSettings.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/win/Files.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/appmanager/ManagerTest.h"
#include "tests/support/Input.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

using Manager = ManagerTest;

// Leaves the proposed name as it is, unlike an answer that types its own, so that OK takes exactly
// what was proposed.
std::function<void(HWND)> AnswerProposal(const char* proposal, int button) {
    return [=](HWND dialog) {
        EXPECT_EQ(win::ItemText(dialog, IDC_NEW_SCENE_NAME), proposal);
        Press(dialog, button);
    };
}

}  // namespace

TEST(NameRules, RefuseWhatCannotNameAFileInTheCache) {
    const struct {
        std::string name;
        // The limits are tested on both sides. 27 characters pass with a folder of 100 and fail
        // with one of 101, while 28 fail even with a folder of 10.
        size_t folderLength;
        // Zero means that the name is accepted.
        UINT fault;
    } cases[] = {
        {"", 10, IDS_NAME_MISSING},
        {"v1.2", 10, IDS_NAME_HAS_FORBIDDEN_CHARACTERS},
        {"say \"hi\"", 10, IDS_NAME_HAS_FORBIDDEN_CHARACTERS},
        {"a\\b", 10, IDS_NAME_HAS_FORBIDDEN_CHARACTERS},
        {std::string(27, 'n'), 100, 0},
        {std::string(28, 'n'), 10, IDS_NAME_TOO_LONG},
        {std::string(27, 'n'), 101, IDS_NAME_TOO_LONG_FOR_CACHE},
    };
    // Only the length of the folder matters here, so it is made up of a repeated letter.
    for (const auto& c : cases) EXPECT_EQ(FindNameFault(c.name, std::string(c.folderLength, 'f')), c.fault) << c.name;
}

TEST_F(Manager, CommandsFollowTheSelectionAndTheConnection) {
    AddApplication("Empty");
    AddApplication("Museum", {"Lobby"});
    // Keeps the order of the list below, so the expected commands must be given in that order too.
    const auto enabled = [&] {
        std::vector<UINT> commands{ID_NEW_APPLICATION, ID_NEW_SCENE,  ID_OPEN_SCENE, ID_GENERATE_STATIC_CACHE,
                                   ID_SAVE_SCENE,      ID_FILE_CLOSE, ID_CONNECT,    ID_PROJECT_PRINT};
        std::erase_if(commands, [&](UINT command) { return !IsEnabled(command); });
        return commands;
    };
    // An application without scenes has nothing to generate a cache from. With a scene selected,
    // opening it is offered, and creating applications or scenes is not.
    const std::pair<Texts, std::vector<UINT>> cases[] = {
        {{"Empty"}, {ID_NEW_APPLICATION, ID_NEW_SCENE, ID_PROJECT_PRINT}},
        {{"Museum"}, {ID_NEW_APPLICATION, ID_NEW_SCENE, ID_GENERATE_STATIC_CACHE, ID_PROJECT_PRINT}},
        {{"Museum", "Lobby"}, {ID_OPEN_SCENE, ID_GENERATE_STATIC_CACHE, ID_PROJECT_PRINT}},
    };
    for (const auto& [item, commands] : cases) {
        Select(item);
        EXPECT_EQ(enabled(), commands) << item.back();
    }
    Command(ID_DISCONNECT);
    // Connecting is the one command in the list that needs no connection.
    EXPECT_EQ(enabled(), std::vector<UINT>{ID_CONNECT});
}

TEST_F(Manager, DisconnectClosesAnApplicationThatHasNoSceneOpen) {
    EXPECT_EQ(m_frame->GetWindowText(), "Test - VARO Application Manager");
    AddApplication("Museum", {"NewScene_1"});
    // The second round gets the same proposal, so a cancelled dialog does not use up the name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ExpectedDialog dialog("New Scene", AnswerProposal("NewScene_2", IDCANCEL));
        Command(ID_NEW_SCENE);
    }
    // Cancelling the new scene leaves the application open with no scene in it, the state that
    // disconnecting has to clean up.
    ASSERT_TRUE(m_frame->GetOpenApplication());
    Command(ID_DATABASE_ADMINISTRATION);
    ASSERT_EQ(FramesNewestFirst.GetCount(), 1);
    // Keeps the handle and not the frame, which may be gone once the disconnect has closed the
    // window.
    const HWND browser = FramesNewestFirst.GetHead()->m_hWnd;

    Command(ID_DISCONNECT);
    EXPECT_FALSE(::IsWindow(browser));
    EXPECT_TRUE(FramesNewestFirst.IsEmpty());
    EXPECT_FALSE(m_frame->GetOpenApplication());
    EXPECT_FALSE(GetQuildoc()->GetActiveProject());
    EXPECT_FALSE(CurrentDbThread);
    // Not even the placeholder is shown, as that belongs to a connected but empty database.
    EXPECT_EQ(Applications(), Texts{});
    EXPECT_EQ(m_frame->GetWindowText(), "VARO Application Manager");
}

TEST_F(Manager, ShowingItAgainWhileDisconnectedOffersTheChooserOnce) {
    Command(ID_DISCONNECT);
    const ExpectedDialog chooser("Select Connection", [](HWND dialog) {
        Choose(Descendants(dialog, "ListBox").at(0), kConnectionName);
        Press(dialog, IDOK);
    });
    // Hiding and showing the frame is what brings up the chooser while there is no connection.
    m_frame->ShowWindow(SW_HIDE);
    m_frame->ShowWindow(SW_SHOW);
    // The placeholder proves that the chosen connection was really made.
    EXPECT_BECOMES(Applications(), Texts{"<No applications defined>"});
    // Showing the frame once must not leave a second chooser waiting behind the first.
    EXPECT_FALSE(FindTopWindow("Select Connection"));
}

TEST_F(Manager, NewApplicationProposesAFreeNameAndInsistsOnAValidOne) {
    AddApplication("New Application_1");
    {
        const ExpectedDialog naming("New Application", [](HWND dialog) {
            // What is typed, and what the field holds after the refusal. A taken name, compared
            // without regard to case, and an empty one give way to the free proposal, while a name
            // with forbidden characters stays for the user to correct.
            const std::pair<const char*, const char*> typedAndKept[] = {
                {"new application_1", "New Application_2"}, {"a.b", "a.b"}, {"", "New Application_2"}};
            for (const auto& [typed, kept] : typedAndKept) {
                SetText(dialog, IDC_NEW_SCENE_NAME, typed);
                {
                    const ExpectedBox refusal;
                    Press(dialog, IDOK);
                }
                // The dialog is disabled while the refusal is up, so the next round has to wait
                // until it takes input again.
                EXPECT_BECOMES(::IsWindowEnabled(dialog), TRUE);
                EXPECT_BECOMES(win::ItemText(dialog, IDC_NEW_SCENE_NAME), kept);
            }
            Screenshot("new-application", dialog);
            // The last round put "New Application_2" back, so that is the name OK accepts.
            Press(dialog, IDOK);
        });
        Command(ID_NEW_APPLICATION);
    }
    EXPECT_EQ(Applications(), (Texts{"New Application_1", "New Application_2"}));
    EXPECT_EQ(Selection(), Texts{"New Application_2"});
}

TEST_F(Manager, ANewApplicationNameIsTakenAsTypedOrRefusedShowingIt) {
    {
        const ExpectedDialog naming("New Application", [](HWND dialog) {
            const HWND field = Control(dialog, IDC_NEW_SCENE_NAME);
            // The code page would make them "Lukasz" and "New".
            for (const std::wstring typed : {L"\u0141ukasz", L"\uFF2Eew"}) {
                ::SendMessage(field, EM_SETSEL, 0, -1);
                // Typed as key input, since setting the text through a narrow string could not
                // carry these letters.
                Type(typed);
                {
                    const ExpectedBox refusal;
                    Press(dialog, IDOK);
                    EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the name ?")) << refusal.Text();
                }
                EXPECT_BECOMES(::IsWindowEnabled(dialog), TRUE);
                // The message shows "?" for the letter, but the field must still hold what was
                // typed.
                EXPECT_TRUE(WideWindowText(field) == typed);
            }
            ::SendMessage(field, EM_SETSEL, 0, -1);
            // Replaces the refused text, which is selected as a whole, so the dialog can end with
            // a name that is accepted.
            Type("Plain");
            Press(dialog, IDOK);
        });
        Command(ID_NEW_APPLICATION);
    }
    EXPECT_EQ(Applications(), Texts{"Plain"});
}

TEST_F(Manager, AFailingInitMethodLeavesNoNamelessApplicationOrScene) {
    const auto refuse = [&](const char* className) {
        // Relies on the init method being the first of the class's methods. Its new source raises
        // an error for each instance created from then on.
        const auto init = LibraryClass(className)->GetMethods(false, kAllMethods)->At(0);
        ASSERT_TRUE(init->SetMethodSource("error('refused')"));
    };
    refuse(schema::kApplicationClass);
    {
        const ExpectedDialog naming("New Application", IDOK);
        const ExpectedBox failure;
        Command(ID_NEW_APPLICATION);
        EXPECT_NE(failure.Text().find("refused"), std::string::npos);
        // The instance was begun before its init method failed, so it has to be removed again.
        EXPECT_EQ(LibraryClass(schema::kApplicationClass)->GetApplicationInstances()->Count(), 0);
    }

    AddApplication("Museum");
    // Only now, as the application above still needed to be created; its own class is broken too,
    // but AddApplication does not go through the command.
    refuse(schema::kSceneClass);
    const ExpectedDialog naming("New Scene", IDOK);
    const ExpectedBox failure;
    Command(ID_NEW_SCENE);
    EXPECT_NE(failure.Text().find("Could not create a new scene."), std::string::npos) << failure.Text();
    // The box carries both the general message and the error raised by the method.
    EXPECT_NE(failure.Text().find("refused"), std::string::npos);
    EXPECT_EQ(LibraryClass(schema::kSceneClass)->GetInstances(false)->Count(), 0);
    // No link to the failed scene may remain in the application either.
    EXPECT_EQ(ScenesOf("Museum"), Texts{});
    EXPECT_FALSE(m_frame->IsSceneOpen());
}

// Without a stage, no page can be made.
TEST_F(Manager, ANewSceneWhosePageFailsStaysLinkedButNotOpen) {
    AddApplication("Museum");
    const ExpectedDialog naming("New Scene", AnswerProposal("NewScene_1", IDOK));
    const ExpectedBox failure;
    Command(ID_NEW_SCENE);
    EXPECT_EQ(failure.Text(), "New Scene failed!");
    // The failure comes after the scene was created and linked, so it stays in the tree, selected,
    // where the test above finds none.
    EXPECT_EQ(Selection(), (Texts{"Museum", "NewScene_1"}));
    EXPECT_FALSE(m_frame->IsSceneOpen());
    // The description belongs to an open scene, so it cannot be edited here.
    EXPECT_FALSE(::IsWindowEnabled(Control(m_frame->m_hWnd, IDC_SCENE_DESCRIPTION)));
}

TEST_F(Manager, AStoredNameThatLeadsOutOfTheCacheTouchesNoFile) {
    // The helper writes the name straight to the database, past the checks that the dialogs and
    // the tree apply.
    AddApplication("..\\up", {"Lobby"});
    AddApplication("Museum", {"a/b"});
    const std::string cache = GetQuildoc()->GetVaroCache();
    Select({"..\\up", "Lobby"});
    Command(ID_OPEN_SCENE);
    // The application is refused as a whole because of its own name, although its scene has an
    // ordinary one.
    EXPECT_FALSE(m_frame->GetOpenApplication());
    EXPECT_EQ(win::ListFiles(cache), Texts{});

    win::WriteWholeFile(cache + "a_b.sdt", "another scene's page");
    Select({"Museum", "a/b"});
    const ExpectedBox failure;
    Command(ID_OPEN_SCENE);
    EXPECT_EQ(failure.Text(), "Open Scene failed!");
    EXPECT_TRUE(win::IsFile(cache + "a_b.sdt"));
}

TEST_F(Manager, TheOpeningSceneIsChosenFromASortedList) {
    // Stored in an order that differs from the sorted one. The second entry is Cellar in the list
    // but Attic in the database, so a choice passed on by position would give the wrong scene.
    const auto museum = AddApplication("Museum", {"Lobby", "Attic", "Cellar"});
    const ExpectedDialog chooser("Select Starting Scene", [](HWND dialog) {
        const HWND list = Control(dialog, IDC_CHOOSE_SCENE_LIST);
        EXPECT_EQ(Choices(list), (Texts{"Attic", "Cellar", "Lobby"}));
        Choose(list, "Cellar");
        Screenshot("choose-scene", dialog);
        Press(dialog, IDOK);
    });
    SmartRef<DataInstance> scene;
    ASSERT_TRUE(m_frame->ChooseOpeningScene(museum, scene));
    EXPECT_STREQ(scene->GetName(), "Cellar");
}

TEST_F(Manager, ClassDataRefreshesTheChosenClassAndRemembersIt) {
    const auto books = AddClass("Book");
    // Reads the instances while there are none, so that the one found at the end must have come
    // from the refresh.
    ASSERT_EQ(books->GetInstances(false)->Count(), 0);
    // The instance is added over a second connection, which the first does not notice by itself.
    const auto elsewhere = ObjectDatabase::Open(m_database->GetPath());
    AddInstance(elsewhere->GetClassData(schema::kUserFamily, "Book"), "Emma");
    elsewhere->Close();
    {
        const ExpectedDialog settings("Refresh Settings", [](HWND dialog) {
            EXPECT_EQ(Choices(Control(dialog, IDC_REFRESH_FAMILY)), (Texts{"mediaCF", "userCF"}));
            // The class list stays empty until a family is chosen, so the family has to be chosen
            // first.
            EXPECT_EQ(Choices(Control(dialog, IDC_REFRESH_CLASS)), Texts{});
            Choose(Control(dialog, IDC_REFRESH_FAMILY), "userCF");
            Choose(Control(dialog, IDC_REFRESH_CLASS), "Book");
            Screenshot("refresh-settings", dialog);
            Press(dialog, IDOK);
        });
        Command(ID_REFRESH_CLASS_DATA);
    }
    EXPECT_EQ(books->GetInstances(false)->Count(), 1);
    const ExpectedDialog again("Refresh Settings", [](HWND dialog) {
        // The class chosen last time is already filled in.
        EXPECT_EQ(win::ItemText(dialog, IDC_REFRESH_CLASS), "Book");
        Press(dialog, IDCANCEL);
    });
    Command(ID_REFRESH_CLASS_DATA);
}

TEST_F(Manager, TheAboutBoxIsAsLargeAsItsPicture) {
    const ExpectedDialog about("About VARO", [](HWND dialog) {
        Screenshot("about", dialog);
        RECT client{};
        ::GetClientRect(dialog, &client);
        // The client area is compared, without the border and title, since that is what the
        // picture has to fill.
        EXPECT_EQ(CRect(client), CRect(0, 0, 440, 340));
        // On a screen with less room the picture shrinks with the box, so that the texts stay where it is dark.
        ::SetWindowPos(dialog, nullptr, 0, 0, 220, 170, SWP_NOMOVE | SWP_NOZORDER);
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Screenshot("about-small", dialog);
        const COLORREF whiteDot = PixelAt(dialog, {158, 55});  // at (316, 110) in the picture
        // Shrinking can blend the dot with its neighbours, so the check asks for a bright pixel
        // and not for pure white.
        EXPECT_TRUE(GetRValue(whiteDot) > 200 && GetBValue(whiteDot) > 200) << std::hex << whiteDot;
        Press(dialog, IDOK);
    });
    Command(ID_PROJECT_ABOUT);
}

TEST_F(Manager, ExitAsksFirstAndStoresThePlacement) {
    // Three numbers make no rectangle, so the stored text must be read as no placement at all.
    win::WriteText(GetQuillonGeneralKey().Get(), "AppWindowRect", "1,2,3");
    EXPECT_TRUE(ReadStoredPlacement().window.IsRectEmpty());
    m_frame->Place({CRect(10, 20, 610, 520), /*splitterWidth=*/150, /*splitterHeight=*/300});
    // The check at the top of the second round proves that answering No kept the frame.
    for (const int answer : {IDNO, IDYES}) {
        ASSERT_TRUE(EditorApp().GetProjectFrame());
        const ExpectedBox question(answer);
        m_frame->SendMessage(WM_CLOSE);
    }
    // After Yes the window is gone and m_frame must not be used, so the application is asked
    // instead.
    EXPECT_FALSE(EditorApp().GetProjectFrame());
    EXPECT_FALSE(m_database->IsOpen());
    // Stored as left, top, right and bottom, just as passed to Place, and not as a width and
    // height.
    EXPECT_EQ(win::ReadText(GetQuillonGeneralKey().Get(), "AppWindowRect"), "10,20,610,520");
    EXPECT_EQ(ReadStoredPlacement().splitterWidth, 150);
}
