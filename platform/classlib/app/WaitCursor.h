// Shows the hourglass until the outermost such scope of the thread ends.
#pragma once

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Brings the hourglass back after a dialog has changed the cursor.
    void Restore();
};
