/*
 * Fills the pickers that lie over the palette's cells and passes the user's choice back to the
 * palette. The object picker shows the current group as a tree, while the message and action
 * pickers show plug-in categories with the items that all of the row's owners are offered. Each
 * entry carries a type and an id, by which the row's present value is selected after filling and
 * by which the palette stores a new choice. Descriptions and help topics are asked of the plug-ins
 * when needed.
 */
#include "shell/behavior/BehaviorSelector.h"

#include "platform/engine/objects/KFGroup.h"
#include "platform/engine/objects/KFObject.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/behavior/BehaviorPlugins.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/Selection.h"

namespace shell {
namespace {

constexpr char kDefaultHelpFile[] = "ZTKV7EDT.HLP";

}  // namespace

plugin::ItemKind CBehaviorSelector::ItemKind() const {
    return m_kind == kMessageColumn ? plugin::ItemKind::Message : plugin::ItemKind::Action;
}

void CBehaviorSelector::FillPicker(const BehaviorItem& row) {
    // The picker is filled anew for each edit, because what it offers depends on the row's owner
    // and on the selection.
    Clean();
    if (m_kind == kObjectColumn) {
        InsertItem(kNoItem, {.text = OwnerText(kSelectedItemsId),
                             .type = kObjectType,
                             .id = static_cast<std::int32_t>(kSelectedItemsId),
                             .description = "Defines method/actions for all selected objects"});
        FillObjectPicker(kNoItem, *CurrentGroup());
        // The entries must exist before one can be selected, so this comes after the whole tree is
        // filled.
        SelectItem(kObjectType, static_cast<std::int32_t>(row.objectId));
        return;
    }
    FillCategories(OwnersFor(row.objectId, SelectedObjects()));
    if (m_kind == kMessageColumn) {
        SelectItem(row.pair.messageType, row.pair.messageId);
    } else {
        SelectItem(row.pair.actionType, row.pair.actionId);
    }
}

void CBehaviorSelector::FillObjectPicker(int parent, const KFGroup& group) {
    for (KFObject* object : group.Members()) {
        // Skipping an internal object also skips the members of its group.
        if (IsInternal(*object)) continue;
        // The id is stored as a signed number and cast back when the choice is taken, which
        // restores the same 32 bits even for ids above 0x7FFFFFFF.
        const int item = InsertItem(parent, {object->Name(), kObjectType, static_cast<std::int32_t>(object->Id()),
                                             kNoIcon, /*description=*/""});
        if (const KFGroup* members = object->AssociatedGroup()) FillObjectPicker(item, *members);
    }
}

void CBehaviorSelector::FillCategories(const std::vector<KFObject*>& objects) {
    // If the row's owner is not found, the list of objects is empty and so is that of the
    // categories. The loop then does not run, and the calls of objects.front() below are not
    // reached.
    for (const PluginItem& category : CommonCategories(ItemKind(), objects)) {
        const std::uint16_t type = category.PluginType();
        const std::optional<CategoryText> look = AskCategoryText(type, category.Name());
        // A category whose plug-in gives no text is still listed, without an icon or a
        // description.
        const int icon = look ? AddIcon(look->instance, look->iconId) : kNoIcon;
        const int parent =
            InsertItem(kNoItem, {category.Name(), type, kCategoryId, icon, look ? look->description : ""});
        for (const PluginItem& item : CommonItems(ItemKind(), category, objects)) {
            // The first object stands for all of them in this question, since the item is common
            // to them.
            const std::optional<ItemText> text = AskItemText(type, {.kind = ItemKind(),
                                                                    .name = item.Name(),
                                                                    .objectId = objects.front()->Id(),
                                                                    .category = category.Name(),
                                                                    .object = objects.front()});
            // An item without an answer is left out, because its id comes from the answer and a
            // choice could not be stored without it.
            if (text) InsertItem(parent, {item.Name(), type, text->id, icon, text->description});
        }
    }
}

void CBehaviorSelector::OnItemSelected(const std::optional<PhylumItem>& /*previous*/, const PhylumItem& item) {
    m_pBehavior->OnPickerItemSelected(item, m_kind);
}

void CBehaviorSelector::GetItemText(std::int32_t type, std::int32_t id, const char* text, char* description, int size) {
    std::string answer;
    if (id == kCategoryId) {
        if (const auto category = AskCategoryText(LOWORD(type), text)) answer = category->description;
    } else {
        // The plug-in is told of an object only if there is a single selection; otherwise it gets
        // the id 0 and a null object.
        KFObject* object = GetSingleSelection();
        const auto item = AskItemText(
            LOWORD(type), {.kind = ItemKind(), .name = text, .objectId = object ? object->Id() : 0, .object = object});
        if (item) answer = item->description;
    }
    // The copy is made even without an answer, so the caller's buffer then receives an empty text.
    win::CopyText({description, static_cast<size_t>(size)}, answer);
}

DWORD CBehaviorSelector::GetItemHelp(std::int32_t type, std::int32_t id, const char* text, std::string& helpFile) {
    const bool isCategory = id == kCategoryId;
    const std::optional<PluginHelp> topic =
        isCategory ? AskCategoryHelp(LOWORD(type), text) : AskItemHelp(LOWORD(type), ItemKind(), text);
    // Only a category's answer names the help file. An item's answer supplies just the context
    // within the default file, and without an answer the context is 0.
    helpFile = isCategory && topic ? topic->file : kDefaultHelpFile;
    return topic ? topic->context : 0;
}

}  // namespace shell
