// Publish Web Application, and what its dialog proposes and refuses.
#include "editor/appmanager/publishing/ServerName.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/appmanager/ManagerTest.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

using namespace test;

namespace {

// Each test starts with the application Shop and its scene Intro selected, which is why the
// proposed files are named Intro.html and Intro.ctn.
class Publish : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        AddApplication("Shop", {"Intro"});
        Select({"Shop", "Intro"});
    }

    // Both expectations must exist before the command is sent, since the boxes are answered while
    // it is being carried out. The first box is answered with No, then the work gets the handle of
    // the dialog. The work must also leave the dialog, as with IDCANCEL.
    void WorkDialog(std::function<void(HWND)> work) {
        const ExpectedBox compile(IDNO);
        const ExpectedDialog dialog("Publish Web Application", std::move(work));
        Command(ID_PUBLISH_WEB);
    }
};

// The box has to be expected before OK is pressed. A refusal leaves the dialog open, so a test can
// call this repeatedly, correcting one field at a time.
std::string AnswerToOk(HWND dialog) {
    const ExpectedBox box;
    Press(dialog, IDOK);
    return box.Text();
}

}  // namespace

TEST(ServerName, AShareWithoutADomainGetsThisComputers) {
    // "web" has no dot, so the domain is appended as it stands, with its leading dot. The second
    // server already has a domain and keeps it.
    EXPECT_EQ(ServerOfUniversalName("\\\\web\\pages\\a.html", ".example.com"), "web.example.com");
    EXPECT_EQ(ServerOfUniversalName("\\\\www.example.org\\pages\\a.html", ".example.com"), "www.example.org");
}

TEST_F(Publish, ProposesFoldersAndChecksThemInOrder) {
    ::SetEnvironmentVariable("SSH_CTN_ROOT", "C:\\Nowhere");
    // Each step corrects only what was refused last, so the sequence of messages shows the order
    // of the checks: connection, HTML file, connection file.
    WorkDialog([](HWND dialog) {
        Screenshot("publish-web");
        // The variable moves only the connection file. The HTML file is still proposed in the
        // cache folder.
        EXPECT_EQ(win::ItemText(dialog, IDC_PUBLISH_HTML), GetQuildoc()->GetVaroCache() + "Intro.html");
        EXPECT_EQ(win::ItemText(dialog, IDC_PUBLISH_CONNECTION_FILE), "C:\\Nowhere\\Intro.ctn");
        EXPECT_EQ(win::ItemText(dialog, IDC_PUBLISH_CURRENT_NAME), kConnectionName);
        EXPECT_NE(win::ItemText(dialog, IDC_PUBLISH_SERVER), "");

        ::SendMessage(Control(dialog, IDC_PUBLISH_OTHER), BM_CLICK, 0, 0);
        // Other is chosen but no connection was browsed for. The connection file already lies in a
        // missing folder here, yet the missing connection is reported first.
        EXPECT_EQ(AnswerToOk(dialog), "Please select Use Connection Browse button to select a connection");
        ::SendMessage(Control(dialog, IDC_PUBLISH_CURRENT), BM_CLICK, 0, 0);
        // Both paths now lead to the missing folder, and the HTML file is the one reported.
        SetText(dialog, IDC_PUBLISH_HTML, "C:\\Nowhere\\Intro.html");
        EXPECT_EQ(AnswerToOk(dialog), "The path name for the HTML file is invalid");
        SetText(dialog, IDC_PUBLISH_HTML, "C:\\Intro.html");
        EXPECT_EQ(AnswerToOk(dialog), "The path name for the connection file is invalid");
        Press(dialog, IDCANCEL);
    });
    ::SetEnvironmentVariable("SSH_CTN_ROOT", nullptr);
    // C:\Intro.html passed its check, so its folder is stored without the backslash, although the
    // dialog was cancelled afterwards. The connection file never passed, so nothing is stored for
    // it.
    EXPECT_EQ(win::ReadText(GetQuillonHTTPKey().Get(), "Default HTML File Location"), "C:");
    EXPECT_EQ(win::ReadText(GetQuillonHTTPKey().Get(), "Default Connection File Location"), std::nullopt);
}

TEST_F(Publish, ProposesTheFolderOfTheEnvironmentOnlyByAPathThatReachesIt) {
    const std::wstring folder = WideTempPath(kForeignName);
    ASSERT_TRUE(MakeWideFolders(folder));
    // The code page would name this folder in place of the other.
    ASSERT_TRUE(MakeWideFolders(WideTempPath(L"Lukasz")));
    // The first root exists and is proposed by its narrow name. The second is the same name with a
    // 2 appended and is never created, so the proposal falls back to the cache folder.
    const struct {
        std::wstring root;
        // If the folder has no narrow name, "none" makes the comparison fail instead of reading an
        // empty optional.
        std::string proposed;
    } cases[] = {
        {folder, win::NarrowName(folder).value_or("none") + "\\Intro.ctn"},
        // A folder that is not there has no short name.
        {folder + L"2", GetQuildoc()->GetVaroCache() + "Intro.ctn"},
    };
    // The variable is set before each dialog opens, because the proposal is already in the field
    // when the work begins.
    for (const auto& c : cases) {
        ::SetEnvironmentVariableW(L"SSH_CTN_ROOT", c.root.c_str());
        WorkDialog([&](HWND dialog) {
            EXPECT_EQ(win::ItemText(dialog, IDC_PUBLISH_CONNECTION_FILE), c.proposed);
            Press(dialog, IDCANCEL);
        });
    }
    ::SetEnvironmentVariableW(L"SSH_CTN_ROOT", nullptr);
}

