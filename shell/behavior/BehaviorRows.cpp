/*
 * Converts between the behaviours stored in objects and the rows that the palette edits. Loading
 * makes a row for each behaviour, lets the plug-ins amend its action, and merges pairs that every
 * selected object has into one row under kSelectedItemsId. Applying first notifies the plug-ins,
 * then collects a complete list for each selected object and writes it only where it differs from
 * what the object has. Rows lacking a message or an action are never written, which is why
 * ValidateRow can take out a part simply by setting its ids to 0.
 */
#include "shell/behavior/BehaviorRows.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/objects/KFObject.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/behavior/BehaviorPlugins.h"
#include "shell/objects/DTObject.h"
#include "shell/palettes/PaletteIds.h"

namespace shell {
namespace {

using plugin::ItemKind;
using plugin::NoticeKind;
using Rows = std::vector<BehaviorRow>;

BehaviorRow DescribedRow(BehaviorItem item, std::string owner, KFObject* object) {
    // Both names are looked up before the item is moved into the row.
    std::string message = ItemName(ItemKind::Message, item.pair.messageType, item.pair.messageId, object);
    std::string action = ItemName(ItemKind::Action, item.pair.actionType, item.pair.actionId, object);
    return {std::move(item), {std::move(owner), std::move(message), std::move(action)}};
}

Rows LoadObjectBehaviors(KFObject* object) {
    Rows rows;
    bool noticeAccepted = false;
    for (KFBehavior* behavior : object->Behaviors()) {
        // The load notice is repeated with each behaviour's action type until one is accepted;
        // after that no more are sent for this object.
        noticeAccepted = noticeAccepted || SendActionNotice(behavior->actionType, NoticeKind::LoadNotice, object->Id());
        // This works on the object's own behaviour, not on a copy, so loading can already change
        // the object. It must come before the row is made, or the row would show the old action.
        CheckAction(*behavior, NoticeKind::LoadCheck, object->Id());
        BehaviorRow& row = rows.emplace_back(DescribedRow({object->Id(), *behavior}, object->Name(), object));
        // Only the text is replaced. The pair keeps its ids, so the row can still be applied
        // unchanged.
        if (row.texts[kActionColumn].empty()) row.texts[kActionColumn] = "<<Deleted Method>>";
    }
    return rows;
}

Rows::iterator FindPair(Rows& rows, const BehaviorItem& item) {
    return std::ranges::find_if(rows, [&](const BehaviorRow& row) { return row.item->HasSamePair(item); });
}

// Each shared row stands for one pair of each object, so an object that has a pair twice keeps both.
void MergeCommonPairs(Rows& first, std::vector<Rows>& others) {
    for (BehaviorRow& row : first) {
        const auto hasPair = [&](Rows& rows) { return FindPair(rows, *row.item) != rows.end(); };
        // The pair must be found in all the other objects before it is erased from any, or a pair
        // that one of them lacks would be lost from the rest. If the first object has a pair twice
        // and another has it once, the first row becomes shared and the second stays the first
        // object's own.
        if (!std::ranges::all_of(others, hasPair)) continue;
        for (Rows& rows : others) rows.erase(FindPair(rows, *row.item));
        row.item->objectId = kSelectedItemsId;
        row.texts[kObjectColumn] = OwnerText(kSelectedItemsId);
    }
}

void SendApplyNotices(Rows& rows) {
    std::set<std::uint16_t> toldTypes;
    for (BehaviorRow& row : rows) {
        if (!row.item || !row.item->IsComplete() || row.item->objectId == kSelectedItemsId) continue;
        auto& [objectId, pair] = *row.item;
        // Each action type is notified once for all the rows, but every row here gets its own
        // check. Rows with the types 3, 3 and 5 cause two notices and three checks.
        if (toldTypes.insert(pair.actionType).second) {
            SendActionNotice(pair.actionType, NoticeKind::ApplyNotice, objectId);
        }
        CheckAction(pair, NoticeKind::ApplyCheck, objectId);
    }
}

// In the same order, as the page stores them.
bool HasBehaviors(const KFObject& object, const std::vector<KFBehavior>& behaviors) {
    const auto same = [](const KFBehavior* present, const KFBehavior& wanted) {
        // The owner id 0 is only a filler, since HasSamePair does not compare owners.
        return BehaviorItem{0, *present}.HasSamePair({0, wanted});
    };
    return std::ranges::equal(object.Behaviors(), behaviors, same);
}

}  // namespace

bool BehaviorItem::HasSamePair(const BehaviorItem& other) const {
    return pair.messageType == other.pair.messageType && pair.messageId == other.pair.messageId &&
           pair.actionType == other.pair.actionType && pair.actionId == other.pair.actionId &&
           pair.parameters == other.pair.parameters;
}

std::vector<KFObject*> OwnersFor(std::uint32_t objectId, const std::vector<KFObject*>& selection) {
    if (objectId == kSelectedItemsId) return selection;
    // Nothing keeps two objects from sharing an id, and the selected one is the one that is meant.
    const auto selected = std::ranges::find(selection, objectId, &KFObject::Id);
    KFObject* object = selected != selection.end() ? *selected : FindObjectById(objectId);
    return object ? std::vector{object} : std::vector<KFObject*>{};
}

std::string OwnerText(std::uint32_t objectId) {
    if (objectId == kSelectedItemsId) return win::ResourceString(App().m_hInstance, IDS_SELECTED_ITEMS);
    const KFObject* object = FindObjectById(objectId);
    return object ? object->Name() : std::string();
}

Rows LoadBehaviorRows(const std::vector<KFObject*>& selection) {
    if (selection.empty()) return {};
    Rows rows = LoadObjectBehaviors(selection.front());
    std::vector<Rows> others;
    for (size_t i = 1; i < selection.size(); ++i) others.push_back(LoadObjectBehaviors(selection[i]));
    // With one selected object there is nothing to merge. The test for "all the others" would hold
    // for an empty list and turn every row into a shared one.
    if (!others.empty()) MergeCommonPairs(rows, others);
    // What merging left over follows as the objects' own rows, in the order of the selection.
    for (const Rows& own : others) rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

BehaviorRow RowForSelection(const KFBehavior& pair, const std::vector<KFObject*>& selection) {
    // The names come from the first selected object, so the selection must not be empty. They have
    // to be in the row before ValidateRow, which compares by name.
    BehaviorRow row = DescribedRow({kSelectedItemsId, pair}, OwnerText(kSelectedItemsId), selection.front());
    ValidateRow(row, selection);
    return row;
}

void ValidateRow(BehaviorRow& row, const std::vector<KFObject*>& selection) {
    KFBehavior& pair = row.item->pair;
    const std::vector<KFObject*> owners = OwnersFor(row.item->objectId, selection);
    const auto offered = [&](ItemKind kind, std::uint16_t type, const std::string& name) {
        // One owner that is offered the item is enough. Without owners nothing is offered, and
        // both parts are cleared.
        return std::ranges::any_of(owners, [&](KFObject* owner) { return OffersItem(owner, kind, type, name); });
    };
    if (!offered(ItemKind::Message, pair.messageType, row.texts[kMessageColumn])) {
        // Message and action are judged separately, so a row can come out half done.
        pair.messageType = pair.messageId = 0;
        row.texts[kMessageColumn].clear();
    }
    if (!offered(ItemKind::Action, pair.actionType, row.texts[kActionColumn])) {
        pair.actionType = pair.actionId = 0;
        pair.parameters.clear();
        row.texts[kActionColumn].clear();
    }
}

void ApplyBehaviorRows(Rows& rows, const std::vector<KFObject*>& selection) {
    // This comes first because the plug-ins may change ids and parameters in the rows. An action
    // whose id becomes 0 is then skipped by the test for completeness below.
    SendApplyNotices(rows);
    // The selected objects get the rows' pairs instead of their own; any other owner gets them besides its own.
    std::map<KFObject*, std::vector<KFBehavior>> replacements;
    // This makes an empty list for each selected object. An object that no row mentions thus loses
    // its behaviours, and the lookup below can tell selected owners from others.
    for (KFObject* object : selection) replacements[object];
    for (const BehaviorRow& row : rows) {
        if (!row.item || !row.item->IsComplete()) continue;
        // With A and B selected, a shared row P followed by A's own row Q gives A the list P, Q
        // and B the list P.
        for (KFObject* owner : OwnersFor(row.item->objectId, selection)) {
            if (const auto selected = replacements.find(owner); selected != replacements.end()) {
                selected->second.push_back(row.item->pair);
            } else {
                owner->AddBehavior(row.item->pair);
            }
        }
    }
    // Each removal and addition marks the page changed, so an object whose pairs stay as they are is left alone.
    for (const auto& [object, behaviors] : replacements) {
        // The order counts: an object that has Q, P where the rows give P, Q is written again.
        if (HasBehaviors(*object, behaviors)) continue;
        object->RemoveAllBehavior();
        for (const KFBehavior& behavior : behaviors) object->AddBehavior(behavior);
    }
}

}  // namespace shell
