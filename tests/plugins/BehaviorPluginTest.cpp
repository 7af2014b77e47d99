/*
 * Drives the standard behaviours plug-in through its one entry point, where a numbered request
 * takes one structure in and fills another. Ask wraps that exchange for the plain tests, and
 * BehaviorEditor builds on it to work a parameter editor on a real stage window. The editor tests
 * keep a fixed order: open, change the field in the child window, close in one of two modes, then
 * compare the parameter that the closing call answers.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/plugins/behaviors/ResourceIds.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"
#include "tests/support/Desktop.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"

using namespace plugin;

namespace {

// A request that fails is reported with its code but does not end the test, so the caller goes on
// with whatever the answer then holds. In is deduced from the argument, so a call names just Out.
template <typename Out, typename In>
Out Ask(uint32_t code, In request) {
    Out answer;
    EXPECT_EQ(BehaviorPluginEntry(kStandardBehaviors, code, &request, &answer), MPI_SUCCESS) << code;
    return answer;
}

// A behaviour whose parameter is "Old", on a stage, with the calls that open and close its parameter editor.
class BehaviorEditor : public testing::Test {
protected:
    EditorAnswer Call(EditorMode mode) {
        return Ask<EditorAnswer>(behavior_code::kParameterEditor,
                                 EditorRequest{m_stage.Window(), m_stage.Window(), &m_firing, mode});
    }
    // The parameter that closing the editor so answers.
    std::string Close(EditorMode mode) {
        const EditorAnswer answer = Call(mode);
        // Built from pointer and length, so the answer needs no terminating zero.
        return std::string(static_cast<const char*>(answer.parameters), answer.parameterLength);
    }
    // GW_CHILD takes the topmost child, so this is the editor as long as no other child of the
    // stage lies above it; it is null when there is none.
    HWND Editor() const { return GetWindow(m_stage.Window(), GW_CHILD); }

    const test::Stage m_stage;
    KFBehavior m_behavior = test::Behavior(kMessageClick, kActionShowObject, "Old");
    FiringRecord m_firing{.behavior = &m_behavior};
};

}  // namespace

TEST(BehaviorPlugin, KnowsEachListedItemByNameAndById) {
    for (const ItemKind kind : {ItemKind::Message, ItemKind::Action}) {
        const std::unique_ptr<PluginItemList> categories(GetBehaviorCategories(kText, kind, nullptr));
        const char* category = categories->at(0).Name();
        const auto look = Ask<CategoryTextAnswer>(behavior_code::kCategoryText, CategoryRequest{category});
        EXPECT_NE(LoadIconA(look.instance, MAKEINTRESOURCEA(look.iconId)), nullptr);
        Ask<HelpAnswer>(behavior_code::kCategoryHelp, CategoryRequest{category});

        const auto list = kind == ItemKind::Message ? GetBehaviorMessages : GetBehaviorActions;
        const std::unique_ptr<PluginItemList> items(list(category, kText, nullptr));
        for (const PluginItem& item : *items) {
            // Goes round from name to id and back to name: the second request leaves the name
            // blank, so the id alone has to find the item.
            const uint16_t id =
                Ask<ItemTextAnswer>(behavior_code::kItemText, ItemTextRequest{kind, item.Name()}).itemId;
            EXPECT_STREQ(Ask<ItemTextAnswer>(behavior_code::kItemText, ItemTextRequest{kind, "", id}).text,
                         item.Name());
            Ask<HelpAnswer>(behavior_code::kItemHelp, ItemHelpRequest{kind, item.Name()});
        }
    }
}

// The blanks typed around "New" are gone from the kept name. The second round must open with "Old"
// again, so closing with changes leaves the behaviour itself as it was.
TEST_F(BehaviorEditor, AnswersTheEditedOrTheOriginalName) {
    for (const auto& [mode, result] :
         {std::pair{EditorMode::CloseKeeping, "New"}, {EditorMode::CloseDiscarding, "Old"}}) {
        Call(EditorMode::Open);
        const HWND editor = Editor();
        EXPECT_EQ(win::ItemText(editor, IDC_PARAMETER), "Old");
        SetDlgItemTextA(editor, IDC_PARAMETER, " New ");

        EXPECT_EQ(Close(mode), result);
        EXPECT_FALSE(IsWindow(editor));
    }
}

TEST_F(BehaviorEditor, KeepsANameAsTypedOrRefusesItShowingIt) {
    // The code page would make them "Lukasz" and "New".
    for (const auto& [typed, result] : {std::pair{L"\u0141ukasz", "Old"}, {L"\uFF2Eew", "Old"}, {L"New", "New"}}) {
        Call(EditorMode::Open);
        const HWND field = GetDlgItem(Editor(), IDC_PARAMETER);
        test::Activate(m_stage.Window());
        SetFocus(field);
        // Selects the whole "Old", so that the typing replaces it instead of adding to it.
        SendMessageA(field, EM_SETSEL, 0, -1);
        test::Type(std::wstring(typed));
        std::optional<test::ExpectedBox> refusal;
        // A box is expected just for the names that end as "Old"; the plain "New" must close
        // without one.
        if (std::string(result) == "Old") refusal.emplace();
        EXPECT_EQ(Close(EditorMode::CloseKeeping), result);
        if (refusal) {
            EXPECT_TRUE(refusal->Text().starts_with("Varo cannot use the name ?")) << refusal->Text();
        }
    }
}

TEST(BehaviorPlugin, TracesByItemName) {
    KFBehavior behavior = test::Behavior(kMessageClick, kActionQuit);
    FiringRecord firing{.messageId = kMessageClick, .behavior = &behavior};
    EXPECT_STREQ(Ask<TraceAnswer>(behavior_code::kMessageTrace, firing).text, "Click");
    EXPECT_STREQ(Ask<TraceAnswer>(behavior_code::kActionTrace, ActionTraceRequest{&firing}).text, "Quit");
}
