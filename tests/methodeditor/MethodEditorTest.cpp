/*
 * Runs the method editor inside the test's own process against a freshly created database. A test
 * opens the editor on a record, works its controls by messages, and examines the drafts that come
 * back through the save callback. That callback is a plain function, so it reaches the running
 * test through a global handler, which tests replace to make a save fail or misbehave. A second
 * global counts the notices that the editor sends to the tree window after a save. SetUp renews
 * both, so no test sees what another left.
 */
#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "platform/methodeditor/MethodEditorIds.h"
#include "platform/methodeditor/MethodRecord.h"
#include "platform/win/Text.h"
#include "tests/support/Controls.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UserFolders.h"
#include "tests/support/Wait.h"

namespace {

using methodeditor::MethodDraft;

// Gives nonzero for a successful save and 0 for a failed one.
std::function<int(MethodEditorInfo&)> g_onSave;
int g_savedMessages = 0;

LRESULT CALLBACK CountSavedMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The comparison adds 1 for the notice and 0 for any other message.
    g_savedMessages += message == kMethodSavedMessage;
    return DefWindowProc(window, message, wParam, lParam);
}

class MethodEditor : public testing::Test {
protected:
    void SetUp() override {
        m_database = ObjectDatabase::Create(test::TempPath("methods.vdb"));
        ASSERT_TRUE(m_database);
        m_methods = m_database->GetClassData(schema::kLibraryFamily, schema::kSceneClass);
        m_method = m_methods->AddNewMethod(kInstanceMethod);
        SetWindowLongPtr(m_tree.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountSavedMessages));
        g_savedMessages = 0;
        g_onSave = [this](MethodEditorInfo& info) {
            m_saves.push_back(methodeditor::ReadDraft(info));
            return 1;
        };
    }
    void TearDown() override {
        // The editors go before the database closes, because their records hold raw pointers to
        // its methods.
        VMethodEditorDestroy();
        m_database->Close();
    }

    MethodEditorInfo* NewRecord(const SmartRef<MethodInfo>& method) const {
        // The memory is zeroed, so fields that are not set below, such as readOnly, start as 0.
        auto* info = static_cast<MethodEditorInfo*>(std::calloc(1, sizeof(MethodEditorInfo)));
        methodeditor::WriteDraft(m_draft, *info);
        win::CopyText(info->className, "Scene");
        info->method = method.Get();
        info->methodText = method->MethodToString();
        info->treeWindow = m_tree.Get();
        // A lambda without captures converts to the function pointer that the record needs; hence
        // the detour through the global.
        info->saveCallback = [](MethodEditorInfo* saved) { return g_onSave(*saved); };
        return info;
    }

    HWND Open(bool readOnly = false) {
        MethodEditorInfo* info = NewRecord(m_method);
        info->readOnly = readOnly;
        VMethodEditorCreate(m_tree.Get(), info);
        return test::WaitForWindow("Method Editor");
    }

    static void Command(HWND editor, int id) {
        // The message has the form of a button click, with a notification code of 0. SendMessage
        // returns after the editor has handled it, so results can be checked on the next line.
        SendMessage(editor, WM_COMMAND, id, reinterpret_cast<LPARAM>(test::Control(editor, id)));
    }

    // The parameters carry the different numbers 1 to 6, so a value that is lost or swapped on its
    // way through the editor shows in a comparison.
    MethodDraft m_draft{"total",
                        MethodKindCode::Instance,
                        {"systemCF", "INT"},
                        {{"count", {"systemCF", "INT"}, MethodTypeCode::Integer, 1, 2, 3},
                         {"scenes", {"varolibCF", "Scene", true}, MethodTypeCode::Other, 4, 5, 6}},
                        "Adds up.",
                        "local sum = count\nsum = sum + #scenes\nreturn sum"};
    std::vector<MethodDraft> m_saves;
    win::UniqueWindow m_tree{CreateWindow("STATIC", "", WS_POPUP, 40, 40, 10, 10, nullptr, nullptr, nullptr, nullptr)};
    SmartRef<ObjectDatabase> m_database;
    SmartRef<ClassData> m_methods;
    SmartRef<MethodInfo> m_method;
};

