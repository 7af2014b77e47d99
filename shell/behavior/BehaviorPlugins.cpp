/*
 * Puts the shell's questions to behaviour plug-ins and turns their answers into values that the
 * shell owns. Single questions go through Ask, which yields nothing unless the plug-in reports
 * success, and texts are copied out of the answer's fixed fields. Lists of categories and items
 * are fetched for one object at a time and cut down by Intersect to what the objects have in
 * common. CheckAction is the one function here that changes its argument: it writes the plug-in's
 * reply into the behaviour.
 */
#include "shell/behavior/BehaviorPlugins.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/engine/objects/KFObject.h"

namespace shell {
namespace {

using plugin::ItemKind;
namespace code = plugin::behavior_code;

// The request is taken by value, so the plug-in is given the address of a local copy. What that
// copy points to, such as names or parameters, is still the caller's and must live until the call
// returns.
template <typename Answer, typename Request>
std::optional<Answer> Ask(std::uint16_t type, std::uint32_t question, Request request) {
    Answer answer;
    if (BehaviorPluginEntry(type, question, &request, &answer) != MPI_SUCCESS) return std::nullopt;
    return answer;
}

// A plug-in may fill an answer's text to its very end.
template <size_t Size>
std::string TextIn(const char (&field)[Size]) {
    return {field, strnlen(field, Size)};
}

std::optional<PluginHelp> TopicOf(const std::optional<plugin::HelpAnswer>& answer) {
    if (!answer) return std::nullopt;
    return PluginHelp{TextIn(answer->helpFile), answer->context};
}

// The first object's list sets the contents and the order, and each further object only removes
// items. If the first offers Show, Hide, Move and the second Move, Show, the result is Show, Move.
// Each list is released at the end of its pass, so the items are copied. Without objects the
// result is empty.
template <typename ListFor>
std::vector<PluginItem> Intersect(const std::vector<KFObject*>& objects, ListFor listFor) {
    std::vector<PluginItem> common;
    for (KFObject* object : objects) {
        const std::unique_ptr<PluginItemList, void (*)(PluginItemList*)> list(listFor(object), DeleteItemList);
        if (object == objects.front()) {
            common.assign(list->begin(), list->end());
        } else {
            std::erase_if(common, [&](const PluginItem& item) { return !list->contains(item); });
        }
    }
    return common;
}

}  // namespace

std::vector<PluginItem> CommonCategories(ItemKind kind, const std::vector<KFObject*>& objects) {
    return Intersect(objects, [&](KFObject* object) { return GetBehaviorCategories(object->Type(), kind, object); });
}

std::vector<PluginItem> CommonItems(ItemKind kind, const PluginItem& category, const std::vector<KFObject*>& objects) {
    const auto list = kind == ItemKind::Message ? GetBehaviorMessages : GetBehaviorActions;
    return Intersect(objects, [&](KFObject* object) { return list(category.Name(), object->Type(), object); });
}

// The type leads to the category and the name to the item in it. Passing a single object makes the
// common lists simply that object's own.
bool OffersItem(KFObject* object, ItemKind kind, std::uint16_t type, const std::string& name) {
    const std::vector<PluginItem> categories = CommonCategories(kind, {object});
    const auto category = std::ranges::find(categories, type, &PluginItem::PluginType);
    return category != categories.end() &&
           std::ranges::any_of(CommonItems(kind, *category, {object}),
                               [&](const PluginItem& item) { return name == item.Name(); });
}

std::optional<CategoryText> AskCategoryText(std::uint16_t type, const char* category) {
    const auto answer = Ask<plugin::CategoryTextAnswer>(type, code::kCategoryText, plugin::CategoryRequest{category});
    if (!answer) return std::nullopt;
    return CategoryText{answer->instance, answer->iconId, TextIn(answer->description)};
}

std::optional<ItemText> AskItemText(std::uint16_t type, plugin::ItemTextRequest request) {
    const auto answer = Ask<plugin::ItemTextAnswer>(type, code::kItemText, request);
    if (!answer) return std::nullopt;
    return ItemText{TextIn(answer->text), answer->itemId, TextIn(answer->description)};
}

std::optional<PluginHelp> AskCategoryHelp(std::uint16_t type, const char* category) {
    return TopicOf(Ask<plugin::HelpAnswer>(type, code::kCategoryHelp, plugin::CategoryRequest{category}));
}

std::optional<PluginHelp> AskItemHelp(std::uint16_t type, ItemKind kind, const char* name) {
    return TopicOf(Ask<plugin::HelpAnswer>(type, code::kItemHelp, plugin::ItemHelpRequest{kind, name}));
}

std::string ItemName(ItemKind kind, std::uint16_t type, std::uint16_t id, KFObject* object) {
    if (id == 0) return {};
    // With an empty name, the plug-in has only the id to find the item by. The object is
    // dereferenced here, so it must not be null unless the id is 0.
    const std::optional<ItemText> answer = AskItemText(
        type, {.kind = kind, .name = "", .itemId = id, .objectId = object->Id(), .category = "", .object = object});
    return answer ? answer->text : std::string();
}

bool SendActionNotice(std::uint16_t type, plugin::NoticeKind kind, std::uint32_t objectId) {
    // Only the success of the call counts as acceptance; the content of the reply is not looked
    // at.
    return Ask<plugin::ActionNoticeAnswer>(type, code::kActionNotification, plugin::ActionNotice{kind, objectId})
        .has_value();
}

// The action's type never changes here. Take an action with id 5 and parameters, and a new id of
// 9: NewId gives 9 with the parameters kept, NewIdWithoutParameters gives 9 with none, and with
// another reply, or no answer, the behaviour stays as it was.
void CheckAction(KFBehavior& behavior, plugin::NoticeKind kind, std::uint32_t objectId) {
    const plugin::ActionNotice check{kind, objectId, behavior.actionId, behavior.parameters.data(),
                                     static_cast<std::uint16_t>(behavior.parameters.size())};
    const auto answer = Ask<plugin::ActionNoticeAnswer>(behavior.actionType, code::kActionNotification, check);
    if (!answer) return;
    const bool dropsParameters = answer->reply == plugin::NoticeReply::NewIdWithoutParameters;
    if (dropsParameters || answer->reply == plugin::NoticeReply::NewId) behavior.actionId = LOWORD(answer->newId);
    if (dropsParameters && !behavior.parameters.empty()) {
        // Called only when there are parameters to drop, and before they are cleared, while the
        // bytes that the plug-in was shown are still in place.
        answer->Release();
        behavior.parameters.clear();
    }
}

}  // namespace shell
