/*
 * Drives the methods tab, the method editor and the execute dialog through real windows and input,
 * and also calls the save routine and the panel layout directly. Each window test starts from a
 * fresh class named Shop, adds methods to it, and opens either the editor or the dialog on one of
 * them. In the dialog, a parameter without a value is covered by a placeholder that has to be
 * clicked before its entry can take input, and a run leaves its outcome in the result field.
 * Stored methods keep their return value as parameter 0, so the first real parameter is at index
 * 1.
 */
#include <algorithm>

#include "editor/classbrowser/methods/ExecuteDialog.h"
#include "editor/classbrowser/methods/MethodSource.h"
#include "platform/methodeditor/MethodEditorIds.h"
#include "platform/methodeditor/MethodRecord.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "tests/classbrowser/ClassTreeFixture.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace test;

// Control ids in the dialog's parameter panel grow by a fixed step per row: the entry of row 2 is
// 11 + 2 * 20 = 51, and its placeholder is 51 + 5 = 56.
constexpr int kFirstRow = 11;
constexpr int kRowStep = 20;
// Labels use the same step from their own base, so the second parameter's label is 9010 + 20 =
// 9030.
constexpr int kFirstLabel = 9010;
constexpr int kPlaceholderOffset = 5;

class Methods : public ClassTreeFixture {
protected:
    void SetUp() override {
        ClassTreeFixture::SetUp();
        m_class = AddClass("Shop");
    }
    // Some tests leave their editor or dialogs open. These windows are destroyed before the base
    // class tears down what they show, and the loop ends because a destroyed window is no longer
    // found.
    void TearDown() override {
        VMethodEditorDestroy();
        while (const HWND dialog = FindTopWindow("Execute Method")) ::DestroyWindow(dialog);
        ClassTreeFixture::TearDown();
    }

    void ShowMethodsOf(const Texts& path) {
        OpenBrowser();
        SelectClass(path);
        SelectTab(IDS_TAB_METHODS);
    }

    // The dialog is found by the method's name in its caption, so methods executed within one test
    // need different names.
    HWND Execute(const SmartRef<MethodInfo>& method) {
        CBehavDlg::Open(method);
        const HWND dialog = WaitForWindow(std::string("Execute Method - ") + method->GetName());
        Activate(dialog);
        return dialog;
    }
    // The command is sent, not posted, so the method has finished by the time the result field is
    // read.
    static std::string Run(HWND dialog) {
        ::SendMessage(dialog, WM_COMMAND, IDC_EXECUTE_TEST, 0);
        return win::ItemText(dialog, IDC_EXECUTE_RESULT);
    }
    static HWND Row(HWND dialog, int row) { return Control(dialog, kFirstRow + row * kRowStep); }
    // Searches beside the row's entry and gives null when the row has no placeholder. Tests rely
    // on that null to tell a row that shows its entry from one still waiting for a value.
    static HWND Placeholder(HWND dialog, int row) {
        return ::GetDlgItem(::GetParent(Row(dialog, row)), kFirstRow + row * kRowStep + kPlaceholderOffset);
    }
    // Waits until the entry has the focus, since keys typed earlier would go to another control.
    static void OpenRow(HWND dialog, int row) {
        Click(Centre(ScreenRect(Placeholder(dialog, row))));
        EXPECT_BECOMES(::GetFocus(), Row(dialog, row));
    }

    SmartRef<ClassData> m_class;
};

