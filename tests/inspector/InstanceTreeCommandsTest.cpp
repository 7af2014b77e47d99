// The commands of an instance's tree, and files that are dropped on it.
#include <deque>
#include <sstream>

#include "editor/foundation/app/EditorState.h"
#include "editor/inspector/picture/DibView.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/database/DbTypes.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/FileDrop.h"
#include "tests/editorsupport/Question.h"
#include "tests/inspector/InstanceTreeFixture.h"
#include "tests/support/UserFolders.h"

using test::Texts;

namespace {

// Works the commands and file drops of an instance's tree through window messages and checks the
// outcome in the tree's labels, the right pane and the stored values. A test starts from the
// fixture's album or points m_frame at the inspector of another instance, and the helpers then
// read that window. Command and Drop send their message and then settle, so that the expectations
// see the tree after its pending updates. Question answers a confirmation and ExpectedBox takes a
// message, and both have to exist before the action that raises the box.
class InstanceTreeCommands : public InstanceTreeTest {
protected:
    // SendMessage returns once the handler has run, and Settle then lets the work that the handler
    // queued reach the tree. A test that needs the moment between the two sends the message
    // itself.
    void Command(UINT id) {
        m_frame->SendMessage(WM_COMMAND, id);
        Settle();
    }

    // The content is the same JPEG whatever the name, so a test can vary name and extension and
    // still drop a valid picture.
    static std::string PictureFile(const char* name) {
        return test::WriteTempFile(name, test::FileContent(test::SourcePath("tests/pictures/data/quadrants.jpg")));
    }

    // The drop lands on the item's label, which PointOn scrolls into view. Paths are narrow here,
    // so tests with names outside the code page call SendFileDrop with wide strings themselves.
    void Drop(HTREEITEM item, const Texts& files) {
        test::SendFileDrop(Tree().m_hWnd, PointOn(item), files);
        Settle();
    }

