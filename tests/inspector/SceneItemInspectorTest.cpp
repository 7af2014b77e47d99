// Inspectors of the objects on a real stage. The test program plays the shell, whose exports the player core calls.
#include <dlgs.h>

#include "editor/foundation/app/EditorState.h"
#include "editor/inspector/CategoryHelp.h"
#include "editor/inspector/forms/FormCnt.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/binding/StageObjects.h"
#include "tests/editorsupport/Question.h"
#include "tests/engine/TestStage.h"
#include "tests/inspector/ValueEditorFixture.h"
#include "tests/support/UserFolders.h"

using test::RightPane;

namespace {

// What the exported functions below answer with. SetUp fills it, tests change the selection and
// the colour, and TearDown empties it so that nothing carries over into the next test.
struct {
    HWND stage = nullptr;
    std::vector<DWORD> selection;
    std::optional<COLORREF> chosenColour;
} host;

}  // namespace

__declspec(dllexport) HWND DTGetMainWindow() {
    return host.stage;
}

__declspec(dllexport) BOOL DTNewScene(const char*) {
    return host.stage != nullptr;
}

// With null ids it only returns the count, so a caller can ask for the size first and fetch the
// ids in a second call.
__declspec(dllexport) int DTGetSelectedObjectList(DWORD* ids, int) {
    if (ids) std::ranges::copy(host.selection, ids);
    return static_cast<int>(host.selection.size());
}

// Plays the colour dialog without showing one. With no chosen colour it leaves the caller's value
// as it was and returns FALSE, as a cancelled dialog does.
__declspec(dllexport) BOOL DTColorDlg(HWND, COLORREF* colour) {
    *colour = host.chosenColour.value_or(*colour);
    return host.chosenColour.has_value();
}

namespace {

// Gives each test a real stage with a background, a project with one scene, a text object and a
// button. Objects have to be added through Add, which also enters them in the global stage
// objects, from which TearDown takes them out again.
class SceneItemInspector : public ValueEditorTest {
protected:
    void SetUp() override {
        ValueEditorTest::SetUp();
        m_stage.emplace();
        // Set before the project and the scene are made, because DTNewScene succeeds only while
        // host has a stage window.
        host = {m_stage->Window(), {}, {}};
        m_stage->AddBackground();
        ASSERT_TRUE(GetQuildoc()->NewProject("", ""));
        ASSERT_TRUE(GetQuildoc()->GetActiveProject()->NewScene(test::TempPath("Page.SDT").c_str(), ""));
        m_title = &Add(plugin::kText, "Title");
        m_title->SetText(prop::kText, "Hello");
        m_button = &Add(plugin::kButton, "Go");
    }

    void TearDown() override {
        // The global stage objects outlive the test, so each object is taken out while the stage
        // that holds it still exists. The base class is torn down before the stage as well, and
        // host comes last.
        for (const KFObject* object : m_stage->Screen().ObjectList()) core::GetStageObjects().Remove(*object);
        ValueEditorTest::TearDown();
        m_stage.reset();
        host = {};
    }

    // All objects get the same bounds, so X is 10 and the width is 100 for each; tests that expect
    // an X of "10", even for a multiple selection, rely on this. The binding is written before the
    // object is registered.
    KFGraphical& Add(uint16_t type, const std::string& name, const std::optional<core::Binding>& binding = {}) {
        KFGraphical& object = m_stage->Add(type, name, {10, 10, 110, 40});
        if (binding) object.SetText(prop::kBinding, core::FormatBinding(*binding));
        core::GetStageObjects().Add(object);
        return object;
    }

    void SelectOnStage(std::vector<DWORD> ids) {
        // The selection has to be in place before the notification, since whoever reacts to it
        // gets the ids from DTGetSelectedObjectList.
        host.selection = std::move(ids);
        GetQuildoc()->NotifySelectionChanged();
        Settle();
    }

    // GetButtonContent fills five strings at once: the first is the up bitmap and the third the
    // read-only one. The unwanted ones all go into the same throwaway string.
    std::string UpBitmap() const {
        std::string up, other;
        GetQuildoc()->GetAppProp()->GetButtonContent(m_button->Id(), &up, &other, &other, &other, &other);
        return up;
    }

    std::string ReadOnlyBitmap() const {
        std::string readOnly, other;
        GetQuildoc()->GetAppProp()->GetButtonContent(m_button->Id(), &other, &other, &readOnly, &other, &other);
        return readOnly;
    }