TEST_F(Methods, AreWrittenSavedAndExecuted) {
    // The method made below is an instance method, and running one in a class without instances
    // fails.
    AddInstance(m_class, "corner");
    ShowMethodsOf({"Shop"});
    PickContextMenu(EmptySpaceOf(MethodTree()), "New Method");
    EnterLabel(MethodTree(), "sum");
    const auto method = m_class->GetMethods(false, kAllMethods)->Find("sum");
    ASSERT_TRUE(method);
    EXPECT_FALSE(IsEnabled(ID_POPUP_NEW_METHOD));

    // The position is captured before the click runs beside the test, so the tree is not queried
    // from inside the lambda.
    RunBeside([point = TreeItemPoint(MethodTree(), {"Instance Methods", "sum"})] { DoubleClick(point); });
    const HWND editor = WaitForWindow("Shop::sum - Method Editor");
    // Imitates a button click: the high word of the command is zero, which is BN_CLICKED, and the
    // button's handle goes along as lParam.
    const auto press = [&](int id) { ::SendMessage(editor, WM_COMMAND, id, LPARAM(Control(editor, id))); };
    Choose(Control(editor, IDC_RETURN_TYPE), "Integer");
    for (const char* name : {"a", "b"}) {
        press(IDC_PARAMETER_ADD);
        SetText(editor, IDC_PARAMETER_NAME, name);
        Choose(Control(editor, IDC_PARAMETER_TYPE), "Integer");
        PumpMessages();
    }
    // The syntax error is on the second line, so that the caret check below can tell a jump to the
    // error from a caret left at the start.
    SetText(editor, IDC_METHOD_SOURCE, "local c = a\r\nreturn c + + b");
    {
        const ExpectedBox box;
        press(IDOK);
        EXPECT_EQ(box.Caption(), "Error!");
    }
    // Passing -1 asks for the line that holds the caret. Lines count from zero, so 1 is the faulty
    // second line.
    EXPECT_EQ(::SendDlgItemMessage(editor, IDC_METHOD_SOURCE, EM_LINEFROMCHAR, -1, 0), 1);
    // The editor already lists a and b, but the stored method still has its return value alone: a
    // refused save writes neither parameters nor source.
    EXPECT_EQ(method->GetParameters()->Count(), 1);
    EXPECT_STREQ(method->GetMethodSource(), "");

    SetText(editor, IDC_METHOD_SOURCE, "return a + b");
    press(IDOK);
    // Saving leaves the editor open, so it is closed separately. With nothing unsaved, no question
    // is expected.
    press(IDCANCEL);
    WaitUntilGone(editor);
    Activate(m_browser->m_hWnd);
    Settle();

    PickContextMenu(TreeItemPoint(MethodTree(), {"Instance Methods", "sum"}), "Execute...");
    const HWND dialog = WaitForWindow("Execute Method - sum");
    // Until the first run, the result field shows the type of the result. Integer was chosen in
    // the editor, and the method stores it as INT.
    EXPECT_EQ(win::ItemText(dialog, IDC_EXECUTE_RESULT), "INT");
    OpenRow(dialog, 0);
    Type("2");
    OpenRow(dialog, 1);
    Type("3");
    Click(Centre(ScreenRect(Button(dialog, "Test"))));
    EXPECT_BECOMES(win::ItemText(dialog, IDC_EXECUTE_RESULT), "5");
    PressKey(VK_ESCAPE);
    WaitUntilGone(dialog);
}

TEST_F(Methods, TheEditorsListsDropWithAltDownAndLeaveAltF4ToTheEditor) {
    ShowMethodsOf({"Shop"});
    PickContextMenu(EmptySpaceOf(MethodTree()), "New Method");
    EnterLabel(MethodTree(), "sum");
    const struct {
        const char* list;
        int id;
    } lists[] = {{"kind", IDC_METHOD_KIND}, {"return type", IDC_RETURN_TYPE}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        RunBeside([point = TreeItemPoint(MethodTree(), {"Instance Methods", "sum"})] { DoubleClick(point); });
        const HWND editor = WaitForWindow("Shop::sum - Method Editor");
        const HWND list = Control(editor, l.id);
        // An unsaved change is needed for closing to raise the question below.
        SetText(editor, IDC_METHOD_SOURCE, "return 1");
        Activate(editor);
        ::SendMessage(editor, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
        PressKey(VK_DOWN, {VK_MENU});
        EXPECT_BECOMES(::SendMessage(list, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        PressKey(VK_UP, {VK_MENU});
        EXPECT_BECOMES(::SendMessage(list, CB_GETDROPPEDSTATE, 0, 0), FALSE);
        {
            // Answering No discards the source, so the second pass starts from the same empty
            // method.
            const ExpectedBox question(IDNO);
            // F4 alone would toggle a combo box's list. With Alt held it has to reach the editor
            // and close it, even though the list has the focus.
            PressKey(VK_F4, {VK_MENU});
            EXPECT_EQ(question.Text(), R"(Save the changes to the method "sum"?)");
        }
        // Both passes wait for the same caption, so the old editor must be gone before the next
        // one is looked up.
        EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(editor); }));
    }
}
TEST_F(Methods, OpenReadOnlyWhenInheritedOrLocked) {
    const auto method = AddMethod(m_class, "greet");
    const auto subclass = AddClass("Kiosk", {}, "Shop");
    ShowMethodsOf({"Shop"});
    const struct {
        SmartRef<ClassData> shown;
        bool editable;
        bool readOnly;
    } cases[] = {{m_class, true, false}, {subclass, true, true}, {m_class, false, true}};
    // The three cases are the method seen in its own class, the same method inherited by the
    // subclass, and its own class with definitions locked. Either inheritance or the lock is
    // enough to make the source read-only.
    for (const auto& c : cases) {
        const win::ScopedValue lock(ClassDefinitionsEditable, c.editable);
        OpenMethodSource(method, c.shown, *Tabs().GetMethodsPane());
        const HWND source = Control(WaitForWindow("Method Editor"), IDC_METHOD_SOURCE);
        EXPECT_EQ((::GetWindowLong(source, GWL_STYLE) & ES_READONLY) != 0, c.readOnly);
        // Without this, the next pass could find the editor of the previous one.
        VMethodEditorDestroy();
    }
}

