// What the object list and the query list do alike with the clipboard, drags and drops.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

class BaseTree;
class CListDragHelper;
class CListDropTarget;
class CListView;

// A second base of both lists.
class ListTransfer {
public:
    CListDragHelper& GetDragHelper() { return *m_dragHelper; }
    // The class tree of the list's Class Browser.
    BaseTree* GetOwnerTree() const;

protected:
    enum class Content { Instances, Queries };

    ListTransfer(CListView& list, Content content);
    virtual ~ListTransfer();

    // Says so when it fails.
    void RegisterDropTarget();

    // kNoListIndex when nothing is selected.
    int GetFirstSelected() const;
    std::vector<int> GetSelectedIndexes() const;

    void CopySelection();
    // `remove` asks and deletes. What it has deleted leaves only its text and picture; when it gives false, the cut is
    // a copy.
    void CutSelection(const std::function<bool()>& remove);
    // Onto the current row, or onto the class when none is.
    void Paste();
    // Without a picture the cursor shows the first item's image.
    void DragSelection(HBITMAP picture = nullptr);

private:
    CListView& m_list;
    std::unique_ptr<CListDragHelper> m_dragHelper;
    std::unique_ptr<CListDropTarget> m_dropTarget;
};