    // Reads the reference anew on each call, so it gives the present value and is empty while the
    // property is NIL.
    SmartRef<DataInstance> Cover() const { return m_album->GetPropertyInfo("Cover")->GetDataInstance_of_Value(); }
};

TEST_F(InstanceTreeCommands, AreOfferedForTheItemsThatTheySuit) {
    // Producer and Cover are both NIL, so neither can be opened, yet the media reference can be
    // edited and the plain one cannot.
    const struct {
        const char* property;
        bool open, edit;
    } cases[] = {{"Year", false, true}, {"Artist", true, false}, {"Producer", false, false}, {"Cover", false, true}};
    for (const auto& c : cases) {
        Pick(*m_frame, c.property);
        EXPECT_EQ(test::IsCommandEnabled(*m_frame, ID_OPEN_ITEM), c.open) << c.property;
        EXPECT_EQ(test::IsCommandEnabled(*m_frame, ID_EDIT_VALUE), c.edit) << c.property;
    }
    // Cover is still picked and was editable a moment ago, so only the flag can account for the
    // change.
    const win::ScopedValue locked(InstanceDataEditable, false);
    EXPECT_FALSE(test::IsCommandEnabled(*m_frame, ID_EDIT_VALUE));
}

TEST_F(InstanceTreeCommands, EditChangesAValueInPlace) {
    Pick(*m_frame, "Year");
    Command(ID_EDIT_VALUE);
    // The edit control is there only while a label is being edited, and the next line dereferences
    // it.
    ASSERT_TRUE(Control().GetEditControl());
    Control().GetEditControl()->SetWindowText("2004");
    Act([] { test::PressKey(VK_RETURN); });
    EXPECT_EQ(test::ValueOf(m_album, "Year"), "2004");
    EXPECT_EQ(Shown(*m_frame, "Year"), "2004");
    EXPECT_EQ(win::WindowText(Field(*m_frame)), "2004");
}

TEST_F(InstanceTreeCommands, OpenGivesASecondWindowThatTheFirstFollows) {
    // The first window must already show the artist's children, or the new name would have no
    // label to appear in.
    Expand(Item("Artist"));
    Pick(*m_frame, "Artist");
    Command(ID_OPEN_ITEM);
    // The newest frame is at the head of the list. The cast to a reference throws if that frame is
    // of another kind, and the check below catches a command that opened nothing.
    auto& second = dynamic_cast<VAROObjW&>(*FramesNewestFirst.GetHead());
    ASSERT_NE(&second, m_frame);
    test::Activate(second.m_hWnd);
    Pick(second, "Name");
    EnterValue(second, "Miranda");
    EXPECT_EQ(Children(Item("Artist")).front(), "Name - Miranda");

    // The handle is kept by value because the deletion destroys this window, after which its frame
    // must not be read.
    const HWND window = second.m_hWnd;
    SelectItem(second, {"Miranda"});
    // Deleting the instance itself closes its inspector, and the reference in the first window
    // falls back to NIL.
    Act([] { test::PressKey(VK_DELETE); });
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(m_artist->ValidOID());
    EXPECT_EQ(Shown(*m_frame, "Artist"), "NIL");
}

TEST_F(InstanceTreeCommands, DeleteRemovesAMemberOrResetsAValueOnceConfirmed) {
    Expand(Item("Tracks"));
    ClickItem(Control().GetChildItem(Item("Tracks")));
    // No comes first. The count at the start of the second round is still 2, which shows that the
    // declined deletion removed nothing, and Yes then removes only the first track.
    for (const int answer : {IDC_CONFIRM_NO, IDC_CONFIRM_YES}) {
        EXPECT_EQ(Children(Item("Tracks")).size(), 2u);
        const Question question(answer);
        Command(ID_DELETE_ITEM);
    }
    EXPECT_EQ(Children(Item("Tracks")), Texts{"Tracks - Two"});

    Pick(*m_frame, "Artist");
    // A Question built without an answer confirms.
    const Question question;
    Command(ID_DELETE_ITEM);
    EXPECT_EQ(Shown(*m_frame, "Artist"), "NIL");
    // On a reference the command resets only the value, and the instance that it named lives on.
    EXPECT_TRUE(m_artist->ValidOID());
}

TEST_F(InstanceTreeCommands, AnItemPickedWhileTheRemainingMembersComeKeepsTheCaret) {
    Expand(Item("Tracks"));
    ClickItem(Control().GetChildItem(Item("Tracks")));
    {
        // The block ends this question before the one for the second deletion is made.
        const Question question;
        // Sent without Command, whose Settle would bring the remaining members in before the next
        // item is picked.
        m_frame->SendMessage(WM_COMMAND, ID_DELETE_ITEM);
        EXPECT_EQ(question.Text(), "Are you sure you want to delete the selected item from the collection?");
    }
    // The author picks the reference before the members that are left have been shown.
    ASSERT_TRUE(Tree().SelectItemByCode(Item("Artist")));
    Settle();
    EXPECT_EQ(Children(Item("Tracks")), Texts{"Tracks - Two"});
    EXPECT_EQ(Tree().GetSelectedItem(), Item("Artist"));

    // The text of this question tells which item the command acts on. Had the refill moved the
    // caret back into the collection, it would ask about a member and the second track would go,
    // leaving a count of 0 instead of 1.
    const Question question;
    Command(ID_DELETE_ITEM);
    EXPECT_EQ(question.Text(), "Are you sure you want to reset the reference property value to NIL?");
    EXPECT_EQ(Shown(*m_frame, "Artist"), "NIL");
    EXPECT_EQ(m_album->GetPropertyInfo("Tracks")->GetValue()->GetValueCollection()->Count(), 1) << "stored";
}

TEST_F(InstanceTreeCommands, ADeclinedCutIsACopyThatCanBePasted) {
    Pick(*m_frame, "Artist");
    {
        // The cut has copied the reference by the time it asks about the reset, so No keeps the
        // value of Artist and still leaves something to paste into Producer.
        const Question question(IDC_CONFIRM_NO);
        Command(ID_EDIT_CUT);
    }
    Pick(*m_frame, "Producer");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Shown(*m_frame, "Artist"), m_artist->GetOID());
    EXPECT_EQ(Shown(*m_frame, "Producer"), m_artist->GetOID());
}

