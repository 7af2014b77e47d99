/*
 * Supplies a behaviour plug-in whose entry point sends three request codes to typed handlers
 * through Handle and leaves other codes unhandled. Two handlers describe its message and action;
 * the third turns retired action ids into the current one.
 */
#include "tests/shell/TimerPlugin.h"

#include <cstring>

#include "platform/pluginmanager/Answering.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Text.h"

namespace shell::timer_plugin {
namespace {

using namespace plugin;

bool ListCategory(const CatalogRequest& request, CatalogAnswer& answer) {
    // Static, because the answer carries a pointer to this array out of the function.
    static constexpr const char* kMessages[] = {"Tick"};
    if (request.kind != ItemKind::Message || request.objectType != kButton) return false;
    answer.category = "Timers";
    answer.items = kMessages;
    answer.itemCount = 1;
    return true;
}

bool DescribeItem(const ItemTextRequest& request, ItemTextAnswer& answer) {
    const char* name = request.kind == ItemKind::Message ? "Tick" : "Restart";
    answer.itemId = 1;
    // A name in the request decides when there is one, otherwise the id does; the text is copied
    // only after a match.
    return (*request.name ? std::strcmp(request.name, name) == 0 : request.itemId == 1) &&
           win::CopyText(answer.text, name);
}

bool CheckAction(const ActionNotice& notice, ActionNoticeAnswer& answer) {
    // The new id is filled in for every action, but the reply is changed only for 2 and 3.
    answer.newId = kRestart;
    if (notice.actionId == kRenamedAction) answer.reply = NoticeReply::NewId;
    if (notice.actionId == kReplacedAction) answer.reply = NoticeReply::NewIdWithoutParameters;
    return true;
}

int EntryPoint(uint32_t code, void* in, void* out) {
    switch (code) {
        case behavior_code::kCategory:
            return Handle(ListCategory, in, out);
        case behavior_code::kItemText:
            return Handle(DescribeItem, in, out);
        case behavior_code::kActionNotification:
            return Handle(CheckAction, in, out);
        default:
            return MPI_NOT_HANDLED;
    }
}

}  // namespace

void Register() {
    RegisterPlugin(Kind::Behavior, kType, EntryPoint, "");
}

}  // namespace shell::timer_plugin
