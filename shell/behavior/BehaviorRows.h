// The rows of the Behavior palette, apart from any window: loading them from objects and writing them back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/objects/KFBehavior.h"

class KFObject;

namespace shell {

// The grid's columns, which are also the kinds of picker.
enum BehaviorColumn : int { kObjectColumn, kMessageColumn, kActionColumn, kBehaviorColumnCount };

struct BehaviorItem {
    std::uint32_t objectId = 0;  // kSelectedItemsId when the pair belongs to every selected object.
    KFBehavior pair;

    // Whoever the owners are.
    bool HasSamePair(const BehaviorItem& other) const;
    bool IsComplete() const { return pair.messageId != 0 && pair.actionId != 0; }
    bool IsHalfDone() const { return (pair.messageId != 0) != (pair.actionId != 0); }
};

struct BehaviorRow {
    std::optional<BehaviorItem> item;  // None in a blank row.
    std::array<std::string, kBehaviorColumnCount> texts;
};

// The objects that an object id stands for: the selection for kSelectedItemsId, and none for an unknown id.
std::vector<KFObject*> OwnersFor(std::uint32_t objectId, const std::vector<KFObject*>& selection);
// What the first column shows for an object id.
std::string OwnerText(std::uint32_t objectId);

// One row for each behaviour of the objects, except that a pair which they all have gets one row for them all.
std::vector<BehaviorRow> LoadBehaviorRows(const std::vector<KFObject*>& selection);

// A row that gives the pair to every selected object, as far as one of them is offered it. There must be one.
BehaviorRow RowForSelection(const KFBehavior& pair, const std::vector<KFObject*>& selection);

// Takes out of the row a message or an action that none of its owners is offered.
void ValidateRow(BehaviorRow& row, const std::vector<KFObject*>& selection);

// Replaces the selected objects' behaviours by the complete rows, whose actions their plug-ins may still amend.
void ApplyBehaviorRows(std::vector<BehaviorRow>& rows, const std::vector<KFObject*>& selection);

}  // namespace shell
