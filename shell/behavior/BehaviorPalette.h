// The Behavior palette: edits the message and action pairs of the selected objects.
#pragma once

#include "shell/palettes/PaletteWnd.h"

namespace shell {

// Stops run mode and opens the palette for the selection.
void ShowBehaviorPalette();

class CBehaviorPalette : public CPaletteWnd {
public:
    CBehaviorPalette();
    ~CBehaviorPalette() override;

    using CPaletteWnd::Show;
    HWND Show(HINSTANCE instance, HWND owner);

    // Writes the rows into the selected objects. False when the palette is closed.
    bool CommitEdits();
    // The picker that lies over a cell, or null.
    HWND GetSelectorWindow() const;

    void Clear() override;
    void Fill() override;
    void OnObjectRemoved(CDTObject* record) override;
    void OnSelectionChanged() override;
    void OnPropertyChanged(CDTObject* record, std::uint32_t propertyId, const void* value, int changeType) override;
};

}  // namespace shell