TEST_F(InstanceTreeCommands, ADroppedFileBecomesThePropertysPicture) {
    Pick(*m_frame, "Cover");
    Drop(Item("Cover"), {PictureFile("Front.jpg")});
    ASSERT_TRUE(Cover());
    // Cover is the picked item, so its new picture has to replace the former pane. This check
    // guards the typed access to the pane below.
    ASSERT_EQ(RightPaneClass(), "DibView");
    EXPECT_TRUE(m_frame->GetPane<DibView>(Pane::Right)->HasPicture());

    // The same window takes both of the following drops, so it has to outlive the change of
    // picture.
    const HWND view = test::RightPane(*m_frame);
    test::SendFileDrop(view, test::Centre(test::ScreenRect(view)), {PictureFile("back.jpg")});
    EXPECT_STREQ(Cover()->GetMMFileName(), "back.jpg");

    // The view refuses several files with a single box, where the tree adds the last error and a
    // general refusal.
    const test::ExpectedBox box;
    test::SendFileDrop(view, test::Centre(test::ScreenRect(view)), {PictureFile("a.jpg"), PictureFile("b.jpg")});
    EXPECT_EQ(box.Text(), "Only one file can be dropped on the image viewer window.");
}

TEST_F(InstanceTreeCommands, ADroppedPictureComesFromTheFileThatWindowsNamedOrIsRefusedNamingIt) {
    const std::string picture = test::FileContent(test::SourcePath("tests/pictures/data/quadrants.jpg"));
    // The code page would read "Lukasz.jpg" for the first, and the device "NUL.jpg" for the second.
    ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(L"Lukasz.jpg"), "other"));
    // The names are one with a letter that the code page lacks, one in full-width letters and one
    // that needs no special care.
    const std::wstring names[] = {test::kForeignName + std::wstring(L".jpg"), L"\uFF2E\uFF35\uFF2C.jpg", L"plain.jpg"};
    for (const std::wstring& name : names) {
        const std::wstring path = test::WideTempPath(name);
        // The loop variable refers to the array element itself, so the subtraction gives its index
        // and the rounds write stored0, stored1 and stored2. A file left by one round cannot
        // satisfy the next.
        const std::string stored = test::TempPath("stored") + std::to_string(&name - names);
        ASSERT_TRUE(test::WriteWideFile(path, picture));
        test::SendFileDrop(Tree().m_hWnd, PointOn(Item("Cover")), std::vector{path});
        Settle();
        ASSERT_TRUE(Cover() && Cover()->GetMMContentToFile(stored.c_str())) << win::DisplayedText(name);
        // Comparing inside EXPECT_TRUE keeps the bytes of the picture out of a failure message.
        EXPECT_TRUE(test::FileContent(stored) == picture) << win::DisplayedText(name);
        // The first of these names is dropped again below, and must then lead to no file.
        ASSERT_TRUE(::DeleteFileW(path.c_str()));
    }

    // The file is there no more, so it has no short name.
    const SmartRef<DataInstance> cover = Cover();
    std::deque<test::ExpectedBox> boxes(2);
    test::SendFileDrop(Tree().m_hWnd, PointOn(Item("Cover")), std::vector{test::WideTempPath(names[0])});
    Settle();
    // The letter that the code page lacks is shown as a question mark. Only the beginning is
    // compared, since the reason follows the path.
    EXPECT_TRUE(boxes[0].Text().starts_with("Error - Varo cannot use the file " + test::TempPath("?ukasz.jpg: ")))
        << boxes[0].Text();
    EXPECT_EQ(boxes[1].Text(), "No dropped files are accepted.");
    EXPECT_EQ(Cover(), cover);
}

