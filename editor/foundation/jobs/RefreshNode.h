// One pending change of a view: made by a database job, queued, and applied on the UI thread.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "editor/foundation/ItemData.h"
#include "editor/foundation/ItemImages.h"
#include "platform/classlib/core/String.h"

class CWnd;

// Which of a queue's applying routines gets the node.
enum class DispatchKind : int { Tree = 1, List = 2, Description = 3, Picture = 4 };

// What a view is to do with a node. Each view knows the actions that are posted to it and ignores the rest.
// "Watched" is a counted database object in `state`, for whose notifications the item is to be registered.
enum class NodeAction : int {
    Insert = 0,  // under `item`; a list appends
    Delete = 1,
    DeleteAll = 2,
    DeleteByText = 3,
    InsertUnderText = 4,  // under the item whose text is `secondText`
    Replace = 5,          // `item`, in place
    SetDescription = 6,
    ClearDescription = 7,
    ExpandByText = 8,
    MarkInherited = 9,
    SelectByText = 10,
    InsertWidgetProperties = 11,
    ShowPicture = 12,  // `object` is a DIB in global memory
    ShowValueEditor = 14,
    EditLabelByText = 15,
    RefreshByObject = 16,  // the item that shows `object`
    OpenFile = 17,         // `text` is its path
    InsertWatched = 18,
    ControlGone = 19,  // given by MakeNode in place of any other
    ReplaceWatched = 20,
    InsertLinkedProperties = 21,
    InsertDisplayGroup = 22,  // watches the database
    SelectUnderItem = 23,     // by text, from `item` on
    ShowText = 24,            // `object` is a text in global memory
    ExpandToScene = 26,       // `secondText` is the application and `text` the scene
    CloseWindow = 27,         // `object` is the frame
    SelectFamily = 28,        // `object` is the document and `secondObject` the counted family
    Refill = 29,
    ResetChildren = 30,  // back to the "!" placeholder
};

// Freeing a node releases nothing. Whoever applies it takes over what it holds; for a node that is never applied,
// the queue's ReleaseNode routine does.
struct RefreshNode {
    CWnd* control = nullptr;
    DispatchKind kind = DispatchKind::Tree;
    CString text;
    CString secondText;
    HTREEITEM item = nullptr;
    int listIndex = 0;  // a list's `item`
    HTREEITEM insertAfter = TVI_LAST;
    int image = 0;
    NodeAction action = NodeAction::Insert;
    bool hasChildren = false;
    // Mostly the new item's data: a FolderCode, or RetainAsItemData of a database object.
    ItemData object = 0;
    // Mostly the data of the new item's "!" placeholder.
    ItemData secondObject = 0;
    // StateImage bits, with kEditableState for an editable item; for the watching actions, the watched object.
    ItemData state = 0;
    // Lets a view that numbers its fetches pass over the nodes of one that has been overtaken.
    unsigned fetchNumber = 0;

private:
    friend class RefreshQueue;
    RefreshNode* m_next = nullptr;
    HWND m_window = nullptr;  // tells the control from a later one at the same address
    NodeAction m_requestedAction = NodeAction::Insert;
};
