// The Application Manager's window.
#pragma once

#include "editor/foundation/frames/EditorFrame.h"
#include "platform/database/hliptrs.h"

class CProjectFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CProjectFrame)

    // Null when none is open.
    SmartRef<DataInstance> GetOpenApplication() const;
    SmartRef<DataInstance> GetOpenScene() const;

    // From the registry. The rectangle is empty when none is stored.
    void ReadWindowPlacement(CRect& rect, int& splitWidth, int& splitHeight);
};