TEST_F(InstanceTreeCommands, ACollectionShowsTheSuitableFilesAndStaysWatched) {
    Expand(Item("Photos"));
    // Three files are dropped and two members come, because the text file does not suit a
    // collection of images.
    Drop(Item("Photos"), {PictureFile("a.jpg"), PictureFile("b.jpg"), test::WriteTempFile("notes.txt", "text")});
    EXPECT_EQ(Children(Item("Photos")).size(), 2u);
    // The drop has changed the collection's value, and this later change has to reach the open
    // item all the same.
    Set(m_album, "Photos", "EMPTY");
    EXPECT_EQ(Children(Item("Photos")), Texts{"<No collection members>"});
}

TEST_F(InstanceTreeCommands, ACollectionTakesTheFilesItCanReachAndNamesTheOthersInOneBox) {
    Expand(Item("Photos"));
    // Files that are not there have no short names, as on a volume that keeps none.
    const std::vector<std::wstring> dropped = {
        win::ToWide(PictureFile("a.jpg")), test::WideTempPath(test::kForeignName + std::wstring(L".jpg")),
        test::WideTempPath(L"\uFF23\uFF2F\uFF2D\uFF11.jpg"), test::WideTempPath(L"nul.jpg")};
    {
        const test::ExpectedBox box;
        test::SendFileDrop(Tree().m_hWnd, PointOn(Item("Photos")), dropped);
        Settle();
        std::istringstream text(box.Text());
        for (const auto& [shown, reason] :
             {std::pair{"?ukasz.jpg: ", "code page"}, std::pair{"????.jpg: ", "code page"},
              std::pair{"nul.jpg: ", "names a device"}}) {
            std::string line;
            ASSERT_TRUE(std::getline(text >> std::ws, line)) << box.Text();
            EXPECT_TRUE(line.starts_with("Varo cannot use the file " + test::TempPath(shown))) << line;
            EXPECT_NE(line.find(reason), std::string::npos) << line;
        }
        // Nothing may follow the third line, so the accepted a.jpg is not mentioned.
        EXPECT_TRUE(text.peek() == EOF) << box.Text();
    }
    EXPECT_EQ(Children(Item("Photos")).size(), 1u);
}

TEST_F(InstanceTreeCommands, AFileDroppedOnAnInstanceReplacesAndRenamesIt) {
    const auto image = AddMedia(schema::kImageClass, "old.bmp", "old");
    m_frame = &Inspect(image);
    EXPECT_TRUE(Tree().FindItemWithText("<No Display Properties - multimedia class>"));
    ClickItem(Top());
    // The instance is of the image class itself, so a picture suits its top item. The label goes
    // from old.bmp to new.jpg, which shows that the name is taken over in lower case.
    Drop(Top(), {PictureFile("New.JPG")});
    EXPECT_EQ(Children(nullptr), Texts{"new.jpg"});
    EXPECT_TRUE(m_frame->GetPane<DibView>(Pane::Right)->HasPicture());
}

TEST_F(InstanceTreeCommands, AnOleFileIsStoredAsACompoundFile) {
    const auto oleClass = m_database->GetClassData(schema::kMediaFamily, schema::kOleObjectClass);
    const auto report = test::AddInstance(AddClass("Report", {test::Property("Body", oleClass)}), "May");
    m_frame = &Inspect(report);
    Drop(Item("Body"), {test::WriteTempFile("may.doc", "words")});
    const auto body = report->GetPropertyInfo("Body")->GetDataInstance_of_Value();
    ASSERT_TRUE(body && body->GetMMContentToFile(test::TempPath("stored").c_str()));
    // The dropped file holds nothing but the word "words", so the signature of a compound file at
    // the start shows that the content was wrapped before it was stored.
    EXPECT_TRUE(test::FileContent(test::TempPath("stored")).starts_with("\xD0\xCF\x11\xE0"));
}

