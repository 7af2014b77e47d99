/*
 * Runs dialogs built on the class library, and the system's file dialogs, as a user would, then
 * compares the results and fields left in the objects. An ExpectedDialog or ExpectedBox is set up
 * before the call that blocks, since nothing after that call runs until the window has closed. The
 * file tests go on to read or write through the returned path, because a path that merely looks
 * right may lead to another file once letters have passed through the code page.
 */
#include <dlgs.h>
#include <gtest/gtest.h>

#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/classlib/TestIds.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

namespace {

// Gives the dialog tests one field of each exchanged kind. The members are the values before and
// after a run, so the same object can be run again with what the last run left in it.
class Fields : public CDialog {
public:
    Fields() : CDialog(IDD_FIELDS) {}

    CString m_name = "Ada";
    int m_count = 3;
    int m_flag = BST_CHECKED;
    // In the radio group and in the combo box alike, -1 means that nothing is chosen, and it must
    // survive a run in which neither is touched.
    int m_radio = -1;
    int m_choiceIndex = -1;

private:
    void DoDataExchange(CDataExchange* exchange) override {
        // The combo box is attached first because the next line already uses it. The list must
        // also be filled before the index exchange at the end can select an entry. Since this
        // method runs for every exchange, in both directions, the count check keeps "Red" from
        // being added twice.
        DDX_Control(exchange, IDC_CHOICE, m_combo);
        if (m_combo.GetCount() == 0) m_combo.AddString("Red");
        DDX_Text(exchange, IDC_NAME, m_name);
        DDX_Text(exchange, IDC_COUNT, m_count);
        DDX_Check(exchange, IDC_FLAG, m_flag);
        DDX_Radio(exchange, IDC_FIRST_RADIO, m_radio);
        DDX_CBIndex(exchange, IDC_CHOICE, m_choiceIndex);
    }
    // 256 differs from IDOK and IDCANCEL, so a test can tell that this override ran and that its
    // result came through DoModal unchanged.
    void OnCancel() override { EndDialog(256); }

    CComboBox m_combo;
};

// Focuses the combo box of a dialog, drops and closes its list with Alt+Down and Alt+Up, then closes the dialog with
// Alt+F4, or with OK when Alt+F4 does not reach it.
void DropThenCloseWithAltKeys(HWND dialog, int comboId) {
    const HWND combo = test::Control(dialog, comboId);
    // Keys go to the active window, so the dialog is activated before the focus is moved and the
    // first key pressed.
    test::Activate(dialog);
    ::SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(combo), TRUE);
    const auto dropped = [&] { return ::SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; };
    test::PressKey(VK_DOWN, {VK_MENU});
    EXPECT_TRUE(test::WaitUntil(dropped));
    test::PressKey(VK_UP, {VK_MENU});
    EXPECT_TRUE(test::WaitUntil([&] { return !dropped(); }));
    test::PressKey(VK_F4, {VK_MENU});
    // Without this way out, a dialog that never gets Alt+F4 would keep DoModal waiting for good.
    // Pressing OK ends it with a different result, and the caller's check then fails instead of
    // hanging.
    if (!test::WaitUntil([&] { return !::IsWindow(dialog); })) test::Press(dialog, IDOK);
}

