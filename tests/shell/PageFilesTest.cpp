/*
 * Drives the shell's page commands from outside, by direct calls such as DTOpenScene and by menu
 * commands, then compares the files on disk, the objects found on the page, the window title and
 * the recent pages. All tests act on whichever page is open, so making or opening another page is
 * often a step of the check: what is found after a reopening must have come from the file. The
 * dialogs and boxes a call will raise are declared before that call, in the order they appear,
 * because their answers must be ready while it runs.
 */
#include <algorithm>
#include <set>

#include "platform/engine/files/PageFile.h"
#include "platform/engine/files/SealedFile.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/Preferences.h"
#include "shell/page/PageFiles.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/StageSize.h"
#include "tests/shell/ProbePlugin.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"

namespace shell {
namespace {

using test::TempPath;
using test::Texts;

// The helpers are static because they work on the one running shell and the temporary folder, not
// on fixture members. A name given to them is relative to that folder, and the path they return is
// the full one.
class PageFiles : public ShellTest {
protected:
    // Saves a page that holds one Text named after it, and leaves it open.
    static std::string MakePage(const std::string& name) {
        const std::string path = TempPath(name + ".SDT");
        // A dirty page would make DTNewScene ask about saving. Clearing the flag avoids the box
        // but drops unsaved changes, so a test that wants to keep its page must save it before
        // calling MakePage again.
        DTSetDirtyFlag(FALSE);
        DTNewScene(path.c_str());
        Add(name);
        // Null saves under the page's present name; this first save is what puts the file on disk.
        DTSaveScene(nullptr);
        return path;
    }

    // Others can neither write nor replace the file while this lives.
    static win::UniqueHandle Lock(const std::string& path) {
        // Sharing only reading makes every later open for writing or deleting fail, while
        // test::FileContent can still read the file. OPEN_ALWAYS creates the file if it is not
        // there. The caller must keep the handle, since dropping it ends the lock.
        return win::OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr));
    }

    // A copy of the page whose objects name that content table, as no save would name it.
    static std::string WithContentTable(const std::string& page, const std::string& table) {
        const PageRecord good = PageRecord::Read(page).value();
        win::ByteWriter body;
        // The order is part of the format: the count, then that many object records, then the
        // positions of the top-level objects. Only the table's name differs from the good page.
        body.U32(good.Count());
        for (size_t position = 0; position < good.Count(); ++position) {
            ObjectRecord object = good.Object(position);
            // Relies on each record having a content table property, since the result of the
            // search is used at once. The record is a copy, so the page that was read stays as it
            // was.
            std::ranges::find(object.properties, prop::kContentTable, &PropertyRecord::id)->value = table;
            WriteObjectRecord(body, object);
        }
        WritePositions(body, good.topLevel);
        const std::string path = TempPath("Crafted.SDT");
        // Sealing the altered body anew lets the reader get as far as the table's name. A page cut
        // short fails earlier, with the plain reading error.
        EXPECT_TRUE(WriteSealedFile(path, {"VAROPAGE", 1}, body.Data()));
        return path;
    }

    // Each copy has the same pixels, so tests tell the pictures apart by file name alone, as with
    // ours.bmp and theirs.bmp.
    static std::string CopyOfPicture(const std::string& name) {
        win::CopyWholeFile(win::ProgramFolder() + "default.bmp", TempPath(name));
        return TempPath(name);
    }
};