// The system names a temporary file after the clock, so the files of another program are laid in the way of the
// names of the moments ahead, and the drop is tried again until it falls among them.
TEST_F(InstanceTreeCommands, AnOleDropLeavesTheTemporaryFilesOfOthersAlone) {
    const auto oleClass = m_database->GetClassData(schema::kMediaFamily, schema::kOleObjectClass);
    const auto report = test::AddInstance(AddClass("Report", {test::Property("Body", oleClass)}), "May");
    m_frame = &Inspect(report);
    const std::string source = test::WriteTempFile("may.doc", "words");
    constexpr unsigned kNames = 1024;
    constexpr int kTries = 8;
    // With this first guess the names begin at start itself. Later rounds use the measured time:
    // if laying took 900 ms, first is start + 900 - 512 = start + 388, and the 1024 names lie
    // evenly around the expected moment of the drop.
    unsigned layingTime = kNames / 2;
    bool fellAmongThem = false;
    for (int attempt = 0; attempt < kTries && !fellAmongThem; ++attempt) {
        const unsigned start = ::GetTickCount();
        const unsigned first = start + std::max(layingTime, kNames / 2) - kNames / 2;
        Texts theirs;
        for (unsigned step = 0; step < kNames; ++step) {
            // Only the low 16 bits of the tick count go into the name, so the numbers wrap around
            // with it.
            const std::string path = win::TemporaryFolder() + win::Format("vro%x.doc", (first + step) & 0xFFFF);
            // CREATE_NEW fails on a name that is taken, so the list holds only files made here and
            // the cleanup deletes no others. The temporary handle is closed at the end of the
            // condition, which leaves the file free for the drop to meet.
            if (win::OwnFile(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                           nullptr))) {
                theirs.push_back(path);
            }
        }
        const unsigned dropped = ::GetTickCount();
        Drop(Item("Body"), {source});
        EXPECT_TRUE(report->GetPropertyInfo("Body")->GetDataInstance_of_Value());
        for (const std::string& path : theirs) {
            // A drop that reused one of these names would have removed the file or given it
            // content.
            EXPECT_TRUE(win::IsFile(path) && test::FileContent(path).empty()) << path;
            ::DeleteFileA(path.c_str());
        }
        // The subtraction is unsigned, so a drop that came before first wraps to a huge number and
        // counts as a miss, just like one that came too late.
        fellAmongThem = dropped - first < kNames;
        layingTime = dropped - start;
    }
    // Without a drop among the taken names the checks above would have proved nothing, so that
    // outcome is a failure.
    EXPECT_TRUE(fellAmongThem) << "no drop came while the names were taken";
}

