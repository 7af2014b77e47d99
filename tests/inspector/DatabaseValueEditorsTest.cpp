#include "editor/foundation/app/EditorState.h"
#include "editor/inspector/forms/PlaceholderButton.h"
#include "editor/inspector/picture/DibView.h"
#include "platform/classlib/controls/Edit.h"
#include "platform/classlib/ole/OleDropTarget.h"
#include "tests/engine/TestStage.h"
#include "tests/inspector/ValueEditorFixture.h"

using test::Property;
using test::RightPane;
using test::ValueOf;

namespace {

class DatabaseValueEditors : public ValueEditorTest {
protected:
    void SetUp() override {
        ValueEditorTest::SetUp();
        PropertyDefinition lent = Property("Lent", "Boolean");
        lent.mandatory = true;
        const auto images = m_database->GetClassData(schema::kMediaFamily, schema::kImageClass);
        const auto books = AddClass("Book", {Property("Blurb", "String"), Property("Pages", "Integer"), lent,
                                             Property("Key", "ByteSequence"), Property("Cover", images)});
        m_book = test::AddInstance(books, "Emma", {{"Pages", "474"}, {"Lent", "TRUE"}, {"Key", "0102"}});
    }

    void SetCover(const std::string& bytes) {
        const auto image = AddMedia(schema::kImageClass, "cover.bmp", bytes);
        ASSERT_TRUE(m_book->GetPropertyInfo("Cover")->SetValueAsReference(image));
    }

