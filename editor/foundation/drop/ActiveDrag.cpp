#include "editor/foundation/drop/ActiveDrag.h"

namespace {

const ActiveDrag* CurrentDrag = nullptr;

}  // namespace

ActiveDrag::ActiveDrag(HWND source, std::function<bool(POINT)> isOnDraggedItem)
    : m_source(source), m_isOnDraggedItem(std::move(isOnDraggedItem)), m_current(CurrentDrag, this) {}

bool ActiveDrag::HoldsBlock() {
    return CurrentDrag != nullptr;
}

bool ActiveDrag::IsPointOnDraggedItem(HWND window, POINT clientPoint) {
    return CurrentDrag && CurrentDrag->m_source == window && CurrentDrag->m_isOnDraggedItem(clientPoint);
}