TEST_F(PageFiles, ANewPageIsCleanHasALockedBackgroundAndNoFile) {
    const KFGraphical* background = Find("Default_Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(BoxOf(background), (Box{0, 0, 640, 480}));
    EXPECT_EQ(background->Id(), 1u);
    EXPECT_TRUE(IsLocked(*background));
    EXPECT_EQ(background->GetContentFile(prop::kContentId), win::ProgramFolder() + "default.bmp");
    // The content table takes the page's name with another extension, Page.SDT giving Page.GOT,
    // and is known before either has been saved.
    EXPECT_EQ(DTGetGotName(), TempPath("Page.GOT"));
    EXPECT_EQ(Title(), "Page - VARO Scene   (Editing)");
    EXPECT_FALSE(win::IsFile(PagePath()));
}

// Such a page keeps its content in the file GOT of the current folder, as the untitled page does.
TEST_F(PageFiles, ANewPageWithoutAnExtensionShowsTheDefaultPictureThroughASave) {
    // Must come before DTNewScene, because the table is expected as GOT in the folder that is
    // current.
    SetCurrentDirectoryA(TempPath().c_str());
    ASSERT_TRUE(DTNewScene(TempPath("Bare").c_str()));
    EXPECT_EQ(Find("Default_Background")->GetContentFile(prop::kContentId), win::ProgramFolder() + "default.bmp");
    ASSERT_TRUE(DTSaveScene(nullptr));
    ASSERT_TRUE(DTOpenScene(TempPath("Bare").c_str()));
    EXPECT_EQ(Find("Default_Background")->GetText(prop::kContentTable), TempPath("GOT"));
    EXPECT_EQ(Find("Default_Background")->GetContentFile(prop::kContentId), win::ProgramFolder() + "default.bmp");
}

TEST_F(PageFiles, ASavedPageComesBackWithItsSizeAndGroupsButWithoutMarks) {
    ProbePlugin probe;
    DTSetPageSize(800, 600);
    KFGraphical* member = Add("Member", {30, 40, 50, 60});
    AddGroup("Group", {member});
    // Both marks are set before the save so that their absence after reopening means something.
    // The background's lock is the exception and is expected to return.
    RecordOf(member)->SetLocked(true);
    RecordOf(member)->SetHidden(true, /*redraw=*/false);
    Command(ID_PAGE_SAVE);
    // The vector is compared as a whole, so a repeated or additional code fails as well as a wrong
    // order.
    EXPECT_EQ(probe.codes, (std::vector{plugin::object_code::kSaveBegins, plugin::object_code::kSaveEnded}));
    EXPECT_FALSE(DTGetDirtyFlag());
    // The page's own objects carry the mark of having been written; the group's members are written by the group.
    EXPECT_TRUE(Find("Group")->HasState(object_state::kSaved));
    EXPECT_TRUE(Screen()->Background()->HasState(object_state::kSaved));
    EXPECT_FALSE(member->HasState(object_state::kSaved));

    // Another size and another page come in between, so that 800 by 600 and the objects found
    // below can only have been read from the file.
    DTSetPageSize(300, 200);
    MakePage("Other");
    ASSERT_TRUE(DTOpenScene(PagePath().c_str()));
    EXPECT_EQ(NamesOf(CurrentGroup()->Members()), (Texts{"Default_Background", "Group"}));
    EXPECT_EQ(BoxOf(Find("Member")), (Box{30, 40, 50, 60}));
    EXPECT_FALSE(IsLocked(*Find("Member")));
    EXPECT_TRUE(Find("Member")->IsVisible());
    EXPECT_TRUE(IsLocked(*Screen()->Background()));
    EXPECT_EQ(StageClientSize().cx, 800);
    EXPECT_EQ(StageClientSize().cy, 600);
    EXPECT_EQ(Title(), "Page - VARO Scene   (Editing)");
    EXPECT_EQ(Screen()->PageName(), PagePath());
    // The list is counted from 0 with the newest page last: Other is at 0, and opening Page again
    // has moved it to 1.
    EXPECT_EQ(GetRecentPage(1), PagePath());
}

TEST_F(PageFiles, ARelativePathOpensAndItsFolderBecomesCurrent) {
    win::MakeFolders(TempPath("v1.0"));
    const std::string page = MakePage("v1.0\\Deep");
    SetCurrentDirectoryA(TempPath().c_str());
    ASSERT_TRUE(DTOpenScene("v1.0\\Deep.SDT"));
    EXPECT_EQ(DTGetSdtName(), page);
    // FullPath resolves a bare name against the current folder, so equality shows that the folder
    // is now v1.0 and not the one set above.
    EXPECT_EQ(win::FullPath("Deep.SDT"), page);
}

TEST_F(PageFiles, AFileThatDoesNotLoadChangesNothing) {
    const std::string good = MakePage("Good");
    // Keeping the first 60 bytes leaves a file that can be found and opened but breaks off inside
    // its content.
    const std::string damaged = test::WriteTempFile("Damaged.SDT", test::FileContent(good).substr(0, 60));
    // A drive letter without a backslash after the colon is still a relative path: Windows
    // resolves it against the current folder of that drive. The check therefore has to ask for
    // more than a drive.
    const std::string elsewhere = WithContentTable(good, "Z:relative.GOT");
    const std::string missing = TempPath("Missing.SDT");
    AddRecentPage(missing);
    // An unsaved and selected object gives the failed openings something to lose: the selection,
    // the dirty flag and the page's name are all compared afterwards.
    Select({Add("Unsaved")});
    const std::pair<std::string, std::string> cases[] = {
        {damaged, damaged + "\rError reading file."},
        {elsewhere, elsewhere + "\rThis page names its content table \"Z:relative.GOT\". A page can use only its own "
                                "content table, or another one named by its full path ending in .GOT."},
        {missing, "The page file " + missing + " was not found."}};
    for (const auto& [path, message] : cases) {
        const test::ExpectedBox box;
        EXPECT_FALSE(DTOpenScene(path.c_str()));
        EXPECT_EQ(box.Text(), message);
    }
    EXPECT_EQ(Selected(), Texts{"Unsaved"});
    EXPECT_EQ(DTGetSdtName(), TempPath("Good.SDT"));
    EXPECT_TRUE(DTGetDirtyFlag());
    // Good and Missing were both listed. The failed opening takes the missing page off the list
    // and leaves Good.
    EXPECT_EQ(GetRecentPageCount(), 1);
}

TEST_F(PageFiles, AFailedSaveKeepsTheFileAndTheUnsavedState) {
    const std::string page = MakePage("Kept");
    const std::string stored = test::FileContent(page);
    // The drag makes a change that can be undone, which the last check needs.
    Drag({30, 30}, {90, 90});
    const auto lock = Lock(page);
    const std::string nowhere = TempPath("NoSuchFolder\\Page.SDT");
    // Null saves to the locked page itself, the other path to a folder that does not exist. The
    // cast gives both elements the type const char*, without which the list's type could not be
    // deduced.
    for (const char* path : {static_cast<const char*>(nullptr), nowhere.c_str()}) {
        const test::ExpectedBox box;
        EXPECT_FALSE(DTSaveScene(path));
        EXPECT_EQ(box.Text(), (path ? nowhere : page) + "\rError creating file.");
    }
    EXPECT_EQ(test::FileContent(page), stored);
    EXPECT_EQ(Title(), "Kept - VARO Scene*   (Editing)");
    // The failed save under another name must not have renamed the page, or the next plain save
    // would go to the wrong place.
    EXPECT_EQ(Screen()->PageName(), page);
    EXPECT_TRUE(App().m_uStack->Undo());
}

TEST_F(PageFiles, TheSavePromptStopsTheCallerUnlessThePageIsSafe) {
    const std::string page = MakePage("Guarded");
    Add("Unsaved");
    SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        // The prompt comes first and is answered with Yes, so the save is tried and fails on the
        // read-only file. DTNewScene must then give up, or the unsaved object would be lost.
        const test::ExpectedBox prompt(IDYES), failure;
        EXPECT_FALSE(DTNewScene(PagePath().c_str()));
        EXPECT_EQ(prompt.Text(), "Save changes to " + page + "?");
        EXPECT_EQ(failure.Text(), page + "\rThis file is read-only,\rtry using another name.");
    }
    SetFileAttributesA(page.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The order matters: Cancel and No leave the page dirty for the next round, as the assertion
    // checks, while Yes saves it and so has to be last. Only Cancel tells the caller to stop.
    for (const int answer : {IDCANCEL, IDNO, IDYES}) {
        ASSERT_TRUE(DTGetDirtyFlag());
        const test::ExpectedBox prompt(answer);
        EXPECT_EQ(QuerySaveChanges(), answer != IDCANCEL);
    }
    // Reading the file again shows that Yes really wrote the object and did not merely clear the
    // flag.
    ASSERT_TRUE(DTOpenScene(page.c_str()));
    EXPECT_NE(Find("Unsaved"), nullptr);
}

TEST_F(PageFiles, ARecentPageOpensAlthoughSavingReordersTheList) {
    const std::string second = MakePage("Second");
    MakePage("First");
    // Puts Second behind First, which gives First at 0 and Second at 1.
    AddRecentPage(second);
    Add("Unsaved");
    // The save moves First behind Second.
    const test::ExpectedBox prompt(IDYES);
    // The command means entry 1, which is Second when it is chosen. Saving First on the way turns
    // the list into Second, First, so looking the entry up after the save would open First again.
    Command(ID_RECENT_PAGE_FIRST + 1);
    EXPECT_NE(Find("Second"), nullptr);
}

TEST_F(PageFiles, SaveAsAsksAgainWhenOverwritingIsDeclinedAndKeepsTheTable) {
    const std::string taken = test::WriteTempFile("Taken.SDT", "precious");
    // Declining to overwrite leads back to the dialog, hence two dialogs with the box between
    // them.
    const test::ExpectedDialog first("Save Page As", test::ChooseFile(taken));
    const test::ExpectedBox overwrite(IDNO);
    const test::ExpectedDialog second("Save Page As", test::ChooseFile(TempPath("Free.SDT")));
    Command(ID_PAGE_SAVE_AS);
    EXPECT_EQ(test::FileContent(taken), "precious");
    EXPECT_EQ(DTGetSdtName(), TempPath("Free.SDT"));
    // After the reload the page Free.SDT still uses Page.GOT: saving under another name does not
    // give the page a new content table.
    ASSERT_TRUE(DTOpenScene(nullptr));
    EXPECT_EQ(DTGetGotName(), TempPath("Page.GOT"));
}

TEST_F(PageFiles, ANewPageNamedInItsDialogWithoutAnExtensionGetsThePagesOne) {
    {
        // The inner scope ends this expectation before the next dialog of the same title is
        // declared.
        const test::ExpectedDialog asking("New Page", test::ChooseFile(TempPath("Fresh")));
        EXPECT_TRUE(DTNewScene(nullptr));
    }
    EXPECT_EQ(DTGetSdtName(), TempPath("Fresh.SDT"));
    // A file that is there is the one chosen.
    const std::string bare = test::WriteTempFile("Bare", "");
    // The bare name exists, so it is kept as chosen, without .SDT, and the user is asked about
    // overwriting it.
    const test::ExpectedBox overwrite(IDYES);
    const test::ExpectedDialog asking("New Page", test::ChooseFile(bare));
    EXPECT_TRUE(DTNewScene(nullptr));
    EXPECT_EQ(DTGetSdtName(), bare);
}

TEST_F(PageFiles, ANewPageThatCannotBeCreatedLeavesTheOldOneItsName) {
    const std::string page = MakePage("Old");
    const test::ExpectedBox failure;
    // After the failure box the user is asked for another name. Cancelling there is what makes
    // DTNewScene return false, with the old page untouched.
    const test::ExpectedDialog retry("New Page", IDCANCEL);
    EXPECT_FALSE(DTNewScene(TempPath("NoSuchFolder\\New.SDT").c_str()));
    EXPECT_EQ(DTGetSdtName(), page);
    EXPECT_EQ(DTGetGotName(), TempPath("Old.GOT"));
    EXPECT_EQ(Screen()->PageName(), page);
    EXPECT_NE(Find("Old"), nullptr);
}

// The system would take the page for the device: a new page would be named after it, and every save go to it.
TEST_F(PageFiles, APageNamedAfterADeviceIsNeitherSavedNorMadeButRefusedByName) {
    const std::string page = MakePage("Kept");
    Drag({30, 30}, {90, 90});
    // Windows reserves these names in either case, in any folder and with any extension. In the
    // last path the closing dot stands for the folder itself and drops out, leaving nul as the
    // name.
    for (const std::string device : {"C:\\NUL.sdt", "con.SDT", "C:\\Varo\\nul\\."}) {
        const test::ExpectedBox refused;
        EXPECT_FALSE(DTSaveScene(device.c_str()));
        EXPECT_EQ(refused.Text(), "Varo cannot use the page " + device + ": it names a device, not a file.");
    }
    EXPECT_EQ(Title(), "Kept - VARO Scene*   (Editing)");
    // The refusals have not disturbed the page, which still saves under its own name.
    ASSERT_TRUE(DTSaveScene(nullptr));

    const test::ExpectedBox refused;
    const test::ExpectedDialog retry("New Page", IDCANCEL);
    EXPECT_FALSE(DTNewScene("C:\\windows\\Aux.SDT"));
    EXPECT_EQ(refused.Text(), "Varo cannot use the page C:\\windows\\Aux.SDT: it names a device, not a file.");
    EXPECT_EQ(DTGetSdtName(), page);
    EXPECT_NE(Find("Kept"), nullptr);
}

TEST_F(PageFiles, AnImportRenamesItsObjectsBringsTheirContentAndLeavesThePageDirty) {
    // Source will hold four objects: the background, the text Source, Photo and Group. Target will
    // hold three: the background, the text Target and its own Photo.
    const std::string source = MakePage("Source");
    KFGraphical* theirs = Add("Photo", {10, 10, 50, 50}, plugin::kPicture);
    theirs->SetContentFile(prop::kContentId, CopyOfPicture("theirs.bmp"));
    AddGroup("Group", {theirs});
    DTSetPageSize(500, 400);
    DTSaveScene(nullptr);
    // Another size before Target is made, so that 500 by 400 at the end can only come from the
    // import.
    DTSetPageSize(640, 480);
    const std::string target = MakePage("Target");
    Add("Photo", {10, 10, 50, 50}, plugin::kPicture)->SetContentFile(prop::kContentId, CopyOfPicture("ours.bmp"));
    DTSaveScene(nullptr);

    const test::ExpectedDialog dialog("Open Page", test::ChooseFile(source));
    Command(ID_PAGE_IMPORT);
    std::set<uint32_t> ids;
    for (const KFObject* object : AllObjects()) ids.insert(object->Id());
    // Four and three objects with one background between them make six. Six different ids for six
    // objects show that the import gave none of its objects an id already in use.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(AllObjects().size(), 6u);
    EXPECT_EQ(Find("Photo")->GetContentFile(prop::kContentId), TempPath("ours.bmp"));
    ASSERT_NE(Find("Photo2"), nullptr);
    EXPECT_EQ(Find("Photo2")->GetContentFile(prop::kContentId), TempPath("theirs.bmp"));
    // The picture's entry has moved to the table of the receiving page, so it no longer depends on
    // Source.GOT.
    EXPECT_EQ(Find("Photo2")->GetText(prop::kContentTable), TempPath("Target.GOT"));
    // The background that remains has the size of the imported page.
    EXPECT_EQ(BoxOf(Screen()->Background()), (Box{0, 0, 500, 400}));
    EXPECT_EQ(Title(), "Target - VARO Scene*   (Editing)");
    // The newest entry is still Target: importing a page does not list it as opened.
    EXPECT_EQ(GetRecentPage(GetRecentPageCount() - 1), target);
}

// A page without an extension keeps its content in the file GOT beside it.
TEST_F(PageFiles, AnImportIntoTheUntitledPageKeepsItsContentThroughASave) {
    const std::string source = MakePage("Source");
    Add("Photo", {10, 10, 50, 50}, plugin::kPicture)->SetContentFile(prop::kContentId, CopyOfPicture("theirs.bmp"));
    DTSaveScene(nullptr);
    // The page is emptied and loses its name, so the Photo found at the end must have come in
    // through the import. The folder is set before the untitled page, whose files are expected
    // there.
    ClearPage(*Screen(), *CurrentGroup());
    SetCurrentDirectoryA(TempPath().c_str());
    SetUntitledPage();

    ASSERT_TRUE(OpenPage(/*prompt=*/false, source.c_str(), /*import=*/true, /*keepStageSize=*/false, /*quiet=*/false));
    ASSERT_TRUE(DTSaveScene(nullptr));
    // The untitled page was saved under the name Varo in the current folder.
    ASSERT_TRUE(DTOpenScene(TempPath("Varo").c_str()));
    EXPECT_EQ(Find("Photo")->GetText(prop::kContentTable), TempPath("GOT"));
    EXPECT_EQ(Find("Photo")->GetContentFile(prop::kContentId), TempPath("theirs.bmp"));
}

TEST_F(PageFiles, PastedAndImportedObjectsKeepTheirNamesAndPicturesThroughSaveAsAndPublishing) {
    const std::string source = MakePage("Source");
    Add("Photo", {10, 10, 50, 50}, plugin::kPicture)->SetContentFile(prop::kContentId, CopyOfPicture("theirs.bmp"));
    DTSaveScene(nullptr);
    MakePage("Target");
    // This Photo keeps its name, the pasted copy becomes Photo2 and the imported one Photo3, so
    // three objects that began with one name have to stay apart through saving and publishing.
    KFGraphical* ours = Add("Photo", {10, 10, 50, 50}, plugin::kPicture);
    ours->SetContentFile(prop::kContentId, CopyOfPicture("ours.bmp"));
    Select({ours});
    DTCopy();
    DTPaste();
    {
        const test::ExpectedDialog dialog("Open Page", test::ChooseFile(source));
        Command(ID_PAGE_IMPORT);
    }
    const std::string renamed = TempPath("Renamed.SDT");
    ASSERT_TRUE(DTSaveScene(renamed.c_str()));
    win::MakeFolders(TempPath("Published"));
    App().m_publishPath = TempPath("Published");
    {
        // One box is enough here, because the page was saved just before and publishing has
        // nothing to ask.
        const test::ExpectedBox done;
        Command(ID_PAGE_PUBLISH);
    }
    EXPECT_TRUE(win::IsFile(TempPath("Published\\Renamed.SDQ")));
    EXPECT_TRUE(win::IsFile(TempPath("Published\\theirs.bmp")));

    MakePage("Elsewhere");
    ASSERT_TRUE(DTOpenScene(renamed.c_str()));
    Texts names = NamesOf(AllObjects());
    // The order of the objects is not under test, only that there are exactly these six names.
    std::ranges::sort(names);
    EXPECT_EQ(names, (Texts{"Default_Background", "Photo", "Photo2", "Photo3", "Source", "Target"}));
    EXPECT_EQ(Find("Photo2")->GetContentFile(prop::kContentId), TempPath("ours.bmp"));
    EXPECT_EQ(Find("Photo3")->GetContentFile(prop::kContentId), TempPath("theirs.bmp"));
}

// Windows numbers short names for each extension apart, so that the page's short name with another extension can be the
// short name of an unrelated file beside it. The page's own files do not exist, and cannot be made with its name.
TEST_F(PageFiles, APageReachedByItsShortNameNeitherReadsNorWritesTheFilesOfOthers) {
    const std::wstring folder = test::WideTempPath(test::kForeignName);
    ASSERT_TRUE(test::MakeWideFolders(folder));
    const std::wstring page = folder + L"\\" + test::kForeignName + L".SDT";
    // MakePage takes a narrow path, so the page is made under a plain name first and then moved to
    // the wide one.
    ASSERT_TRUE(MoveFileW(win::ToWide(MakePage("Made")).c_str(), page.c_str()));
    const std::wstring pageShortName = test::ShortFileNameOf(page).value_or(std::wstring());
    // The palette's second colour is 4, 5, 6.
    const std::string palette = "\1\2\3\4\5\6" + std::string(762, '\0');
    std::vector<std::pair<std::wstring, std::string>> others;
    // Each file gets the page's short name with another extension, but a long name of its own. Its
    // content is known, so that any writing through the short name shows.
    for (const wchar_t* extension : {L".GOT", L".act", L".bup", L".SDQ"}) {
        const std::string content = extension == std::wstring_view(L".act") ? palette : win::FromWide(extension);
        const std::optional<std::wstring> other = test::MakeFileWithShortName(
            folder, win::WithExtension(pageShortName, extension), test::kForeignName, extension, content);
        ASSERT_TRUE(other) << win::FromWide(extension);
        others.emplace_back(*other, content);
    }

    // The palette file has 6 + 762 = 768 bytes, three for each of 256 colours, so entry 1 would be
    // 4, 5, 6 if the page had taken up that file.
    const auto secondColour = [] {
        PALETTEENTRY second = {};
        EXPECT_EQ(GetPaletteEntries(Screen()->CurrentPalette(), 1, 1, &second), 1u);
        return RGB(second.peRed, second.peGreen, second.peBlue);
    };
    ASSERT_TRUE(DTOpenScene(win::NarrowName(page).value().c_str()));
    EXPECT_NE(secondColour(), RGB(4, 5, 6));
    Add("Photo", {10, 10, 50, 50}, plugin::kPicture)->SetContentFile(prop::kContentId, CopyOfPicture("ours.bmp"));
    ASSERT_TRUE(DTSaveScene(nullptr));
    // Running and stopping is checked too, and the pending messages are handled before the colour
    // is read again.
    DTRun();
    DTStop();
    PumpShell();
    EXPECT_NE(secondColour(), RGB(4, 5, 6));
    // Without a publishing folder the output goes beside the page, where its short name would lead
    // to the unrelated .SDQ file. Publishing has to refuse, and names the file by its long name.
    App().m_publishPath = "";
    {
        const test::ExpectedBox refused(IDOK, [](HWND box) { test::Screenshot("publish-page-refused", box); });
        Command(ID_PAGE_PUBLISH);
        EXPECT_EQ(refused.Text(), win::UnreachableNameText("the file", win::WithExtension(page, L".SDQ")));
    }
    for (const auto& [other, content] : others) {
        EXPECT_EQ(test::FileContent(win::NarrowName(other).value_or("")), content) << win::DisplayedText(other);
    }
}

TEST_F(PageFiles, PublishingSavesFirstWritesIntoThePublishingFolderAndSaysWhere) {
    // An empty folder means beside the page itself.
    const struct {
        std::string folder, published;
    } cases[] = {{TempPath("Published"), TempPath("Published\\Page.SDQ")}, {"", TempPath("Page.SDQ")}};
    win::MakeFolders(TempPath("Published"));
    for (const auto& c : cases) {
        App().m_publishPath = c.folder.c_str();
        // Makes the page dirty again in each round, so that the prompt to save comes before the
        // closing message.
        Add("Title");
        const test::ExpectedBox prompt(IDYES), done;
        Command(ID_PAGE_PUBLISH);
        EXPECT_TRUE(win::IsFile(c.published));
        EXPECT_NE(done.Text().find(c.published), std::string::npos) << done.Text();
        // The stage must take input again once the last box is closed.
        EXPECT_TRUE(IsWindowEnabled(Stage()));
    }
}

}  // namespace
}  // namespace shell