    SmartRef<DataInstance> m_book;
};

TEST_F(DatabaseValueEditors, TextIsStoredOnEnterOnLeavingAndOnClosing) {
    VAROObjW& frame = Inspect(m_book);
    Pick(frame, "Blurb");
    EnterValue(frame, "a - b");
    EXPECT_EQ(Shown(frame, "Blurb"), "a - b");
    test::Screenshot("text-form", frame.m_hWnd);

    TypeValue(frame, "left");
    Act([] { test::PressKey(VK_HOME), test::PressKey(VK_DELETE); });
    Pick(frame, "Pages");
    EXPECT_EQ(ValueOf(m_book, "Blurb"), "eft");
    {
        const test::ExpectedBox refusal;
        EnterValue(frame, "many");
    }
    EXPECT_EQ(win::WindowText(Field(frame)), "many");
    EXPECT_EQ(ValueOf(m_book, "Pages"), "474");

    TypeValue(frame, "12");
    EXPECT_TRUE(Closes(frame));
    EXPECT_EQ(ValueOf(m_book, "Pages"), "12");
}

TEST_F(DatabaseValueEditors, TextOfADeletedInstanceIsDroppedWithoutAWord) {
    VAROObjW& frame = Inspect(m_book);
    Pick(frame, "Blurb");
    TypeValue(frame, "in vain");
    ASSERT_TRUE(m_book->Erase());
    Settle();
    EXPECT_TRUE(FramesNewestFirst.IsEmpty());
}

TEST_F(DatabaseValueEditors, ARadioShowsOnlyWhatWasStored) {
    VAROObjW& frame = Inspect(m_book);
    Pick(frame, "Lent");
    EXPECT_TRUE(test::IsChecked(RightPane(frame), IDC_BOOLEAN_YES));
    ClickOn(test::Button(RightPane(frame), "No"));
    EXPECT_EQ(Shown(frame, "Lent"), "FALSE");
    test::Screenshot("boolean-form", frame.m_hWnd);
    {
        const test::ExpectedBox mandatory;
        ClickOn(test::Button(RightPane(frame), "NIL"));
    }
    EXPECT_EQ(ValueOf(m_book, "Lent"), "FALSE");
    EXPECT_TRUE(test::IsChecked(RightPane(frame), IDC_BOOLEAN_NO));
    EXPECT_FALSE(test::IsChecked(RightPane(frame), IDC_BOOLEAN_NIL));
}

TEST_F(DatabaseValueEditors, FollowTheLockOfInstanceDataAtEveryLoad) {
    VAROObjW& frame = Inspect(m_book);
    InstanceDataEditable = false;
    Pick(frame, "Key");
    ClickOn(RightPane(frame));
    Act([] { test::Type("ff"); });
    EXPECT_EQ(win::WindowText(RightPane(frame)), "01 02 ");
    Pick(frame, "Lent");
    EXPECT_FALSE(::IsWindowEnabled(Field(frame, IDC_BOOLEAN_NO)));
    Pick(frame, "Pages");
    EnterValue(frame, "1");
    EXPECT_EQ(ValueOf(m_book, "Pages"), "474");

    InstanceDataEditable = true;
    Pick(frame, "Blurb");
    EnterValue(frame, "free");
    EXPECT_EQ(ValueOf(m_book, "Blurb"), "free");
}

TEST_F(DatabaseValueEditors, BytesKeepTheirLayoutAndAreStoredWhenTheSelectionMoves) {
    VAROObjW& frame = Inspect(m_book);
    Pick(frame, "Key");
    ClickOn(RightPane(frame));
    Act([] {
        test::Type("03x04050607 0809aabbc");
        test::PressKey(VK_BACK), test::PressKey(VK_BACK);
    });
    EXPECT_EQ(win::WindowText(RightPane(frame)), "01 02 03 04 05 06 07 08-09 AA B");
    Act([] { test::PressKey(VK_HOME), test::PressKey(VK_RIGHT), test::PressKey(VK_RIGHT), test::Type("ee"); });
    test::Screenshot("byte-view", frame.m_hWnd);
    Pick(frame, "Pages");
    EXPECT_EQ(ValueOf(m_book, "Key"), "01EE0203040506070809AA0B");

    Pick(frame, "Key");
    ::SendMessage(RightPane(frame), EM_SETSEL, 0, -1);
    ::SendMessage(RightPane(frame), WM_CLEAR, 0, 0);
    EXPECT_TRUE(Closes(frame));
    EXPECT_TRUE(m_book->GetPropertyInfo("Key")->IsNil());
}

TEST_F(DatabaseValueEditors, ALongByteSequenceIsStoredWhole) {
    const win::Bytes bytes(40000, 0x5A);
    const auto key = m_book->GetPropertyInfo("Key");
    ASSERT_TRUE(key->SetByteSequence(ByteSequence::Create(bytes.data(), bytes.size())));
    VAROObjW& frame = Inspect(m_book);
    frame.GetMainTree()->SelectItemByCode(ItemOf(frame, "Key"));
    Settle();
    for (const char digit : {'7', '7'}) ::SendMessage(RightPane(frame), WM_CHAR, digit, 0);
    frame.OnUpdateNow();
    EXPECT_EQ(key->GetByteSequence()->GetLength(), bytes.size() + 1);
    EXPECT_EQ(key->GetByteSequence()->Bytes().back(), 0x77);
}

TEST_F(DatabaseValueEditors, APictureIsCentredAndItsPaletteGoesWithIt) {
    SetCover(test::FileContent(test::WriteBitmap("red.bmp", test::kRed)));
    VAROObjW& frame = Inspect(m_book);
    const auto hasPalette = [&] {
        CPalette* palette = frame.SetPalette(nullptr);
        frame.SetPalette(palette);
        return palette != nullptr;
    };
    Pick(frame, "Cover");
    auto* view = frame.GetPane<DibView>(Pane::Right);
    ASSERT_NE(view, nullptr);
    EXPECT_BECOMES(test::PixelAt(view->m_hWnd, view->GetClientRect().CenterPoint()), test::kRed);
    EXPECT_NE(test::PixelAt(view->m_hWnd, {2, 2}), test::kRed);
    EXPECT_TRUE(hasPalette());
    test::Screenshot("picture-view", frame.m_hWnd);
    Pick(frame, "Pages");
    EXPECT_FALSE(hasPalette());

    Pick(frame, "Cover");
    view = frame.GetPane<DibView>(Pane::Right);
    view->SetDib(win::CopyToGlobal("BM damaged", 10).Get(), frame.GetMainTree());
    EXPECT_BECOMES(test::PixelAt(view->m_hWnd, view->GetClientRect().CenterPoint()), ::GetSysColor(COLOR_WINDOW));
    EXPECT_FALSE(hasPalette());
}

TEST_F(DatabaseValueEditors, APictureIsDraggedFromWhereItIsDrawnWithEitherButton) {
    struct : COleDropTarget {
        DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint) override {
            sawPicture = data->IsDataAvailable(CF_DIB) && data->IsDataAvailable(CF_BITMAP);
            return DROPEFFECT_NONE;
        }
        bool sawPicture = false;
    } target;
    SetCover(test::FileContent(test::WriteBitmap("red.bmp", test::kRed)));
    VAROObjW& frame = Inspect(m_book);
    Pick(frame, "Cover");
    ASSERT_TRUE(target.Register(&frame.GetStatusBar()));
    const POINT centre = test::Centre(test::ScreenRect(RightPane(frame)));
    const POINT corner = test::ToScreen(RightPane(frame), {3, 3});
    const POINT outside = frame.GetStatusBar().GetWindowRect().CenterPoint();
    for (const auto button : {test::MouseButton::Left, test::MouseButton::Right}) {
        Act([&] { test::Drag(corner, outside, button); });
        EXPECT_FALSE(target.sawPicture);
        Act([&] { test::Drag(centre, outside, button); });
        EXPECT_TRUE(std::exchange(target.sawPicture, false));
    }
}

TEST_F(DatabaseValueEditors, APlaceholderButtonGivesWayToItsEntry) {
    VAROObjW& frame = Inspect(m_book);
    Pick(frame, "Lent");
    CWnd* panel = frame.GetPane(Pane::Right);
    const CRect place(20, 120, 140, 144);
    CEdit entry;
    ASSERT_TRUE(entry.Create(WS_CHILD, place, panel, 1014));
    auto* button = new CPlaceholderButton;
    ASSERT_TRUE(button->Create("Integer", WS_CHILD | WS_VISIBLE, place, panel, 1019));
    test::Screenshot("placeholder-button", frame.m_hWnd);
    ClickOn(button->m_hWnd);
    EXPECT_EQ(panel->GetDlgItem(1019), nullptr);
    EXPECT_TRUE(entry.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), entry.m_hWnd);
}

}  // namespace
