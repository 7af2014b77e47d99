#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/app/WindowList.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/EditedFileMap.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Files.h"
#include "platform/win/Registry.h"
#include "tests/editorsupport/TestWindows.h"
#include "tests/support/Sandbox.h"
#include "tests/support/UserFolders.h"

namespace {

using StartAndStop = test::EditorTest;

void WriteGeneral(const test::Values& values) {
    const win::UniqueKey key = win::OpenProductKey(win::kGeneralKey);
    for (const auto& [name, text] : values) win::WriteText(key.Get(), name.c_str(), text);
}

void PutOnClipboard(const void* block, size_t size) {
    RegisterQuillonObjectFormat();
    auto* source = new COleDataSource;
    source->CacheGlobalData(QuillonObjectFormat, win::CopyToGlobal(block, size).Release());
    source->SetClipboard();
}

DragPayload PayloadOf(const ODBBaseClassPtr& object) {
    DragPayloadItem item{};
    item.draggedObject = ODBBaseClassPtr(object).Detach();
    item.targetObject = ODBBaseClassPtr(object).Detach();
    DragPayload payload{};
    payload.itemCount = 1;
    payload.items = static_cast<DragPayloadItem*>(::GlobalLock(win::CopyToGlobal(&item, sizeof item).Release()));
    RegisterLivePayload(payload);
    return payload;
}

}  // namespace

TEST_F(StartAndStop, TheWindowListIsReadEntryByEntry) {
    WriteGeneral({{"WindowCount", "10"},
                  {"ConnectName1", "A"},
                  {"ClassFamily1", "userCF"},
                  {"ClassName1", "none of these"},
                  {"AppWindow1", "10,410,20,620"},
                  {"SplitterWidth1", "200"},
                  {"SplitterHeight1", "90"},
                  {"ConnectName2", "incomplete"},
                  {"ClassName2", "Book"},
                  {"ConnectName3", "B"},
                  {"ClassFamily3", "userCF"},
                  {"ClassName3", "Book"},
                  {"OID3", "1:2"},
                  {"ConnectName10", "C"},
                  {"ClassFamily10", "userCF"},
                  {"ClassName10", "Film"},
                  {"AppWindow10", "1,2,3"},
                  {"ConnectName11", "beyond"},
                  {"ClassFamily11", "userCF"},
                  {"ClassName11", "Book"}});

    const std::vector<ListedWindow> windows = ReadWindowList();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].className, "");
    EXPECT_EQ(windows[0].placement.window, CRect(20, 10, 620, 410));
    EXPECT_EQ(windows[0].placement.splitterWidth, 200);
    EXPECT_EQ(windows[0].placement.splitterHeight, 90);
    EXPECT_EQ(windows[1].oid, "1:2");
    EXPECT_EQ(windows[2].className, "Film");
    EXPECT_EQ(windows[2].oid, "");
    EXPECT_TRUE(windows[2].placement.window.IsRectEmpty());
}

// As another program could store them, wide: the look-alikes that the code page would make of them, "Lukasz",
// "Book" and "1:2", would name another connection, class and object.
TEST_F(StartAndStop, AListedNameThatTheCodePageCannotHoldNamesNothing) {
    const struct {
        const wchar_t *connection, *family, *className, *oid;
    } entries[] = {
        {test::kForeignName, L"\uFF55serCF", L"NONE", L""},
        {L"A", L"userCF", L"\uFF22ook", L""},
        {L"A", L"userCF", L"Book", L"\uFF11:2"},
        {L"A", L"userCF", L"Book", L"1:2"},
    };
    const win::UniqueKey key = win::OpenProductKey(win::kGeneralKey);
    ASSERT_TRUE(test::WriteWideValue(key.Get(), L"WindowCount", std::to_wstring(std::size(entries))));
    for (size_t i = 0; i < std::size(entries); ++i) {
        const std::wstring number = std::to_wstring(i + 1);
        const auto& entry = entries[i];
        ASSERT_TRUE(test::WriteWideValue(key.Get(), (L"ConnectName" + number).c_str(), entry.connection));
        ASSERT_TRUE(test::WriteWideValue(key.Get(), (L"ClassFamily" + number).c_str(), entry.family));
        ASSERT_TRUE(test::WriteWideValue(key.Get(), (L"ClassName" + number).c_str(), entry.className));
        if (*entry.oid) {
            ASSERT_TRUE(test::WriteWideValue(key.Get(), (L"OID" + number).c_str(), entry.oid));
        }
    }

    const std::vector<ListedWindow> windows = ReadWindowList();
    ASSERT_EQ(windows.size(), 2u);
    // A browser on an unknown connection asks for one.
    EXPECT_EQ(std::pair(windows[0].connection, windows[0].family), std::pair(std::string(), std::string()));
    EXPECT_EQ(windows[0].className, "");
    EXPECT_EQ(std::pair(windows[1].className, windows[1].oid), std::pair(std::string("Book"), std::string("1:2")));
}

