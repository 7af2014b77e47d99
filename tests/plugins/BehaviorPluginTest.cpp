#include <gtest/gtest.h>

#include "platform/plugins/behaviors/ResourceIds.h"
#include "platform/win/Text.h"
#include "tests/engine/TestStage.h"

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

TEST(BehaviorPlugin, TracesByItemName) {
    KFBehavior behavior = test::Behavior(kMessageClick, kActionQuit);
    FiringRecord firing{.messageId = kMessageClick, .behavior = &behavior};
    EXPECT_STREQ(Ask<TraceAnswer>(behavior_code::kMessageTrace, firing).text, "Click");
    EXPECT_STREQ(Ask<TraceAnswer>(behavior_code::kActionTrace, ActionTraceRequest{&firing}).text, "Quit");
}
