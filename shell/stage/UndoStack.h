// Undo and redo of moves and resizes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/collections/RWOrdered.h"

class KFGraphical;
class KFObject;

namespace shell {

enum class UndoKind { Drag = 1, Resize = 2 };

// The undo list, with the redo list inside it. Both own their records, the newest last. The records of one push
// form a group, which is undone and redone as a whole.
class CUndoStack : private RWOrdered {
public:
    CUndoStack() = default;
    ~CUndoStack();
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // Records the objects' present bounds. The redo list stays. False without objects.
    bool Push(UndoKind kind, const std::vector<KFGraphical*>& objects);

    // False when there is nothing to take back.
    bool Undo();
    bool Redo();

    // What the next Undo or Redo would take back, as in: Drag 'Title'.
    std::optional<std::string> UndoLabel() const;
    std::optional<std::string> RedoLabel() const;

    void RemoveObject(const KFObject* object);
    void Clear();

private:
    RWOrdered m_redo;
};

}  // namespace shell
