/*
 * Keeps the bounds that page objects had before a move or resize, and swaps them with the present
 * bounds to undo or redo. Push appends one record per object, and TakeBack carries the newest
 * group from one list to the other while it collects the old bounds for PlaceObjects. Undo and
 * Redo are this same step with the two lists exchanged. The records refer to objects by address,
 * so an object that is going away has to be taken out with RemoveObject first.
 */
#include "shell/stage/UndoStack.h"

#include <memory>

#include "shell/objects/PageObjects.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

constexpr size_t kLongestLabelName = 10;

// Names of up to 10 characters stay whole, while a longer one such as BackgroundImage gives: Drag
// 'Background...'.
std::string LabelFor(UndoKind kind, const KFObject& object, size_t groupSize) {
    std::string subject = object.Name();
    if (groupSize > 1) {
        subject = "Multiple Objects";
    } else if (subject.size() > kLongestLabelName) {
        subject = subject.substr(0, kLongestLabelName) + "...";
    }
    return (kind == UndoKind::Drag ? "Drag '" : "Resize '") + subject + "'";
}

// The bounds that one object had before a change.
struct CUndoRecord : RWCollectable {
    CUndoRecord(UndoKind kind, KFGraphical& object, size_t index, size_t groupSize)
        : kind(kind),
          label(LabelFor(kind, object, groupSize)),
          saved{&object, object.Bounds()},
          index(index),
          groupSize(groupSize) {}

    UndoKind kind;
    std::string label;
    ObjectPlacement saved;
    // Place within the group, counted from 0. A record's position less this index is the position
    // of the group's first record.
    size_t index;
    size_t groupSize;
};

CUndoRecord& RecordAt(const RWOrdered& list, size_t position) {
    return *static_cast<CUndoRecord*>(list.at(position));
}

std::unique_ptr<CUndoRecord> TakeRecord(RWOrdered& list, size_t position) {
    return std::unique_ptr<CUndoRecord>(static_cast<CUndoRecord*>(list.removeAt(position)));
}

std::optional<std::string> NewestLabel(const RWOrdered& list) {
    if (list.isEmpty()) return std::nullopt;
    return RecordAt(list, list.entries() - 1).label;
}

// Applies the newest group of one list, and notes in the other what that replaces.
bool TakeBack(RWOrdered& from, RWOrdered& to) {
    if (from.isEmpty()) return false;
    const size_t groupSize = RecordAt(from, from.entries() - 1).groupSize;
    std::vector<ObjectPlacement> placements;
    for (size_t index = 0; index < groupSize; ++index) {
        const std::unique_ptr<CUndoRecord> record = TakeRecord(from, from.entries() - 1);
        // The constructor reads the object's present bounds, so this has to happen before
        // PlaceObjects moves anything. A group A, B, C arrives in the other list as C, B, A, with
        // fresh indexes 0, 1, 2.
        to.append(new CUndoRecord(record->kind, *record->saved.object, index, groupSize));
        placements.push_back(record->saved);
    }
    RedrawStageArea(PlaceObjects(std::move(placements)));
    return true;
}

// The rest of each group is renumbered, so that it still ends where the next one begins.
void RemoveRecordsOf(const KFObject* object, RWOrdered& list) {
    // Runs from the end, so a removal shifts only positions already visited.
    for (size_t position = list.entries(); position-- > 0;) {
        if (RecordAt(list, position).saved.object != object) continue;
        const std::unique_ptr<CUndoRecord> removed = TakeRecord(list, position);
        // With a group of three at positions 4 to 6, removing position 5 (index 1) gives start 4
        // and size 2, and the records now at 4 and 5 get the indexes 0 and 1. The last record of a
        // group leaves size 0 and nothing to renumber.
        const size_t groupStart = position - removed->index;
        const size_t groupSize = removed->groupSize - 1;
        for (size_t index = 0; index < groupSize; ++index) {
            RecordAt(list, groupStart + index).index = index;
            RecordAt(list, groupStart + index).groupSize = groupSize;
        }
    }
}

}  // namespace

CUndoStack::~CUndoStack() {
    Clear();
}

bool CUndoStack::Push(UndoKind kind, const std::vector<KFGraphical*>& objects) {
    for (size_t index = 0; index < objects.size(); ++index) {
        // Each record carries the group's size, so TakeBack can tell from the newest record alone
        // how many to take.
        append(new CUndoRecord(kind, *objects[index], index, objects.size()));
    }
    return !objects.empty();
}

bool CUndoStack::Undo() {
    return TakeBack(*this, m_redo);
}

bool CUndoStack::Redo() {
    return TakeBack(m_redo, *this);
}

std::optional<std::string> CUndoStack::UndoLabel() const {
    return NewestLabel(*this);
}

std::optional<std::string> CUndoStack::RedoLabel() const {
    return NewestLabel(m_redo);
}

void CUndoStack::RemoveObject(const KFObject* object) {
    RemoveRecordsOf(object, *this);
    RemoveRecordsOf(object, m_redo);
}

void CUndoStack::Clear() {
    clearAndDestroy();
    m_redo.clearAndDestroy();
}

}  // namespace shell