TEST(Dialog, ExchangesItsFieldsAndCanBeRunAgain) {
    Fields fields;
    {
        const test::ExpectedDialog untouched("Fields", IDOK);
        EXPECT_EQ(fields.DoModal(), IDOK);
        EXPECT_EQ(std::tuple(fields.m_radio, fields.m_choiceIndex), std::tuple(-1, -1));
    }
    // The second run starts from the values of the first, which changed nothing, so the fields
    // show "Ada" and 3 again.
    const test::ExpectedDialog edited("Fields", [](HWND dialog) {
        EXPECT_EQ(win::ItemText(dialog, IDC_NAME) + win::ItemText(dialog, IDC_COUNT), "Ada3");
        EXPECT_TRUE(test::IsChecked(dialog, IDC_FLAG));
        test::SetText(dialog, IDC_NAME, "Grace");
        // A leading blank and a sign belong to a valid number: " -1" is read as -1.
        test::SetText(dialog, IDC_COUNT, " -1");
        ::CheckDlgButton(dialog, IDC_FLAG, BST_UNCHECKED);
        ::CheckDlgButton(dialog, IDC_SECOND_RADIO, BST_CHECKED);
        test::Choose(test::Control(dialog, IDC_CHOICE), "Red");
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(fields.DoModal(), IDOK);
    EXPECT_EQ(std::tuple(fields.m_name, fields.m_count, fields.m_flag), std::tuple("Grace", -1, 0));
    // Both values count from zero: the second radio button gives 1, and "Red", the sole entry,
    // gives 0.
    EXPECT_EQ(std::tuple(fields.m_radio, fields.m_choiceIndex), std::tuple(1, 0));
}

TEST(Dialog, RefusesABadNumberAndPointsAtIt) {
    Fields fields;
    ASSERT_TRUE(fields.Create(IDD_FIELDS));
    fields.ShowWindow(SW_SHOW);
    // An empty field, a number with letters behind it and one too large for an int are refused
    // alike. The last must not be wrapped or cut to fit.
    const struct {
        const char* entry;
        const char* complaint;
    } cases[] = {
        {"", "Please enter a whole number."},
        {"12x", "Please enter a whole number."},
        {"99999999999", "Please enter a whole number."},
    };
    for (const auto& c : cases) {
        // A new box is expected in each round, before UpdateData, which shows the complaint before
        // it returns false.
        const test::ExpectedBox box;
        fields.SetDlgItemText(IDC_COUNT, c.entry);
        EXPECT_FALSE(fields.UpdateData());
        EXPECT_EQ(box.Text(), c.complaint) << c.entry;
        EXPECT_EQ(CWnd::GetFocus(), fields.GetDlgItem(IDC_COUNT));
    }
}

TEST(Dialog, ReturnsItsOwnResultOrFailsWithoutATemplate) {
    // Cancel is pressed, yet the result is 256 from the override. The second dialog is given the
    // id of a string, for which no template exists, and so it fails with -1 without opening.
    const test::ExpectedDialog cancelled("Fields", IDCANCEL);
    EXPECT_EQ(Fields().DoModal(), 256);
    EXPECT_EQ(CDialog(IDS_GREETING).DoModal(), -1);
}

TEST(Dialog, AModelessOneHasItsKeys) {
    Fields fields;
    ASSERT_TRUE(fields.Create(IDD_FIELDS));
    fields.ShowWindow(SW_SHOW);
    test::Activate(fields.m_hWnd);
    // Tab leaves the name for the number and selects its content, so typing replaces the 3 and
    // does not add to it. Return then acts as OK, which brings 42 into the member.
    test::PressKey(VK_TAB);
    test::Type("42");
    test::PressKey(VK_RETURN);
    EXPECT_BECOMES(fields.m_count, 42);
}

TEST(Dialog, ItsFieldsKeepEveryLetterThatIsTyped) {
    const std::wstring typed = L"\u0141ukasz \uFF2E\uFF35\uFF2C plain";
    const auto typeName = [&](HWND dialog) {
        // The text is read back as wide characters, since a narrow read could lose the very
        // letters that are being tested.
        test::TypeInto(dialog, IDC_NAME, typed);
        EXPECT_TRUE(test::WaitUntil([&] { return test::WideWindowText(test::Control(dialog, IDC_NAME)) == typed; }))
            << win::DisplayedText(test::WideWindowText(test::Control(dialog, IDC_NAME)));
    };
    {
        Fields modeless;
        ASSERT_TRUE(modeless.Create(IDD_FIELDS));
        modeless.ShowWindow(SW_SHOW);
        typeName(modeless.m_hWnd);
        // The modeless dialog is gone before the modal one of the same title is expected.
        modeless.DestroyWindow();
    }
    const test::ExpectedDialog modal("Fields", [&](HWND dialog) {
        typeName(dialog);
        test::Press(dialog, IDCANCEL);
    });
    Fields().DoModal();
}

TEST(Dialog, AComboBoxDropsItsListWithAltDownAndLeavesAltF4ToTheDialog) {
    const test::ExpectedDialog closed("Fields", [](HWND dialog) { DropThenCloseWithAltKeys(dialog, IDC_CHOICE); });
    // 256 proves that Alt+F4 reached the dialog, because the helper's fallback would have ended it
    // with IDOK.
    EXPECT_EQ(Fields().DoModal(), 256) << "Alt+F4 cancels";
}

TEST(Dialog, KeepsToTheResourcesOfTheLibraryThatMadeIt) {
    // The library is declared before the window, so it is destroyed after it. Unloading it first
    // would leave the window with code that is no longer there.
    const win::UniqueLibrary guest(win::LoadProgramLibrary("classlib_guest.dll"));
    auto* const open = win::FindExport<HWND()>(guest.Get(), "OpenGuestDialog");
    ASSERT_TRUE(open);
    const win::UniqueWindow dialog(open());
    EXPECT_EQ(win::WindowText(dialog.Get()), "Guest");
    ::SendMessage(dialog.Get(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(win::WindowText(dialog.Get()), "From the guest");
    // Having served the guest's dialog, the lookup must be back with the program's own strings.
    EXPECT_EQ(CString::FromResource(IDS_GREETING), "Hello, %s and %s");
}

TEST(FileDialog, AddsTheExtensionHoweverItIsWritten) {
    // The bare extension, the one with a dot and the pattern must each turn "sky" into "sky.act",
    // with one dot.
    for (const char* extension : {"act", ".act", "*.act"}) {
        CFileDialog dialog(/*open=*/FALSE, extension, nullptr, OFN_HIDEREADONLY, "Palettes|*.act||");
        const test::ExpectedDialog choice("Save", test::ChooseFile(test::TempPath("sky")));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathNames(), std::vector<CString>{test::TempPath("sky.act")});
    }
}

TEST(FileDialog, ListsAMultipleSelection) {
    const std::vector<CString> files{test::WriteTempFile("a.bmp", "a"), test::WriteTempFile("b c.bmp", "b")};
    // The dialog structure keeps a bare pointer to this text, so the string has to live until
    // DoModal has returned.
    const std::string folder = test::TempPath();
    CFileDialog dialog(/*open=*/TRUE, "bmp", nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_ofn.Flags |= OFN_NOCHANGEDIR;
    // The names are quoted and relative to the initial folder. The blank in "b c.bmp" would break
    // a result that was split at blanks.
    const test::ExpectedDialog choice("Open", test::ChooseFile(R"("a.bmp" "b c.bmp")"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathNames(), files);
}

std::string ContentOf(const CString& path) {
    const std::optional<win::Bytes> bytes = win::ReadWholeFile(path.Str());
    // A file that cannot be read yields a text naming its path, so the failed comparison shows
    // which path led nowhere.
    return bytes ? std::string(bytes->begin(), bytes->end()) : "unread " + path.Str();
}

TEST(FileDialog, GivesThePathThatReachesTheChosenFileWhateverItsName) {
    // The code page would read "Lukasz.bmp" for the first, and the device "NUL.bmp" for the second.
    ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(L"Lukasz.bmp"), "other"));
    // The file "Lukasz.bmp" holds "other". A path that had swapped the foreign letter for a plain
    // one would open that file, and the content would give it away.
    for (const std::wstring& name : {test::kForeignName + std::wstring(L".bmp"),
                                     std::wstring(L"\uFF2E\uFF35\uFF2C.bmp"), std::wstring(L"plain.bmp")}) {
        ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(name), "chosen"));
        CFileDialog dialog(/*open=*/TRUE, "bmp", nullptr, OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR);
        const test::ExpectedDialog choice("Open", test::ChooseFile(test::WideTempPath(name)));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(ContentOf(dialog.GetPathName()), "chosen") << dialog.GetPathName().Str();
        EXPECT_EQ(dialog.GetPathNames(), std::vector{dialog.GetPathName()});
    }
}

// An Open dialog that needs no existing file chooses a new one too, such as a database to be made.
TEST(FileDialog, TakesANewFileInTheChosenFolderUnderAnExactNameOrRefusesTheNameShowingIt) {
    // Next to the foreign folder stands one with the look-alike plain name, so a file written to
    // the wrong folder would succeed there without an error. That is why the wide path is checked
    // after writing.
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    ASSERT_TRUE(test::MakeWideFolders(test::WideTempPath(L"Lukasz")));
    for (const BOOL open : {FALSE, TRUE}) {
        const char* caption = open ? "Open" : "Save";
        {
            CFileDialog dialog(open, "act", nullptr, OFN_NOCHANGEDIR);
            const test::ExpectedDialog choice(caption, test::ChooseFile(folder + L"\\sky.act"));
            ASSERT_EQ(dialog.DoModal(), IDOK) << caption;
            const std::string path = dialog.GetPathName().Str();
            ASSERT_TRUE(win::WriteWholeFile(path, "saved")) << path;
            EXPECT_TRUE(test::WideFileExists(folder + L"\\sky.act")) << path;
            EXPECT_TRUE(path.ends_with("\\sky.act")) << path;
            // nFileOffset is where the file name starts in the path, so it must fit the path that
            // is returned, and the part before it is the folder.
            EXPECT_EQ(dialog.GetPathName().Left(dialog.m_ofn.nFileOffset), win::FolderOf(path));
            // Removed so that the name is new again when the Open dialog has its turn.
            ASSERT_TRUE(::DeleteFileW((folder + L"\\sky.act").c_str()));
        }
        // These files do not exist yet and their names do not fit the code page. The message shows
        // one question mark for each letter that is lost: one in the first name, four in the
        // second.
        const struct {
            std::wstring name;
            std::string shown;
            const char* reason;
        } cases[] = {
            {test::kForeignName + std::wstring(L".act"), test::TempPath("?ukasz.act"), "code page"},
            {L"\uFF23\uFF2F\uFF2D\uFF11.act", test::TempPath("????.act"), "code page"},
        };
        for (const auto& c : cases) {
            CFileDialog dialog(open, "act", nullptr, OFN_NOCHANGEDIR);
            const test::ExpectedDialog choice(caption, test::ChooseFile(test::WideTempPath(c.name)));
            const test::ExpectedBox box;
            // A refused name ends the dialog as if it had been cancelled, after the box has given
            // the reason.
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
            EXPECT_TRUE(box.Text().starts_with("Varo cannot use the file " + c.shown + ": ")) << box.Text();
            EXPECT_NE(box.Text().find(c.reason), std::string::npos) << box.Text();
        }
    }
}

// Turns off the Explorer style and brings its own template, so the system shows the old kind of
// dialog. The start and the first paint both have to reach this object before the text "Junk" can
// appear in the name field.
class FolderDialog : public CFileDialog {
public:
    FolderDialog() : CFileDialog(/*open=*/FALSE, nullptr, nullptr, OFN_ENABLETEMPLATE | OFN_NOCHANGEDIR) {
        m_ofn.Flags &= ~OFN_EXPLORER;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FOLDER);
    }

private:
    // The name goes in at the first paint, and only if the object has been told of the start.
    BOOL OnInitDialog() override { return m_started = CFileDialog::OnInitDialog(); }
    void OnPaint() {
        Default();
        // The exchange clears the flag as it reads it, so later paints leave the field alone and
        // do not overwrite what has been entered.
        if (std::exchange(m_started, false)) SetDlgItemText(edt1, "Junk");
    }
    DECLARE_MESSAGE_MAP()

    bool m_started = false;
};

BEGIN_MESSAGE_MAP(FolderDialog, CFileDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(FileDialog, AnOldStyleOneSendsItsMessagesToTheObject) {
    const std::string folder = test::TempPath();
    FolderDialog dialog;
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    const test::ExpectedDialog choice("", [](HWND window) {
        // Pressing OK waits for the text, because without a name in the field the dialog would
        // have nothing to return.
        EXPECT_BECOMES(win::ItemText(window, edt1), "Junk");
        test::Press(window, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName().Left(dialog.m_ofn.nFileOffset).CompareNoCase(folder.c_str()), 0);
    // Once the dialog has closed, the object must no longer hold the handle of the window that is
    // gone.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(FileDialog, AnOldStyleOnesDriveListDropsWithAltDownAndLeavesAltF4ToTheDialog) {
    FolderDialog dialog;
    const test::ExpectedDialog closed("", [](HWND window) { DropThenCloseWithAltKeys(window, cmb2); });
    // This class leaves cancelling as it is, so the result is the plain IDCANCEL and not the 256
    // of the other dialog.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Alt+F4 cancels";
}

}  // namespace
