#include "editor/dbupdate/instances/ExternalEditing.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/shared/EditedFileMap.h"
#include "platform/playercore/DefaultProperties.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "tests/dbupdate/UpdateFixture.h"
#include "tests/support/Sandbox.h"

using test::Property;

namespace {

class ExternalEditing : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        OpenProject();
        m_tune = AddMedia(schema::kAudioClass, "tune.wav", "old");
        m_song = test::AddInstance(AddClass("Song", {Property("Sound", MediaClass(schema::kAudioClass))}), "Song",
                                   {{"Sound", m_tune->GetOID()}});
        SetDefaultProperties({m_song->GetPropertyInfo("Sound")}, "Song");
    }

    // Each edit is dated a minute after the last, so that a coarse file system tells them apart too.
    void Edit(const std::string& path, const char* content) {
        constexpr ULONGLONG kMinute = 600'000'000;
        EditAt(path, content, Now() + ++m_edits * kMinute);
    }
    static void EditAt(const std::string& path, const char* content, ULONGLONG ticks) {
        ASSERT_TRUE(win::WriteWholeFile(path, content));
        const auto time = std::bit_cast<FILETIME>(ticks);
        ASSERT_TRUE(::SetFileTime(OpenForWriting(path).Get(), nullptr, nullptr, &time));
    }
    static ULONGLONG Now() {
        FILETIME now;
        ::GetSystemTimeAsFileTime(&now);
        return std::bit_cast<ULONGLONG>(now);
    }
    static win::UniqueHandle OpenForWriting(const std::string& path) {
        return win::OwnFile(
            ::CreateFile(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    }
    static void ComeBack() {
        auto files = CollectChangedMMFiles();
        if (files)
            SubmitDbJob(nullptr, ReimportMMFilesJob, files.release(), STRUCTTYPE::FileList, ThreadLevel::Immediate);
        WaitForDbThread();
    }

    Instance m_tune, m_song;
    int m_edits = 0;
};

TEST_F(ExternalEditing, TheDefaultPropertysContentIsWrittenOnceAndOpened) {
    RefreshQueue queue;
    OpenMMContentJob(NewFetchRequest(m_tree, queue, m_song).release());
    RefreshNode* node = queue.Pop();
    ASSERT_NE(node, nullptr);
    const std::string path = node->text.Str();
    EXPECT_EQ(node->action, NodeAction::OpenFile);
    queue.FreeNode(node);

    std::string name = m_tune->GetOID();
    std::ranges::replace(name, ':', '_');
    EXPECT_EQ(path, GetQuildoc()->GetVaroCache() + name + ".WAV");
    EXPECT_EQ(test::FileContent(path), "old");
    Edit(path, "new");
    EXPECT_EQ(WriteMMContentToCache(m_song->GetPropertyInfo("Sound")), path);
    EXPECT_EQ(test::FileContent(path), "new");

    OpenMMContentJob(NewFetchRequest(m_tree, queue, AddMedia(schema::kTextClass, "a.txt", "text")).release());
    EXPECT_FALSE(queue.HasItems());
}

TEST_F(ExternalEditing, ReferencesThatLeadInACircleHaveNoContent) {
    const auto cls = AddUnbuiltClass("Link");
    test::AddProperty(cls, Property("Next", cls));
    cls->BuildClass();
    const Instance first = test::AddInstance(cls, "First");
    first->GetPropertyInfo("Next")->SetValueAsReference(test::AddInstance(cls, "Second", {{"Next", first->GetOID()}}));
    SetDefaultProperties({first->GetPropertyInfo("Next")}, "Link");
    EXPECT_EQ(WriteMMContentToCache(first), "");
    EXPECT_FALSE(ReplaceMMContentFromMemory(first, OnePixelDib().Get(), 1));
}

TEST_F(ExternalEditing, EachChangeIsAskedAboutOnceAndGoesToTheInstanceThatWasWrittenOut) {
    const std::string path = WriteMMContentToCache(m_song);
    const Instance other = AddMedia(schema::kAudioClass, "other.wav", "other");
    m_song->GetPropertyInfo("Sound")->SetValueAsReference(other);
    ComeBack();

    const test::ExpectedBox no(IDNO), yes(IDYES);
    Edit(path, "unwanted");
    ComeBack();
    EXPECT_EQ(no.Text(), path + " has been modified externally, do you want to propogate the changes to Quillon?");
    ComeBack();
    EXPECT_EQ(ContentOf(m_tune), "old");

    Edit(path, "new");
    ComeBack();
    ComeBack();
    EXPECT_EQ(ContentOf(m_tune), "new");
    EXPECT_EQ(ContentOf(other), "other");
}

TEST_F(ExternalEditing, AChangeWithinTheSecondOfTheWatchedFileIsSeen) {
    constexpr ULONGLONG kSecond = 10'000'000;
    std::string name = m_tune->GetOID();
    std::ranges::replace(name, ':', '_');
    const std::string path = GetQuildoc()->GetVaroCache() + name + ".WAV";
    ASSERT_TRUE(win::MakeFolders(GetQuildoc()->GetVaroCache()));
    // A file that is there already is watched as it stands.
    const ULONGLONG second = Now() / kSecond * kSecond;
    EditAt(path, "old", second);
    EXPECT_EQ(WriteMMContentToCache(m_tune), path);

    const test::ExpectedBox yes(IDYES);
    EditAt(path, "new", second + kSecond / 2);
    ComeBack();
    EXPECT_EQ(yes.Text(), path + " has been modified externally, do you want to propogate the changes to Quillon?");
    EXPECT_EQ(ContentOf(m_tune), "new");
}

TEST_F(ExternalEditing, AnAcceptedChangeThatWasNotStoredIsOfferedAgain) {
    const std::string path = WriteMMContentToCache(m_tune);
    Edit(path, "new");
    const test::ExpectedBox dropped(IDYES), unreadable(IDYES), stored(IDYES);
    DisposeJobArgument(CollectChangedMMFiles().release(), STRUCTTYPE::FileList);
    {
        const win::UniqueHandle stillWriting = OpenForWriting(path);
        ComeBack();
    }
    EXPECT_EQ(ContentOf(m_tune), "old");
    WriteMMContentToCache(m_tune);
    ComeBack();
    EXPECT_EQ(ContentOf(m_tune), "new");
}

}  // namespace
