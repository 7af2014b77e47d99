// A second base for the editors in an inspector's right pane, through which the window and its left tree reach them.
#pragma once

#include <windows.h>

#include <commctrl.h>

class PaneEditor {
public:
    // Stores what the author has entered and not yet committed. False when the author is to stay on this editor.
    virtual bool CommitPending() { return true; }

    // The left tree is deleting an item, whose handle may be used again at once. TVI_ROOT stands for all.
    virtual void ForgetItem(HTREEITEM /*item*/) {}

protected:
    ~PaneEditor() = default;
};