TEST_F(InstanceTreeCommands, AnOleDropLeavesNoCopyBehindWhateverItsOutcome) {
    const auto oleClass = m_database->GetClassData(schema::kMediaFamily, schema::kOleObjectClass);
    const auto report = test::AddInstance(AddClass("Report", {test::Property("Body", oleClass)}), "May");
    m_frame = &Inspect(report);
    const auto copies = [] { return win::ListFiles(win::TemporaryFolder(), "vro*"); };
    // The folder is shared with other programs, so the listing is compared with this one and not
    // with an empty list.
    const Texts before = copies();

    Drop(Item("Body"), {test::WriteTempFile("may.doc", "words")});
    EXPECT_TRUE(report->GetPropertyInfo("Body")->GetDataInstance_of_Value());
    EXPECT_EQ(copies(), before);

    // A file that cannot be read, and one that the database could not take, which is refused before it is read.
    const std::string locked = test::WriteTempFile("locked.doc", "words");
    // A share mode of 0 makes every other attempt to open the file fail while the handle lives, so
    // it has to last until the loop is over.
    const win::UniqueHandle lock = win::OwnFile(
        ::CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(lock);
    const std::string huge = test::TempPath("huge.doc");
    {
        // The block closes this handle before the drop. Left open without sharing, it would make
        // the file unreadable, and the case would no longer be about size.
        const win::UniqueHandle file = win::OwnFile(
            ::CreateFileA(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD returned = 0;
        // The file is marked sparse before it is extended, so its great length takes up next to no
        // disk space.
        ASSERT_TRUE(file &&
                    ::DeviceIoControl(file.Get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr));
        // One byte above the limit is the smallest size that must be refused.
        LARGE_INTEGER size{.QuadPart = kLargestStoredValue + 1};
        ASSERT_TRUE(::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) && ::SetEndOfFile(file.Get()));
    }
    const std::pair<std::string, std::string> cases[] = {
        {locked, "Error - earlier"},
        {huge, "Error - The file \"" + huge + "\" is larger than the database can hold."},
    };
    for (const auto& [path, error] : cases) {
        // A known last error is set in every round. The unreadable file still shows "earlier", so
        // that failure records no error of its own, while the oversized one replaces the text.
        HLI_SetErrorInfo(ErrorInfo("earlier"));
        std::deque<test::ExpectedBox> boxes(2);
        Drop(Item("Body"), {path});
        EXPECT_EQ(boxes[0].Text(), error);
        EXPECT_EQ(boxes[1].Text(), "No dropped files are accepted.");
        EXPECT_EQ(copies(), before) << path;
    }
}

TEST_F(InstanceTreeCommands, AnOleDropIsRefusedNamingATemporaryFolderThatCannotBeUsed) {
    const auto oleClass = m_database->GetClassData(schema::kMediaFamily, schema::kOleObjectClass);
    const auto report = test::AddInstance(AddClass("Report", {test::Property("Body", oleClass)}), "May");
    m_frame = &Inspect(report);
    const std::string file = test::WriteTempFile("may.doc", "words");
    // The code page lacks the letter, and a folder that is not there has no short name either.
    const test::ScopedTemporaryFolder unusable(test::WideTempPath(test::kForeignName));
    ASSERT_EQ(win::TemporaryFolder(), "");

    // The box must name the folder instead of this text, which shows that the failure records its
    // own error.
    HLI_SetErrorInfo(ErrorInfo("earlier"));
    std::deque<test::ExpectedBox> boxes(2);
    Drop(Item("Body"), {file});
    EXPECT_TRUE(boxes[0].Text().starts_with("Error - Varo cannot use the temporary folder " + test::TempPath("?ukasz")))
        << boxes[0].Text();
    EXPECT_EQ(boxes[1].Text(), "No dropped files are accepted.");
    EXPECT_FALSE(report->GetPropertyInfo("Body")->GetDataInstance_of_Value());
}

TEST_F(InstanceTreeCommands, ARefusedDropSaysWhyAndChangesNothing) {
    const std::string picture = PictureFile("a.jpg");
    const char* const kLastError = "Error - earlier";
    const char* const kNoneAccepted = "No dropped files are accepted.";
    const char* const kMismatch = "The dragged file type doesn't match the object type of the drop target.";
    // Each case lists its boxes in the order in which they come. A wrong number of files or an
    // item that takes none ends with the last error and the general refusal, a mismatched type
    // gives one box, and the scene placeholder gives none.
    const struct {
        HTREEITEM item;
        Texts files;
        Texts messages;
    } cases[] = {
        {Item("Cover"),
         {picture, picture},
         {"Only one file can be dropped on the reference property.", kLastError, kNoneAccepted}},
        {Top(), {picture, picture}, {"Only one file can be dropped on the data instance.", kLastError, kNoneAccepted}},
        {Item("Cover"), {test::WriteTempFile("a.wav", "noise")}, {kMismatch}},
        {Top(), {picture}, {kMismatch}},
        {Item("Year"), {picture}, {kLastError, kNoneAccepted}},
        {Tree().FindItemWithText(kNoScene), {picture}, {}},
    };
    for (const auto& c : cases) {
        HLI_SetErrorInfo(ErrorInfo("earlier"));
        // One box is expected for each message, so the case without messages makes none.
        std::deque<test::ExpectedBox> boxes(c.messages.size());
        Drop(c.item, c.files);
        for (size_t index = 0; index < boxes.size(); ++index) EXPECT_EQ(boxes[index].Text(), c.messages[index]);
    }
    // The cases above have left Cover empty, so a fitting picture that was accepted despite the
    // lock would show here.
    const win::ScopedValue locked(InstanceDataEditable, false);
    Drop(Item("Cover"), {picture});
    EXPECT_FALSE(Cover());
}

}  // namespace
