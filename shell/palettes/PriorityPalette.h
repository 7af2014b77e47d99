// The Priorities palette: the page's content, sorted by dragging into required and not required.
#pragma once

#include "shell/palettes/PaletteWnd.h"

namespace shell {

class CPriorityPalette : public CPaletteWnd {
public:
    CPriorityPalette();
    ~CPriorityPalette() override;

    using CPaletteWnd::Show;
    // The marks always follow the current object, so the palette needs to be given none.
    HWND Show(HINSTANCE instance, HWND owner);

    void Clear() override;
    void Fill() override;
    void OnObjectAdded(CDTObject* record) override;
    void OnObjectRemoved(CDTObject* record) override;
    // Marks the items of the stage's current object.
    void RefreshMarks();
};

}  // namespace shell
