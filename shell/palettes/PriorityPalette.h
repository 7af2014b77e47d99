// The Priorities palette: the page's content, sorted by dragging into required and not required.
#pragma once

#include <vector>

#include "platform/win/Handles.h"
#include "shell/palettes/PaletteWnd.h"
#include "shell/palettes/PriorityList.h"

class GOTManager;
struct TreeDragInfo;

namespace shell {

class CPriorityPalette : public CPaletteWnd {
public:
    CPriorityPalette();

    using CPaletteWnd::Show;
    // The marks always follow the current object, so the palette needs to be given none.
    HWND Show(HINSTANCE instance, HWND owner);

    void Clear() override;
    void Fill() override;
    void OnObjectAdded(CDTObject* record) override;
    void OnObjectRemoved(CDTObject* record) override;
    // Marks the items of the stage's current object.
    void RefreshMarks();

private:
    void OnOpen() override;
    void OnClose() override;
    void OnCommand(int id, int code) override;

    void AttachList(PriorityList& list, int controlId, COLORREF color);
    void AddContentOf(const CDTObject& record, const GOTManager& pageTable);
    PriorityList* ListOf(HWND window);
    void OnDragging(const PriorityList& source, TreeDragInfo& drag);
    void OnDrop(PriorityList& source, const TreeDragInfo& drag);
    void EraseDropFeedback();
    void WritePriorities();

    PriorityList m_required;
    PriorityList m_notRequired;
    std::vector<int> m_pSelItems;  // The indexes being dragged.
    HCURSOR m_hCursorMoveOne = nullptr;
    HCURSOR m_hCursorMoveMore = nullptr;
    win::UniqueBitmap m_hSelectedBmp;
    win::UniqueFont m_hFontSelectedItem;
};

}  // namespace shell