TEST_F(MethodEditor, SavesWhatWasEditedAndPassesTheRestThrough) {
    const HWND editor = Open();
    test::Screenshot("method-editor", editor);
    Command(editor, IDOK);
    // A save without edits must give back the whole draft, including the numbers.
    EXPECT_EQ(m_saves, std::vector{m_draft});

    // 70,000 characters are more than a 16-bit length can count, whose limit is 65,535.
    const std::string longLine(70'000, '-');
    test::SetText(editor, IDC_METHOD_NAME, "sum");
    test::Choose(test::Control(editor, IDC_METHOD_KIND), "Class method");
    test::Choose(test::Control(editor, IDC_RETURN_TYPE), "Real");
    // The text goes in at the caret, which the expected draft puts at the start of the source. Its
    // "\r\n" comes back as "\n".
    SendDlgItemMessage(editor, IDC_METHOD_SOURCE, EM_REPLACESEL, 0,
                       reinterpret_cast<LPARAM>((longLine + "\r\n").c_str()));
    // Removes "count", the first parameter, so "scenes" moves up; the added one goes behind it and
    // is what the next fields edit.
    Command(editor, IDC_PARAMETER_REMOVE);
    Command(editor, IDC_PARAMETER_ADD);
    test::SetText(editor, IDC_PARAMETER_NAME, "cover");
    test::Choose(test::Control(editor, IDC_PARAMETER_FAMILY), "mediaCF");
    // Lets the editor handle whatever the choice of family has posted before a type is picked.
    test::PumpMessages();
    test::Choose(test::Control(editor, IDC_PARAMETER_TYPE), "Image");
    test::PumpMessages();
    Command(editor, IDOK);

    const MethodDraft expected{"sum",
                               MethodKindCode::Class,
                               {"systemCF", "Real"},
                               {m_draft.parameters[1], {"cover", {"mediaCF", "Image"}}},
                               m_draft.description,
                               longLine + "\n" + m_draft.source};
    // Comparing inside EXPECT_TRUE keeps a failure from printing both drafts with their 70,000
    // dashes.
    EXPECT_TRUE(m_saves.back() == expected);
    EXPECT_EQ(g_savedMessages, 2);
    EXPECT_EQ(win::WindowText(editor), "Scene::sum - Method Editor");
}

TEST_F(MethodEditor, NamesOfTheMethodItsParametersAndTheirTypesAreSavedAsTypedOrRefusedShowingThem) {
    const HWND editor = Open();
    // The code page would make them "Lukasz" and "Sum".
    for (const int id : {IDC_METHOD_NAME, IDC_PARAMETER_NAME, IDC_RETURN_TYPE, IDC_PARAMETER_TYPE}) {
        const HWND field = test::Control(editor, id);
        for (const std::wstring typed : {L"\u0141ukasz", L"\uFF33um"}) {
            test::TypeInto(editor, id, typed);
            // Command does not return until the box is answered, so the answer must be arranged
            // beforehand.
            const test::ExpectedBox refusal;
            Command(editor, IDOK);
            EXPECT_TRUE(refusal.Text().starts_with("Varo cannot use the name ?")) << refusal.Text();
            // The field is read as wide text, since a narrow read could not tell the typed letters
            // from their replacements.
            EXPECT_TRUE(test::WideWindowText(field) == typed);
        }
        // A usable name is put in before moving on; otherwise this field could cause the refusal
        // meant for the next.
        test::TypeInto(editor, id, L"sum");
    }
    // Four fields with two names each make eight refusals, and none may reach the save callback.
    EXPECT_TRUE(m_saves.empty());
    Command(editor, IDOK);
    ASSERT_EQ(m_saves.size(), 1u);
    EXPECT_EQ(m_saves[0].name, "sum");
    EXPECT_EQ(m_saves[0].returnType.name, "sum");
    EXPECT_EQ(m_saves[0].parameters.at(0).name, "sum");
    EXPECT_EQ(m_saves[0].parameters.at(0).type.name, "sum");
}

TEST_F(MethodEditor, AFailedSavePointsAtTheLineOrTheParameter) {
    const HWND editor = Open();
    const HWND source = test::Control(editor, IDC_METHOD_SOURCE);
    for (const auto& [line, shown] : {std::pair{2, 1}, {-4, 0}, {99, 2}}) {
        // The comma operator reports the line first and then returns 0, so the save counts as
        // failed.
        g_onSave = [line](MethodEditorInfo& info) { return info.lineCallback(info.lineContext, line), 0; };
        Command(editor, IDOK);
        // With -1, EM_LINEFROMCHAR gives the line that holds the caret.
        EXPECT_EQ(SendMessage(source, EM_LINEFROMCHAR, -1, 0), shown);
    }
    // Number 1 is the return type and the parameters follow from 2, so 3 means the second one.
    for (const auto& [number, control] : {std::pair{1, IDC_RETURN_TYPE}, {3, IDC_PARAMETER_TYPE}}) {
        g_onSave = [number](MethodEditorInfo& info) {
            return info.parameterCallback(info.parameterContext, number), 0;
        };
        Command(editor, IDOK);
        // The focus lies in the edit field within the combo box, so its parent is compared.
        EXPECT_EQ(GetParent(GetFocus()), test::Control(editor, control));
    }
    // Pointing at the second parameter has also selected it.
    EXPECT_EQ(win::ItemText(editor, IDC_PARAMETER_NAME), "scenes");
    EXPECT_EQ(g_savedMessages, 0);
}

TEST_F(MethodEditor, CloseAsksOnlyAfterAChangeAndStaysWhenTheSaveFails) {
    HWND editor = Open();
    SendMessage(editor, WM_CLOSE, 0, 0);
    test::WaitUntilGone(editor);

    // Cancel keeps the window, Yes closes it only when the save succeeds, and No closes it without
    // needing one.
    const struct {
        int answer, saveResult;
        bool stays;
    } cases[] = {{IDCANCEL, 1, true}, {IDYES, 0, true}, {IDYES, 1, false}, {IDNO, 0, false}};
    for (const auto& c : cases) {
        // After a case that stays, the method's window is still there and is used again, as a
        // method has only one.
        editor = Open();
        g_onSave = [&](MethodEditorInfo&) { return c.saveResult; };
        test::SetText(editor, IDC_METHOD_DESCRIPTION, "changed");
        test::ExpectedBox question(c.answer);
        Command(editor, IDCANCEL);
        EXPECT_EQ(IsWindow(editor) != 0, c.stays) << c.answer;
    }
    // Only the case of Yes with a successful save sends the notice.
    EXPECT_EQ(g_savedMessages, 1);
}

TEST_F(MethodEditor, AReadOnlyMethodCannotBeChangedOrSaved) {
    const HWND editor = Open(/*readOnly=*/true);
    // An accepted character would land at the caret before "local", so the start of the text shows
    // that it was refused.
    SendDlgItemMessage(editor, IDC_METHOD_SOURCE, WM_CHAR, 'x', 0);
    EXPECT_TRUE(win::ItemText(editor, IDC_METHOD_SOURCE).starts_with("local"));
    for (const int id :
         {IDOK, IDC_METHOD_KIND, IDC_RETURN_TYPE, IDC_PARAMETER_ADD, IDC_PARAMETER_REMOVE, IDC_PARAMETER_NAME})
        EXPECT_FALSE(IsWindowEnabled(test::Control(editor, id))) << id;
    // Sent straight to the editor, the command arrives although the button is disabled, so the
    // handler itself must decline it.
    Command(editor, IDOK);
    EXPECT_TRUE(m_saves.empty());
}

TEST_F(MethodEditor, EachMethodHasOneUnownedWindowAndAllCanGoInTheMiddleOfASave) {
    const HWND editor = Open();
    const size_t windowCount = test::TopWindows().size();
    EXPECT_EQ(GetWindow(editor, GW_OWNER), nullptr);
    EXPECT_NE(win::WindowClassName(editor).find("Afx"), std::string::npos);
    // A second record for the same method must not add a window, while one for another method
    // must.
    VMethodEditorCreate(nullptr, NewRecord(m_method));
    EXPECT_EQ(test::TopWindows().size(), windowCount);
    VMethodEditorCreate(nullptr, NewRecord(m_methods->AddNewMethod(kClassMethod)));
    EXPECT_EQ(test::TopWindows().size(), windowCount + 1);

    // The handler destroys every editor and then still calls back into the one that is saving. Its
    // context must outlast the call, and the success returned must not bring a window back.
    g_onSave = [](MethodEditorInfo& info) {
        VMethodEditorDestroy();
        info.lineCallback(info.lineContext, 1);
        return 1;
    };
    Command(editor, IDOK);
    EXPECT_EQ(test::FindTopWindow("Method Editor"), nullptr);
}

TEST_F(MethodEditor, TabMovesOnWithoutHelpFromTheHostAndTheSourceGrowsWithTheWindow) {
    const HWND editor = Open();
    test::Activate(editor);
    SetFocus(test::Control(editor, IDC_METHOD_NAME));
    test::PressKey(VK_TAB);
    // The key arrives through the input queue, so the focus is awaited instead of read at once.
    EXPECT_BECOMES(GetDlgCtrlID(GetFocus()), IDC_METHOD_KIND);

    const RECT window = test::ScreenRect(editor);
    const RECT before = test::ScreenRect(test::Control(editor, IDC_METHOD_SOURCE));
    // Growing by 50 and 30 must move the source's right and bottom edges by just as much and leave
    // its top in place.
    MoveWindow(editor, window.left, window.top, window.right - window.left + 50, window.bottom - window.top + 30, TRUE);
    const RECT after = test::ScreenRect(test::Control(editor, IDC_METHOD_SOURCE));
    EXPECT_EQ(std::tuple(after.top, after.right, after.bottom),
              std::tuple(before.top, before.right + 50, before.bottom + 30));
}

}  // namespace