TEST_F(Publish, TakesATypedPathByTheNarrowPathThatReachesItOrRefusesItShowingIt) {
    const std::wstring folder = WideTempPath(kForeignName);
    ASSERT_TRUE(MakeWideFolders(folder));
    // The code page would name this folder in place of the other.
    ASSERT_TRUE(MakeWideFolders(WideTempPath(L"Lukasz")));
    // The text is sent as wide characters, so that this helper does not convert the name before
    // the dialog sees it.
    const auto type = [](HWND dialog, int id, const std::wstring& path) {
        ::SendMessageW(Control(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    };
    WorkDialog([&](HWND dialog) {
        // A folder that is not there has no short name.
        type(dialog, IDC_PUBLISH_HTML, folder + L"2\\Intro.html");
        // The refusal shows a question mark for the letter that the code page lacks, not the L of
        // the similar folder.
        EXPECT_TRUE(AnswerToOk(dialog).starts_with("Varo cannot use the file " + TempPath("?ukasz2\\Intro.html: ")));
        // This folder exists and has a narrow path, so the HTML file passes and the refusal moves
        // on to the connection file.
        type(dialog, IDC_PUBLISH_HTML, folder + L"\\Intro.html");
        SetText(dialog, IDC_PUBLISH_CONNECTION_FILE, "C:\\Nowhere\\Intro.ctn");
        EXPECT_EQ(AnswerToOk(dialog), "The path name for the connection file is invalid");
        Press(dialog, IDCANCEL);
    });
    // The folder of the HTML file was remembered before the other was refused.
    EXPECT_EQ(win::ReadText(GetQuillonHTTPKey().Get(), "Default HTML File Location"), win::NarrowName(folder));
}

TEST_F(Publish, RefusesATypedPathThatNoNarrowPathReachesOnlyWhenConfirmed) {
    WorkDialog([](HWND dialog) {
        const HWND field = Control(dialog, IDC_PUBLISH_HTML);
        // Each case carries its own beginning of the refusal, as the paths are not all refused
        // with the same words.
        const std::vector<TypedPathCase> cases =
            UnreachableTypedPaths("Intro.html", "The path name for the HTML file is invalid");
        // Losing the focus, switching the connection and cancelling a browse are all occasions to
        // rewrite the field. The typed path must survive them unchanged before OK refuses it.
        for (const auto& c : cases) {
            ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.path.c_str()));
            ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_PUBLISH_HTML, EN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(field));
            ::SendMessage(Control(dialog, IDC_PUBLISH_OTHER), BM_CLICK, 0, 0);
            EXPECT_TRUE(::IsWindowEnabled(Control(dialog, IDC_PUBLISH_BROWSE_CONNECTION)));
            ::SendMessage(Control(dialog, IDC_PUBLISH_CURRENT), BM_CLICK, 0, 0);
            {
                // The block ends this expectation before OK is pressed and another box is awaited.
                const ExpectedDialog browsing("Save", IDCANCEL);
                Press(dialog, IDC_PUBLISH_BROWSE_HTML);
            }
            EXPECT_TRUE(WideWindowText(field) == c.path) << win::DisplayedText(WideWindowText(field));
            EXPECT_TRUE(AnswerToOk(dialog).starts_with(c.refusal));
        }
        Press(dialog, IDCANCEL);
    });
}

TEST_F(Publish, RefusesATypedAddressThatTheCodePageWouldMakeAnother) {
    WorkDialog([](HWND dialog) {
        const HWND field = Control(dialog, IDC_PUBLISH_SERVER);
        // The code page would make it "web", another server.
        const std::wstring typed = L"\uFF57eb";
        TypeInto(dialog, IDC_PUBLISH_SERVER, typed);
        // The field must still hold the wide letter. A converted one would already name the other
        // server.
        EXPECT_TRUE(WideWindowText(field) == typed) << win::DisplayedText(WideWindowText(field));
        const std::string answer = AnswerToOk(dialog);
        EXPECT_TRUE(answer.starts_with("Varo cannot use the address ?eb: ")) << answer;
        // Without the dialog there would be no Cancel button to press, so the test stops here if
        // OK closed it.
        ASSERT_TRUE(::IsWindow(dialog));
        Press(dialog, IDCANCEL);
    });
}

TEST_F(Publish, AnEmptyAddressOnlyWarnsAndAFileThatCannotBeWrittenFails) {
    // A folder takes the name of the HTML file. Its parent exists, so the path passes the check
    // and only the writing fails.
    ASSERT_TRUE(win::MakeFolders(TempPath("Intro.html")));
    WorkDialog([](HWND dialog) {
        SetText(dialog, IDC_PUBLISH_HTML, TempPath("Intro.html"));
        ::SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(dialog, IDC_PUBLISH_SERVER)), TRUE);
        SetText(dialog, IDC_PUBLISH_SERVER, "");
        // One press of OK brings both boxes, so both are expected beforehand, in the order in
        // which they appear.
        const ExpectedBox warning, failure;
        Press(dialog, IDOK);
        EXPECT_TRUE(warning.Text().starts_with("No IP address has been specified"));
        EXPECT_EQ(failure.Text(), "The attempt to publish this application has failed.");
    });
}