TEST_F(StartAndStop, RestoringOpensEachListedWindowWhereItWas) {
    const SmartRef<DataInstance> emma = test::AddInstance(AddClass("Book"), "Emma");
    WriteGeneral({{"WindowCount", "2"},
                  {"VaroCache", "C:\\"},
                  {"ConnectName1", test::kConnectionName},
                  {"ClassFamily1", "userCF"},
                  {"ClassName1", "NONE"},
                  {"AppWindow1", "10,410,20,620"},
                  {"SplitterWidth1", "150"},
                  {"SplitterHeight1", "90"},
                  {"ConnectName2", test::kConnectionName},
                  {"ClassFamily2", "userCF"},
                  {"ClassName2", "Book"},
                  {"OID2", emma->GetOID()},
                  {"AppWindow2", "50,350,60,460"}});
    CurrentDbThread = nullptr;
    RestoreWindows();
    Settle();

    ASSERT_EQ(FramesNewestFirst.GetCount(), 2);
    CVAROFrame* inspector = FramesNewestFirst.GetHead();
    CVAROFrame* browser = FramesNewestFirst.GetTail();
    EXPECT_EQ(CurrentDbThread, m_database->GetDBThread());
    EXPECT_EQ(inspector->m_mode, WindowMode::Instance);
    EXPECT_EQ(inspector->GetWindowRect(), CRect(60, 50, 460, 350));
    EXPECT_EQ(browser->m_mode, WindowMode::ClassBrowser);
    EXPECT_EQ(browser->GetWindowRect(), CRect(20, 10, 620, 410));
    int width = 0;
    int minimum = 0;
    browser->GetSplitter().GetColumnInfo(Pane::Left, width, minimum);
    EXPECT_EQ(width, 150);
    const auto* document = static_cast<VAROClsD*>(browser->GetPane<CView>(Pane::Left)->GetDocument());
    EXPECT_EQ(document->GetFamilyName(), "userCF");

    const win::UniqueKey key = win::OpenProductKey(win::kGeneralKey, win::IfMissing::Fail);
    EXPECT_EQ(win::ReadText(key.Get(), "VaroCache"), "C:\\");
    EXPECT_FALSE(win::ReadText(key.Get(), "WindowCount"));
    EXPECT_FALSE(win::ReadText(key.Get(), "OID2"));
}

TEST_F(StartAndStop, RestoringUsesTheListUpAndMovesNoWindowThatItDidNotOpen) {
    AddClass("Book");
    const TestFrame& frame = TestFrame::Open(RUNTIME_CLASS(RecordingTree));
    const CRect place = frame.GetWindowRect();
    WriteGeneral({{"WindowCount", "2"},
                  {"VaroCache", "C:\\"},
                  {"AppWindowRect", "1,2,3,4"},
                  {"OID7", "left over"},
                  {"ConnectName1", test::kConnectionName},
                  {"ClassFamily1", "userCF"},
                  {"ClassName1", "Book"},
                  {"OID1", "gone:1"},
                  {"AppWindow1", "10,410,20,620"},
                  {"ConnectName2", "unknown"},
                  {"ClassFamily2", "userCF"},
                  {"ClassName2", "Book"}});
    RestoreWindows();

    EXPECT_EQ(frame.GetWindowRect(), place);
    win::UniqueKey key = win::OpenProductKey(win::kGeneralKey, win::IfMissing::Fail);
    for (const char* name : {"WindowCount", "OID7", "AppWindow1", "ClassName2"})
        EXPECT_FALSE(win::ReadText(key.Get(), name));
    for (const char* name : {"VaroCache", "AppWindowRect"}) EXPECT_EQ(::RegDeleteValue(key.Get(), name), ERROR_SUCCESS);
    key.Reset();
    RestoreWindows();
    EXPECT_FALSE(win::OpenProductKey(win::kGeneralKey, win::IfMissing::Fail));
}

TEST_F(StartAndStop, StoppingReleasesTheClipboardAndDeletesTheEditedFiles) {
    ODBBaseClassPtr instance = test::AddInstance(AddClass("Book"), "Emma");
    const void* address = instance.Get();
    const DragPayload payload = PayloadOf(instance);
    PutOnClipboard(&payload, sizeof payload);
    const std::string path = test::WriteTempFile("Cover.bmp", "pixels");
    EditedFiles().Watch(path.c_str(), m_family);
    EditedFiles().Watch(test::TempPath("COVER.BMP").c_str(), instance);
    EditedFiles().Watch(test::TempPath("missing.bmp").c_str(), instance);
    ASSERT_EQ(EditedFiles().GetEntries().size(), 1u);
    EXPECT_TRUE(EditedFiles().GetEntries()[0].object == instance);
    instance = nullptr;

    EditorShutdown();
    EXPECT_FALSE(IsLiveDbObject(address));
    EXPECT_FALSE(IsLivePayload(payload));
    EXPECT_FALSE(::IsClipboardFormatAvailable(QuillonObjectFormat));
    EXPECT_FALSE(win::IsFile(path));
}

TEST_F(StartAndStop, APayloadThatIsNotOursIsLeftAlone) {
    const DragPayload ours = PayloadOf(m_family);
    DragPayload foreign = ours;
    foreign.itemCount = 1000;
    for (const size_t size : {sizeof foreign, size_t{4}}) {
        PutOnClipboard(&foreign, size);
        EXPECT_FALSE(ReleaseClipboardReferences());
        EXPECT_TRUE(::IsClipboardFormatAvailable(QuillonObjectFormat));
        EXPECT_TRUE(IsLivePayload(ours));
    }
    ReleasePayload(ours);
}

TEST_F(StartAndStop, TheStorageDialogNeedsASceneObject) {
    int storage = -5;
    int preCache = -5;
    ShowLocalDlg(2, &storage, &preCache);
    EXPECT_EQ(std::pair(storage, preCache), std::pair(-5, -5));
}

TEST(CommandHelp, IsGivenOnlyForCommandsAndOnceForAllWidgets) {
    EXPECT_EQ(CommandHelpContext(HID_BASE_COMMAND + ID_LOCAL_CACHING), DWORD{ID_LOCAL_CACHING});
    EXPECT_EQ(CommandHelpContext(HID_BASE_COMMAND + ID_WIDGET_LAST), 6000u);
    EXPECT_EQ(CommandHelpContext(HID_BASE_RESOURCE + IDD_RESOURCE_STORAGE), std::nullopt);
}