    // Optional, so that the stage can be made after the base class is set up and dropped after the
    // base class is torn down.
    std::optional<test::Stage> m_stage;
    // Both point to objects on m_stage and must not be used once TearDown has reset it.
    KFGraphical* m_title = nullptr;
    KFGraphical* m_button = nullptr;
};

TEST_F(SceneItemInspector, AppliesTextToEveryObjectOrRefusesIt) {
    KFGraphical& other = Add(plugin::kText, "Other");
    VAROObjW& frame = InspectSceneItems({m_title->Id(), other.Id()});
    Pick(frame, "Text");
    EXPECT_EQ(Shown(frame, "Text"), "<<mixed values>>");
    // The field is empty although the tree shows a text for mixed values, so that text cannot be
    // committed by mistake.
    EXPECT_EQ(win::WindowText(Field(frame)), "");
    // Entering the field and leaving it without typing must commit nothing; otherwise its empty
    // text would replace "Hello" in both objects.
    ClickOn(Field(frame));
    Pick(frame, "X");
    EXPECT_EQ(m_title->GetText(prop::kText), "Hello");

    EnterValue(frame, "-5");
    EXPECT_EQ(std::pair(m_title->Bounds().left, other.Bounds().left), std::pair(-5L, -5L));
    // Set up before the value is entered, because the message box comes up while EnterValue is
    // still running.
    const test::ExpectedBox refusal;
    EnterValue(frame, "99999");
    EXPECT_EQ(refusal.Text(), "The value entered was out of range for the selected property.");
    // After the refusal both the field and the tree are back at -5, the last value that was
    // accepted.
    EXPECT_EQ(win::WindowText(Field(frame)), "-5");
    EXPECT_EQ(Shown(frame, "X"), "-5");
}

TEST_F(SceneItemInspector, AppliesAChoiceAtOnce) {
    VAROObjW& frame = InspectSceneItems({m_title->Id()});
    Pick(frame, "Visible");
    EXPECT_FALSE(::IsWindowVisible(Field(frame, IDC_BOOLEAN_NIL)));
    ClickOn(test::Button(RightPane(frame), "No"));
    EXPECT_EQ(m_title->GetInteger(prop::kVisible), 0);

    Pick(frame, "Alignment");
    const test::Texts choices = test::Choices(Field(frame));
    EXPECT_EQ(win::WindowText(Field(frame)), choices.at(0));
    test::Choose(Field(frame), choices.at(2));
    EXPECT_EQ(Shown(frame, "Alignment"), choices[2]);
    // The property holds the position in the list, so the third choice is stored as 2.
    EXPECT_EQ(m_title->GetInteger(prop::kTextAlignment), 2);
    test::Screenshot("list-form", frame.m_hWnd);

    Pick(frame, "Color");
    host.chosenColour = RGB(200, 30, 10);
    ClickOn(Field(frame, IDC_COLOUR_CHOOSE));
    EXPECT_BECOMES(test::PixelAt(Field(frame, IDC_COLOUR_SWATCH), {10, 10}), RGB(200, 30, 10));
    test::Screenshot("colour-form", frame.m_hWnd);
    // From here on DTColorDlg acts as if cancelled, and the colour set before must stay.
    host.chosenColour.reset();
    ClickOn(Field(frame, IDC_COLOUR_CHOOSE));
    EXPECT_EQ(Shown(frame, "Color"), "200,30,10");

    Pick(frame, "Font");
    {
        const test::ExpectedDialog fontDialog("Font", [](HWND dialog) {
            ::CheckDlgButton(dialog, chx2, BST_CHECKED);
            // CheckDlgButton changes the box without telling the dialog, so the command that a
            // click would send is posted as well.
            test::PostCommand(dialog, chx2);
            test::Press(dialog, IDOK);
        });
        ClickOn(Field(frame, IDC_FONT_CHOOSE));
    }
    // Read back through the property path of the tree item, which shows that the choice reached
    // the object and not just the form.
    LOGFONT font{};
    ASSERT_TRUE(
        GetK7Font(m_title->Id(), frame.GetMainTree()->GetWidgetPropertyPath(ItemOf(frame, "Font"), "Font"), &font));
    EXPECT_TRUE(font.lfUnderline);
    test::Screenshot("font-form", frame.m_hWnd);
}

TEST_F(SceneItemInspector, AsksAboutButtonContentUntilItIsSetOrGivenUp) {
    VAROObjW& frame = InspectSceneItems({m_button->Id()});
    Pick(frame, "Flyover Cursor");
    // The cursor and the button content share one form and even this label control, so its text
    // and the visible fields must follow the picked item.
    EXPECT_EQ(win::WindowText(Field(frame, IDC_UP_BITMAP_LABEL)), "Flyover Cursor:");
    EXPECT_FALSE(::IsWindowVisible(Field(frame, IDC_UP_SOUND_FILE)));
    Pick(frame, "Button Content");
    EXPECT_EQ(win::WindowText(Field(frame, IDC_UP_BITMAP_LABEL)), "Button Up Bitmap:");
    CFormCnt& form = *frame.GetPane<CFormCnt>(Pane::Right);
    // With nothing entered there is nothing to ask, so no Question is set up here.
    EXPECT_EQ(form.ApplyContent(), IDNO);

    const std::string bitmap = test::WriteBitmap("up.BMP", test::kRed);
    {
        const test::ExpectedDialog browse("Open", test::ChooseFile(bitmap));
        ClickOn(Field(frame, IDC_UP_BITMAP_BROWSE));
    }
    const std::string song = test::WriteTempFile("song.mp3", "la");
    form.SetDlgItemText(IDC_UP_SOUND_FILE, song.c_str());
    test::Screenshot("content-form", frame.m_hWnd);
    // The second round shows that a refused file stays pending: the same question and the same
    // message come again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Question yes;
        const test::ExpectedBox wrongType;
        // IDYES passes on the answer to the question and does not mean success; the button still
        // has no bitmap.
        EXPECT_EQ(form.ApplyContent(), IDYES);
        EXPECT_EQ(wrongType.Text(), "Error, can't find file " + song);
        EXPECT_EQ(UpBitmap(), "");
    }
    form.SetDlgItemText(IDC_UP_SOUND_FILE, "");
    // The questions are answered in the order of these declarations: set for OnUpdateNow, stay for
    // the first attempt to close and remove for the second. Swapping them would change the
    // outcome.
    const Question set, stay(IDCANCEL), remove;
    frame.OnUpdateNow();
    EXPECT_EQ(UpBitmap(), bitmap);
    EXPECT_EQ(Shown(frame, "Button Content"), "Using Content");

