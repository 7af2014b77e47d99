// The plug-in of the standard behaviours: it describes them to the editor and runs their actions.
#include <vector>

#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/Answering.h"
#include "platform/plugins/behaviors/Catalog.h"
#include "platform/plugins/behaviors/ParameterEditor.h"
#include "platform/win/Bytes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

using namespace plugin;

namespace {

constexpr char kHelpFile[] = "ZTKV7EDT.HLP";
// All of these share the topic of the Behavior palette.
constexpr uint32_t kHelpContext = 150;

bool ListCategory(const CatalogRequest& request, CatalogAnswer& answer) {
    static std::vector<const char*> names;
    const BehaviorCategory& category = CategoryOf(request.kind);
    names.clear();
    for (const BehaviorItem& item : category.items) names.push_back(item.name);
    answer.category = category.name;
    answer.items = names.data();
    answer.itemCount = names.size();
    return true;
}

bool DescribeCategory(const CategoryRequest& request, CategoryTextAnswer& answer) {
    const BehaviorCategory* category = FindCategory(request.category);
    if (!category) return false;
    answer.instance = win::ThisModule();
    answer.iconId = category->iconId;
    return win::CopyText(answer.description, category->description);
}

bool DescribeItem(const ItemTextRequest& request, ItemTextAnswer& answer) {
    const BehaviorCategory& category = CategoryOf(request.kind);
    const bool byName = request.name && *request.name;
    const BehaviorItem* item = byName ? category.FindByName(request.name) : category.FindById(request.itemId);
    if (!item) return false;
    answer.itemId = item->id;
    return win::CopyText(answer.text, item->name) && win::CopyText(answer.description, item->description);
}

bool GiveHelp(HelpAnswer& answer) {
    answer.context = kHelpContext;
    return win::CopyText(answer.helpFile, kHelpFile);
}

bool CategoryHelp(const CategoryRequest& request, HelpAnswer& answer) {
    return FindCategory(request.category) && GiveHelp(answer);
}

bool ItemHelp(const ItemHelpRequest& request, HelpAnswer& answer) {
    return request.name && CategoryOf(request.kind).FindByName(request.name) && GiveHelp(answer);
}

bool TraceMessage(const FiringRecord& firing, TraceAnswer& answer) {
    const BehaviorItem* message = CategoryOf(ItemKind::Message).FindById(firing.messageId);
    return message && win::CopyText(answer.text, message->name);
}

bool TraceAction(const ActionTraceRequest& request, TraceAnswer& answer) {
    const KFBehavior* behavior = request.firing ? request.firing->behavior : nullptr;
    const BehaviorItem* action = behavior ? CategoryOf(ItemKind::Action).FindById(behavior->actionId) : nullptr;
    return action && win::CopyText(answer.text, action->name);
}

bool ShowObject(KFObject& sender, const std::string& name, bool visible) {
    KFObject* target = name.empty() ? &sender : sender.Screen().ObjectList().FindByName(name);
    KFGraphical* graphical = target ? target->AsGraphical() : nullptr;
    if (!graphical) return false;
    graphical->SetVisible(visible);
    graphical->Draw();
    return true;
}

bool RunAction(const FiringRecord& firing) {
    if (!firing.object || !firing.behavior) return false;
    const uint16_t action = firing.behavior->actionId;
    const std::string name(win::AsText(firing.behavior->parameters));
    switch (action) {
        case kActionShowObject:
        case kActionHideObject:
            return ShowObject(*firing.object, name, action == kActionShowObject);
        case kActionGoToScene:
        case kActionQuit:
            firing.object->Screen().NotifyPageChange({.text = name.c_str()},
                                                     action == kActionQuit ? PageChange::Quit : PageChange::GoToScene);
            return true;
        default:
            return false;
    }
}

int EntryPoint(uint32_t code, void* in, void* out) {
    using namespace behavior_code;
    switch (code) {
        case kName:
            return ReplyName(out, "Standard Behaviors");
        case kCategory:
            return Handle(ListCategory, in, out);
        case kCategoryText:
            return Handle(DescribeCategory, in, out);
        case kItemText:
            return Handle(DescribeItem, in, out);
        case kCategoryHelp:
            return Handle(CategoryHelp, in, out);
        case kItemHelp:
            return Handle(ItemHelp, in, out);
        case kParameterEditor:
            return Handle(EditParameters, in, out);
        case kActionNotification:
            return Reply(out, ActionNoticeAnswer{});
        case kMessageTrace:
            return Handle(TraceMessage, in, out);
        case kActionTrace:
            return Handle(TraceAction, in, out);
        case kActionDoneTrace:
            return Reply(out, TraceAnswer{});
        case kRunAction:
            return Handle(RunAction, in);
        default:
            return MPI_NOT_HANDLED;
    }
}

}  // namespace

extern "C" const Description* DescribePlugin() {
    static constexpr Description description{Kind::Behavior, kStandardBehaviors, EntryPoint};
    return &description;
}