TEST_F(Methods, ShowSystemTypesByTheClassNamesThatTheEditorOffers) {
    // The types are given in both spellings, INT and BOOL beside Integer, to show that the editor
    // settles on one.
    const auto method = AddMethod(m_class, "pick", kInstanceMethod, "INT", {{"flag", "BOOL"}, {"count", "Integer"}});
    ShowMethodsOf({"Shop"});
    OpenMethodSource(method, m_class, *Tabs().GetMethodsPane());
    const HWND editor = WaitForWindow("Method Editor");
    const HWND resultType = Control(editor, IDC_RETURN_TYPE);
    EXPECT_EQ(win::WindowText(resultType), "Integer");
    // An alias added as a further choice would make Integer appear twice.
    EXPECT_EQ(std::ranges::count(Choices(resultType), "Integer"), 1);
    const auto typeOfRow = [list = Control(editor, IDC_PARAMETER_LIST)](int row) {
        char text[64] = "";
        ListView_GetItemText(list, row, 1, text, sizeof text);
        return std::string(text);
    };
    EXPECT_EQ(typeOfRow(0), "Boolean");
    EXPECT_EQ(typeOfRow(1), "Integer");

    ::SendMessage(editor, WM_COMMAND, IDOK, LPARAM(Control(editor, IDOK)));
    // The invocation goes on naming them its own way.
    EXPECT_STREQ(method->GetParameters()->At(1)->TypeClassName(), "BOOL");
    // Index 0 is the return value. Saving from the editor must not replace the stored INT with the
    // Integer it displayed.
    EXPECT_STREQ(method->GetParameters()->At(0)->TypeClassName(), "INT");
}

TEST_F(Methods, AreSavedWholeOrNotAtAll) {
    const auto method = AddMethod(m_class, "old", kClassMethod, "INT", {}, "return 1");
    // The zeroed allocation leaves every field that is not set below as null or 0.
    const methodeditor::MethodRecord record(static_cast<MethodEditorInfo*>(std::calloc(1, sizeof(MethodEditorInfo))));
    int pointedAt = 0;
    record->method = method.Get();
    record->parameterContext = &pointedAt;
    // The lambda captures nothing, so it converts to a plain function pointer; the integer to fill
    // in reaches it through the context.
    record->parameterCallback = [](void* context, int number) { *static_cast<int*>(context) = number; };
    // Refills the one record and saves it, giving 1 on success and 0 on refusal. Everything but
    // the two types stays the same, so a refusal can be blamed on them.
    const auto save = [&](const char* resultType, const char* parameterType) {
        const methodeditor::MethodDraft draft{
            "fresh",          MethodKindCode::Unknown,
            {"", resultType}, {{"n", {"", parameterType}, MethodTypeCode::Integer, 1, 2, 3}},
            "Doubles.",       "return n * 2"};
        WriteDraft(draft, *record);
        return SaveMethodSource(record.get());
    };

    // The last number is what the callback receives. It counts the return value as 1, so the first
    // parameter is reported as 2 although the message calls it #1.
    const std::tuple<const char*, const char*, const char*, int> unknown[] = {
        {"Nothing", "INT", "Unknown object type for Return Value.  Method not saved ", 1},
        {"INT", "Nothing", "Unknown object type at Parameter #'1' . Method not saved.", 2}};
    for (const auto& [resultType, parameterType, message, number] : unknown) {
        const ExpectedBox box;
        EXPECT_EQ(save(resultType, parameterType), 0);
        EXPECT_EQ(box.Text(), message);
        EXPECT_EQ(pointedAt, number);
        // The record already says "fresh" here. The old name shows that types are checked before
        // anything is written to the method.
        EXPECT_STREQ(method->GetName(), "old");
    }

    // A trailing space after the type and the class name Integer in place of INT are both
    // accepted.
    EXPECT_EQ(save("INT ", "Integer"), 1);
    EXPECT_STREQ(method->GetName(), "fresh");
    EXPECT_STREQ(method->propDescription(), "Doubles.");
    // The draft gives its kind as Unknown, which leaves the method the class method it was.
    EXPECT_EQ(method->propType(), MemberCode::ClassMethod);
    EXPECT_STREQ(method->GetParameters()->At(0)->TypeFamilyName(), "systemCF");
    EXPECT_EQ(method->GetParameters()->At(1)->GetExtras(), (ParameterExtras{1, 2, 3}));

    // The record still points at the deleted method. Saving must fail and must not bring the
    // method back into the class.
    ASSERT_TRUE(m_class->DeleteMethod(method));
    const ToleratedBoxes boxes;
    EXPECT_EQ(save("INT", "INT"), 0);
    EXPECT_EQ(m_class->GetMethods(false, kAllMethods)->Count(), 0);
}