    // An emptied field asks for the content to be removed. Cancelling keeps the window open and
    // puts the path back into the field, so it has to be emptied again for the second attempt.
    form.SetDlgItemText(IDC_UP_BITMAP_FILE, "");
    ASSERT_FALSE(Closes(frame));
    EXPECT_EQ(form.GetDlgItemText(IDC_UP_BITMAP_FILE).Str(), bitmap);
    form.SetDlgItemText(IDC_UP_BITMAP_FILE, "");
    EXPECT_TRUE(Closes(frame));
    EXPECT_EQ(remove.Text(), "Are you sure you want to remove the button content?");
    EXPECT_EQ(UpBitmap(), "");
}

TEST_F(SceneItemInspector, TakesATypedContentFileByThePathThatReachesItOrRefusesItShowingIt) {
    VAROObjW& frame = InspectSceneItems({m_button->Id()});
    Pick(frame, "Button Content");
    CFormCnt& form = *frame.GetPane<CFormCnt>(Pane::Right);
    // Sets the text as UTF-16, because the name has a letter that the code page lacks.
    const auto type = [&](const std::wstring& path) {
        ::SetWindowTextW(Field(frame, IDC_UP_BITMAP_FILE), path.c_str());
    };
    // A file that is not there has no short name.
    type(test::WideTempPath(test::kForeignName + std::wstring(L".BMP")));
    {
        const test::ExpectedBox refusal(IDOK, [](HWND box) {
            test::ExpectFindableAlone(box);
            test::Screenshot("content-file-refused");
        });
        EXPECT_EQ(form.ApplyContent(), IDYES);
        // The box shows "?" for the letter that the code page cannot express, so the expected path
        // has it too.
        EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the file " + test::TempPath("?ukasz.BMP: ")))
            << refusal.Text();
    }
    EXPECT_EQ(UpBitmap(), "");

    const std::string bitmap = test::FileContent(test::WriteBitmap("red.BMP", test::kRed));
    ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(test::kForeignName + std::wstring(L".BMP")), bitmap));
    // The code page would name this one in place of the other.
    test::WriteBitmap("Lukasz.BMP", test::kBlue);
    const Question yes;
    EXPECT_EQ(form.ApplyContent(), IDYES);
    // Contents are compared because the stored path may be another name of the same file.
    // EXPECT_TRUE with == keeps a failure from printing the bytes of the bitmaps.
    EXPECT_TRUE(test::FileContent(UpBitmap()) == bitmap) << UpBitmap();
}

