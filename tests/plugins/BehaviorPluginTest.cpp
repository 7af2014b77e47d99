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

template <typename Out, typename In>
Out Ask(uint32_t code, In request) {
    Out answer;
    EXPECT_EQ(BehaviorPluginEntry(kStandardBehaviors, code, &request, &answer), MPI_SUCCESS) << code;
    return answer;
}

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
            const uint16_t id =
                Ask<ItemTextAnswer>(behavior_code::kItemText, ItemTextRequest{kind, item.Name()}).itemId;
            EXPECT_STREQ(Ask<ItemTextAnswer>(behavior_code::kItemText, ItemTextRequest{kind, "", id}).text,
                         item.Name());
            Ask<HelpAnswer>(behavior_code::kItemHelp, ItemHelpRequest{kind, item.Name()});
        }
    }
}

TEST(BehaviorPlugin, EditorAnswersTheEditedOrTheOriginalName) {
    const test::Stage stage;
    KFBehavior behavior = test::Behavior(kMessageClick, kActionShowObject, "Old");
    FiringRecord firing{.behavior = &behavior};
    const auto call = [&](EditorMode mode) {
        return Ask<EditorAnswer>(behavior_code::kParameterEditor,
                                 EditorRequest{stage.Window(), stage.Window(), &firing, mode});
    };
    for (const auto& [mode, result] :
         {std::pair{EditorMode::CloseKeeping, "New"}, {EditorMode::CloseDiscarding, "Old"}}) {
        call(EditorMode::Open);
        const HWND editor = GetWindow(stage.Window(), GW_CHILD);
        EXPECT_EQ(win::ItemText(editor, IDC_PARAMETER), "Old");
        SetDlgItemTextA(editor, IDC_PARAMETER, " New ");

        const EditorAnswer answer = call(mode);
        EXPECT_EQ(std::string(static_cast<const char*>(answer.parameters), answer.parameterLength), result);
        EXPECT_FALSE(IsWindow(editor));
    }
}

TEST(BehaviorPlugin, EditorKeepsANameAsTypedOrRefusesItShowingIt) {
    const test::Stage stage;
    KFBehavior behavior = test::Behavior(kMessageClick, kActionShowObject, "Old");
    FiringRecord firing{.behavior = &behavior};
    const auto call = [&](EditorMode mode) {
        return Ask<EditorAnswer>(behavior_code::kParameterEditor,
                                 EditorRequest{stage.Window(), stage.Window(), &firing, mode});
    };
    // The code page would make them "Lukasz" and "New".
    for (const auto& [typed, result] : {std::pair{L"\u0141ukasz", "Old"}, {L"\uFF2Eew", "Old"}, {L"New", "New"}}) {
        call(EditorMode::Open);
        const HWND field = GetDlgItem(GetWindow(stage.Window(), GW_CHILD), IDC_PARAMETER);
        test::Activate(stage.Window());
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
        test::Type(std::wstring(typed));
        std::optional<test::ExpectedBox> refusal;
        if (std::string(result) == "Old") refusal.emplace();
        const EditorAnswer answer = call(EditorMode::CloseKeeping);
        EXPECT_EQ(std::string(static_cast<const char*>(answer.parameters), answer.parameterLength), result);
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