TEST_F(Methods, GetTheirArgumentsFromTheRows) {
    AddInstance(m_class, "corner");
    const HWND dialog = Execute(AddMethod(m_class, "describe", kClassMethod, "STRING",
                                          {{"open", "BOOL", "TRUE"},
                                           {"title", "STRING"},
                                           {"shop", "Shop", "", false, schema::kUserFamily},
                                           {"flags", "BOOL", "", true}},
                                          "return tostring(open) .. ' ' .. tostring(title) .. ' ' .. tostring(shop)"));
    EXPECT_EQ(win::WindowText(Placeholder(dialog, 3)), "Collection of BOOL");
    // The title row was never opened, so the script receives nil for it, while the shop row passes
    // the one instance of the class.
    EXPECT_EQ(Run(dialog), "false nil corner");
    // An object row with an instance to offer shows it at once and needs no placeholder.
    EXPECT_FALSE(Placeholder(dialog, 2));
    EXPECT_EQ(win::WindowText(Row(dialog, 2)), "corner");

    Click(Centre(ScreenRect(Row(dialog, 0))));
    OpenRow(dialog, 1);
    // Leaving the title row with nothing typed must bring its placeholder back, which is why it
    // can be opened a second time below.
    PressKey(VK_TAB);
    EXPECT_BECOMES(::GetFocus(), Row(dialog, 2));
    ASSERT_TRUE(Placeholder(dialog, 1));
    OpenRow(dialog, 1);
    Type("tea");
    EXPECT_BECOMES(Run(dialog), "true tea corner");
    Screenshot("execute-method", dialog);
}

TEST_F(Methods, ShowTheTypeOfACheckBoxThatHasNoValueYet) {
    const HWND dialog = Execute(
        AddMethod(m_class, "toggle", kClassMethod, "STRING", {{"on", "BOOL"}, {"n", "INT"}}, "return tostring(on)"));
    const HWND placeholder = Placeholder(dialog, 0);
    ASSERT_TRUE(placeholder);
    const win::ClientDC dc(placeholder);
    // The caption is measured in the placeholder's own font; the device context's default font
    // would give a different width.
    const win::Selected font(dc, reinterpret_cast<HFONT>(::SendMessage(placeholder, WM_GETFONT, 0, 0)));
    SIZE caption{};
    ::GetTextExtentPoint32(dc, "BOOL", 4, &caption);
    RECT box{};
    ::GetClientRect(placeholder, &box);
    // A placeholder only as wide as a check box would cut the type name off. It must hold the
    // whole caption and still end before the label of the next parameter.
    EXPECT_GT(box.right, caption.cx);
    EXPECT_LT(ScreenRect(placeholder).right,
              ScreenRect(::GetDlgItem(::GetParent(placeholder), kFirstLabel + kRowStep)).left);

    OpenRow(dialog, 0);
    // The first click only swaps the placeholder for an unticked box; this second one ticks it.
    Click(Centre(ScreenRect(Row(dialog, 0))));
    EXPECT_BECOMES(Run(dialog), "true");
}