TEST_F(SceneItemInspector, HoldsAContentFileAsItIsTypedAndTakesItByThePathThatReachesIt) {
    VAROObjW& frame = InspectSceneItems({m_button->Id()});
    Pick(frame, "Button Content");
    CFormCnt& form = *frame.GetPane<CFormCnt>(Pane::Right);
    const HWND field = Field(frame, IDC_READ_ONLY_BITMAP_FILE);
    // Where a control is not Unicode, Windows keeps its text in the code page, although Wine keeps it wide.
    EXPECT_TRUE(::IsWindowUnicode(field));
    ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(L"ro\u0141.bmp"),
                                    test::FileContent(test::WriteBitmap("red.BMP", test::kRed))));
    // The code page would name these in place of the typed ones.
    test::WriteBitmap("roL.bmp", test::kBlue);
    const std::string plain = test::WriteBitmap("ro.bmp", test::kGreen);
    // The first file exists and is taken by its narrow name; "none" makes the case fail if it has
    // none. The second does not exist. The third begins with a full-width r, which must not be
    // taken for the existing ro.bmp. The last is a plain name that is stored as typed.
    const struct {
        std::wstring typed;
        std::string refusal;  // none where it is taken
        std::string taken;
    } cases[] = {
        {L"ro\u0141.bmp", "", win::NarrowName(test::WideTempPath(L"ro\u0141.bmp")).value_or("none")},
        {L"ro\u0141 2.bmp", "Varo cannot use the file " + test::TempPath("ro? 2.bmp: "), ""},
        {L"\uFF52o.bmp", "Varo cannot use the file " + test::TempPath("?o.bmp: "), ""},
        {L"ro.bmp", "", plain},
    };
    for (const auto& c : cases) {
        const std::wstring typed = test::WideTempPath(c.typed);
        ClickOn(field);
        ::SendMessage(field, EM_SETSEL, 0, -1);
        // The name comes in as keystrokes and not through SetWindowTextW, so this also covers how
        // the field takes typed characters outside the code page.
        Act([&] { test::Type(typed); });
        ASSERT_TRUE(test::WideWindowText(field) == typed) << win::DisplayedText(test::WideWindowText(field));
        if (c.typed == L"ro\u0141.bmp") test::Screenshot("content-form-typed", frame.m_hWnd);
        if (c.refusal.empty()) {
            const Question yes;
            EXPECT_EQ(form.ApplyContent(), IDYES);
            EXPECT_EQ(ReadOnlyBitmap(), c.taken);
        } else {
            const test::ExpectedBox refusal;
            EXPECT_EQ(form.ApplyContent(), IDYES);
            EXPECT_TRUE(refusal.Text().starts_with(c.refusal)) << refusal.Text();
        }
    }
}

TEST_F(SceneItemInspector, BrowseStartsFromTheTypedContentFileAndNotALookAlike) {
    VAROObjW& frame = InspectSceneItems({m_button->Id()});
    Pick(frame, "Button Content");
    CFormCnt& form = *frame.GetPane<CFormCnt>(Pane::Right);
    const std::string red = test::FileContent(test::WriteBitmap("red.BMP", test::kRed));
    // The code page would name the second in place of the first.
    ASSERT_TRUE(test::WriteWideFile(test::WideTempPath(test::kForeignName + std::wstring(L".BMP")), red));
    test::WriteBitmap("Lukasz.BMP", test::kBlue);
    ::SetWindowTextW(Field(frame, IDC_UP_BITMAP_FILE),
                     test::WideTempPath(test::kForeignName + std::wstring(L".BMP")).c_str());
    {
        // The dialog is confirmed untouched, so it returns the file it started from. Had it
        // started from the look-alike, the button would get the blue bitmap.
        const test::ExpectedDialog browse("Open", [](HWND dialog) { test::PostCommand(dialog, IDOK); });
        ClickOn(Field(frame, IDC_UP_BITMAP_BROWSE));
    }
    const Question yes;
    EXPECT_EQ(form.ApplyContent(), IDYES);
    EXPECT_TRUE(test::FileContent(UpBitmap()) == red) << UpBitmap();
}

