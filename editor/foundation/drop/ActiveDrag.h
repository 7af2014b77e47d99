// The drag that one of the editor's own trees or lists is running. It holds the database block from start to end,
// which a drag from anywhere else does not.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/win/Handles.h"

class ActiveDrag : win::Pinned {
public:
    // `isOnDraggedItem` takes a client point of the source window.
    ActiveDrag(HWND source, std::function<bool(POINT)> isOnDraggedItem);

    static bool HoldsBlock();
    // Nothing is dropped on itself.
    static bool IsPointOnDraggedItem(HWND window, POINT clientPoint);

private:
    HWND m_source;
    std::function<bool(POINT)> m_isOnDraggedItem;
    win::ScopedValue<const ActiveDrag*> m_current;
};