TEST_F(Methods, TellAFailureFromAMissingResult) {
    const HWND plain = Execute(AddMethod(m_class, "plain", kClassMethod));
    EXPECT_EQ(win::WindowText(Row(plain, 0)), "No Parameters");
    EXPECT_EQ(Run(plain), "Value is 0");
    const HWND lonely = Execute(AddMethod(m_class, "lonely"));
    // A class method runs without an instance, but an instance method has none to run on here and
    // says so in the result field, without a message box.
    EXPECT_EQ(Run(lonely), "Method failed. No valid data instances in class.");
    Screenshot("execute-no-parameters", lonely);

    const auto method = AddMethod(m_class, "check", kClassMethod, "INT", {{"n", "INT", "1"}},
                                  "if n > 1 then error('too many') end return n");
    const HWND dialog = Execute(method);
    EXPECT_EQ(Run(dialog), "1");
    // "many" is no integer and fails without the script's own message, while 2 gets as far as the
    // script and raises "too many". Both must empty the result field, which held 1 before.
    for (const char* text : {"many", "2"}) {
        ::SetWindowText(Row(dialog, 0), text);
        const ExpectedBox box;
        EXPECT_EQ(Run(dialog), "") << text;
        EXPECT_EQ(box.Text().find("too many") != std::string::npos, text[0] == '2');
    }

    ::SetDlgItemText(dialog, IDC_EXECUTE_RESULT, "untouched");
    ASSERT_TRUE(m_class->DeleteMethod(method));
    // With the method deleted, the run does nothing at all, so the text placed in the field
    // beforehand survives.
    EXPECT_EQ(Run(dialog), "untouched");
}

TEST_F(Methods, WithManyParametersScroll) {
    Texts names;
    for (int i = 0; i < 40; ++i) names.push_back("parameter" + std::to_string(i));
    std::vector<Argument> arguments;
    // The arguments point into the strings of names, so that list is filled completely first.
    // Growing it later could move the strings and leave the pointers dangling.
    for (const std::string& name : names) arguments.push_back({name.c_str(), "STRING", "x"});
    const HWND dialog = Execute(AddMethod(m_class, "wide", kClassMethod, "", arguments));
    const HWND panel = ::GetParent(Row(dialog, 0));
    const int top = ScreenRect(Row(dialog, 0)).top;
    Screenshot("execute-many-parameters", dialog);

    ::SendMessage(panel, WM_VSCROLL, SB_LINEDOWN, 0);
    // One line step moves the content by 16 pixels.
    EXPECT_EQ(ScreenRect(Row(dialog, 0)).top, top - 16);
    ::SendMessage(panel, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 999), 0);
    // Position 999 lies far past the end, and the scroll must still leave the last of the 40 rows
    // within the panel.
    EXPECT_LE(ScreenRect(Row(dialog, 39)).bottom, ScreenRect(panel).bottom);
    ::SendMessage(panel, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(ScreenRect(Row(dialog, 0)).top, top);
}

TEST(PanelLayout, CentresOneLineAndWrapsMany) {
    const CRect area(0, 0, 300, 100);
    const RowSize row{{30, 10}, EditFieldSize({5, 10}, {40, 10}, /*isString=*/true)};
    const std::vector<RowSize> one = {row};
    const CRect centred = MeasurePanelItems(one, area);
    // The width is 300 less a margin of 10 on each side. The content is 32 high, so it starts at
    // (100 - 32) / 2 = 34.
    EXPECT_EQ(centred, CRect(10, 34, 290, 66));
    // The label ends at 10 + 30 = 40 and a gap of 8 follows, so the entry starts at 48.
    EXPECT_EQ(PlacePanelItems(one, centred)[0].entry, CRect(48, 34, 156, 50));
    EXPECT_EQ(PanelScrollLimit(centred, area), 0);

    const std::vector<RowSize> many = {row, row, row, row, {{30, 10}, std::nullopt}};
    const CRect tall = MeasurePanelItems(many, area);
    EXPECT_EQ(tall.TopLeft(), CPoint(10, 10));
    // Lines are 36 apart, so the second starts at 10 + 36 = 46. A second full row beside the first
    // would begin at 176 and end at 322, past the right edge of 290, hence the wrap.
    EXPECT_EQ(PlacePanelItems(many, tall)[1].label, CRect(10, 46, 40, 56));
    // The last item has no entry and needs just its label's 30 pixels. It therefore fits beside
    // the fourth row: 156 + 20 = 176 across, and 10 + 3 * 36 = 118 down.
    EXPECT_EQ(PlacePanelItems(many, tall)[4].label, CRect(176, 118, 206, 128));
    EXPECT_EQ(PanelScrollLimit(tall, area), 5);
}

}  // namespace