TEST_F(SceneItemInspector, FollowsTheStageWhileItsThumbtackIsPressed) {
    // A name this long shows that the title of the frame is not cut off at some fixed length.
    const std::string longName(300, 'N');
    const auto lamp = test::AddInstance(AddClass("Product"), "Lamp");
    const core::Source products{schema::kUserFamily, "Product"};
    // The object id makes this source a single instance; products, which has none, stands for the
    // whole class.
    const core::Source theLamp{schema::kUserFamily, "Product", lamp->GetOID()};
    const DWORD classAnchor = Add(plugin::kText, longName, core::Binding{kSerializeAnchor, products}).Id();
    const DWORD lampAnchor = Add(plugin::kText, "One", core::Binding{kSerializeAnchor, theLamp}).Id();
    // Ties a placeholder to the "Name" of the class anchor. The display flag decides whether the
    // title says "Display Property" or "Linked Property".
    const auto placeholder = [&](const char* name, bool display) {
        return Add(plugin::kText, name, core::Binding{kSerializePlaceholder, products, "Name", classAnchor, display})
            .Id();
    };
    // An anchor leads to its own class or instance, and a placeholder to the anchor it is tied to.
    // An empty or multiple selection and a widget without a binding have neither anchor nor root
    // object.
    const struct {
        std::vector<DWORD> ids;
        std::string title;
        DWORD anchor;
        ODBBaseClassPtr object;
    } cases[] = {
        {{classAnchor}, "Class Anchor (" + longName + ") for Product", classAnchor, lamp->GetCls()},
        {{lampAnchor}, "Data Instance Anchor (One)", lampAnchor, lamp},
        {{placeholder("Child", true)}, "Display Property (Child) of Product", classAnchor, lamp->GetCls()},
        {{placeholder("Link", false)},
         "Linked Property (Link) of Class Anchor for Product",
         classAnchor,
         lamp->GetCls()},
        {{}, "No items selected", 0, nullptr},
        {{m_title->Id(), lampAnchor}, "Multiple Selection", 0, nullptr},
        {{m_button->Id()}, "Local Widget", 0, nullptr},
    };
    // Its thumbtack is not pressed, so it has to stay on the title while the other frame follows
    // the stage.
    VAROObjW& still = InspectSceneItems({m_title->Id()});
    VAROObjW& frame = InspectSceneItems({m_title->Id()});
    frame.SendMessage(WM_COMMAND, ID_THUMBTACK);
    Pick(frame, "Text");
    // Left without Return: the first change of selection has to commit it to the title before the
    // frame moves on, as checked after the loop.
    TypeValue(frame, "typed");
    for (const auto& c : cases) {
        SelectOnStage(c.ids);
        EXPECT_EQ(TitleOf(frame), c.title);
        EXPECT_EQ(frame.GetAnchorId(), c.anchor) << c.title;
        EXPECT_EQ(frame.GetMainTree()->GetRootObject(), c.object) << c.title;
        EXPECT_EQ(Shown(frame, "X"), c.ids.empty() ? "absent" : "10") << c.title;
    }
    EXPECT_EQ(m_title->GetText(prop::kText), "typed");
    EXPECT_EQ(still.GetObjectId(), 0u);
    EXPECT_EQ(still.m_selection.GetFirst(), m_title->Id());
}

TEST_F(SceneItemInspector, ShowsChangesOnTheStageAndClosesWithItsObject) {
    VAROObjW& both = InspectSceneItems({m_title->Id(), m_button->Id()});
    VAROObjW& single = InspectSceneItems({m_title->Id()});
    Pick(single, "Width");
    EXPECT_EQ(InspectorHelpContext(single.GetMainTree(), AFX_IDW_PANE_FIRST), 59713u);
    // No message box is expected in this test, so closing the frame along with its object has to
    // drop this text instead of committing it.
    TypeValue(single, "no number, so a commit would complain");

    host.selection = {m_title->Id(), m_button->Id()};
    RemovePropInspOfObj(m_title->Id());
    // The frame for the title alone is gone, while the one for both objects stays open and goes on
    // with the button.
    EXPECT_EQ(FramesNewestFirst.size(), 1u);
    EXPECT_EQ(Shown(both, "Caption"), "Button");

    m_button->SetText(prop::kButtonCaption, "Next");
    // SetText changes only the object; the open inspector shows the new caption after this
    // notification.
    GetQuildoc()->NotifyValueChanged(m_button, prop::kButtonCaption, nullptr, WidgetPropertyChange::ValueSet);
    EXPECT_EQ(Shown(both, "Caption"), "Next");
}

}  // namespace
