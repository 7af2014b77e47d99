// Export, Import and Prepare To Unload.
#include <dlgs.h>

#include "editor/dbupdate/instances/OwnedObjects.h"
#include "platform/playercore/binding/Binding.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/appmanager/ManagerTest.h"
#include "tests/support/Input.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

using namespace test;

namespace {

// The folder dialog starts in the current folder.
class Transfer : public ManagerTest {
protected:
    // The dialogs start in a folder of the test's own, so their labels end in a known path.
    void SetUp() override {
        ManagerTest::SetUp();
        ASSERT_TRUE(win::MakeFolders(m_folder));
        ::SetCurrentDirectory(m_folder.c_str());
    }
    // Windows does not remove a folder that is the current one of a process, so it is left before
    // the base class cleans up.
    void TearDown() override {
        ::SetCurrentDirectory(win::ProgramFolder().c_str());
        ManagerTest::TearDown();
    }

    const std::string m_folder = TempPath("exports");
};

// Only the end is compared, and without regard to case, so the place of the temporary folder does
// not matter. On failure the label last shown is printed.
void AwaitLabel(HWND dialog, const std::string& end) {
    EXPECT_TRUE(WaitUntil([&] { return win::EndsWithNoCase(win::ItemText(dialog, stc1), end); }))
        << win::ItemText(dialog, stc1);
}

// The subfolders follow the path that leads to them.
void OpenLastFolder(HWND dialog) {
    const HWND list = Control(dialog, lst2);
    // Scrolling the last entry into view comes first, because the click needs a rectangle that
    // lies within the visible list.
    const LRESULT last = ::SendMessage(list, LB_GETCOUNT, 0, 0) - 1;
    ::SendMessage(list, LB_SETTOPINDEX, last, 0);
    RECT item{};
    ::SendMessage(list, LB_GETITEMRECT, last, reinterpret_cast<LPARAM>(&item));
    // The rectangle is in the coordinates of the list, but the mouse needs those of the screen.
    DoubleClick(ToScreen(list, Centre(item)));
}

}  // namespace

TEST_F(Transfer, AnExportIsImportedAndItsReportOpensInTheSystemsNotepad) {
    const auto scene = AddScene(AddApplication("Shop"), "Intro");
    const std::string bindings = core::FormatBindingList({{"Cover", {.source = {"userCF", "Book", "abc:1", ""}}}});
    OpenCollection(*scene, kContentProperty)
        ->AddValueAsReference(kThrowOnError, AddMedia(schema::kMMFileClass, core::kBindingsObjectName, bindings));
    Settle();
    // This is the only subfolder of the export folder, so it is the last entry that OpenLastFolder
    // opens.
    ASSERT_TRUE(win::MakeFolders(m_folder + "\\spring"));
    Select({"Shop"});
    {
        const ExpectedDialog choosing("Export Application", [](HWND dialog) {
            // The label is the current folder with the name of the application added. Opening
            // spring changes the folder and keeps that name.
            AwaitLabel(dialog, "\\exports\\Shop");
            EXPECT_EQ(win::ItemText(dialog, IDC_FOLDER_PROMPT), "Directory to export to:");
            OpenLastFolder(dialog);
            AwaitLabel(dialog, "\\exports\\spring\\Shop");
            Screenshot("export-folder", dialog);
            Click(Centre(ScreenRect(Control(dialog, IDOK))));
        });
        Command(ID_EXPORT_APPLICATION);
    }
    // Files in this place show that the export followed the folder chosen in the dialog, not the
    // one it started in.
    ASSERT_FALSE(win::ListFiles(m_folder + "\\spring\\Shop").empty());

    // It is the current folder now, and this program would only complain that it is unconfigured.
    win::CopyWholeFile(win::ProgramFolder() + "tavrin.exe", m_folder + "\\spring\\NotePad.exe");
    const ExpectedDialog choosing("Import Application", [](HWND dialog) {
        // The import starts where the export ended, and its label has no application name after
        // the folder.
        AwaitLabel(dialog, "\\exports\\spring\\");
        EXPECT_EQ(win::ItemText(dialog, IDC_FOLDER_PROMPT), "Directory to import from:");
        Press(dialog, IDOK);
    });
    const ExpectedBox question(IDYES);
    Command(ID_IMPORT_APPLICATION);
    EXPECT_EQ(question.Caption(), "VARO Warning");
    // The existing Shop is not replaced. The imported application gets a suffix to keep the names
    // distinct.
    EXPECT_EQ(Applications(), (Texts{"Shop", "Shop_1"}));
    // The report must be open in a window with this title, which the copied program would not
    // show.
    const HWND notepad = WaitForWindow("MoveInfo.doc");
    ::PostMessage(notepad, WM_CLOSE, 0, 0);
    // The close is only posted, so the test waits for the window to go before it ends.
    WaitUntilGone(notepad);
}

TEST_F(Transfer, NothingIsExportedUnderANameThatIsAPath) {
    AddApplication("..\\Outside");
    Select({"..\\Outside"});
    const ExpectedDialog choosing("Export Application", IDOK);
    Command(ID_EXPORT_APPLICATION);
    // From the exports folder, the name ..\Outside would lead to this folder beside it.
    EXPECT_FALSE(win::IsFolder(TempPath("Outside")));
    ::SetCurrentDirectory(win::ProgramFolder().c_str());
    // Only an empty folder can be removed, so success also shows that nothing was written inside
    // it.
    EXPECT_TRUE(::RemoveDirectory(m_folder.c_str())) << "it is not empty";
}

TEST_F(Transfer, PreparingToUnloadDropsWhatWasCompiledAndOffersTheExit) {
    // Without an application there is no offer.
    Command(ID_PREPARE_TO_UNLOAD);

    const auto scene = AddScene(AddApplication("Shop"), "Intro");
    AddApplication("Museum");
    scene->GetPropertyInfo(schema::kSdt)
        ->SetValueAsReference(kThrowOnError, AddMedia(schema::kMMFileClass, "Intro.sdt", "page"));
    Select({"Shop"});
    {
        // The block ends this expectation before the boxes of the next command are awaited.
        const ExpectedBox compiled;
        Command(ID_COMPILE_SELECTION);
        // Unless the compilation left something here, finding it nil at the end would prove
        // nothing.
        ASSERT_FALSE(scene->GetPropertyInfo(schema::kSdo)->IsNil());
    }
    // The offer is accepted but the exit is declined, so the program keeps running and its state
    // can be checked.
    const ExpectedBox offer(IDOK), exitQuestion(IDNO);
    Command(ID_PREPARE_TO_UNLOAD);
    EXPECT_EQ(offer.Caption(), "Confirm Exit VARO");
    EXPECT_EQ(exitQuestion.Text(), "Are you sure that  you want to exit?");
    EXPECT_TRUE(scene->GetPropertyInfo(schema::kSdo)->IsNil());
    // Shop was selected before the command. Afterwards the selection is on the application that
    // remains.
    EXPECT_EQ(Selection(), Texts{"Museum"});
}
