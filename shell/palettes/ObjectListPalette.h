// The Scene Items palette: the page's objects by name, flat or by group.
#pragma once

#include <memory>

#include "shell/palettes/TreePalette.h"

class KFGroup;

namespace shell {

class CObjectListPalette : public CTreePalette {
public:
    CObjectListPalette();
    ~CObjectListPalette() override;

    using CPaletteWnd::Show;
    HWND Show(HINSTANCE instance, HWND owner);

    void Clear() override;
    void Fill() override;
    void OnObjectAdded(CDTObject* record) override;
    void OnObjectRemoved(CDTObject* record) override;
    void OnSelectionChanged() override;
    void OnObjectLocked(CDTObject* record, bool unlocked) override;
    void OnObjectHidden(CDTObject* record, bool hidden) override;
    void OnPropertyChanged(CDTObject* record, std::uint32_t propertyId, const void* value, int changeType) override;
};

}  // namespace shell
