// The Scene Items palette: the page's objects by name, flat or by group.
#pragma once

#include <vector>

#include "platform/win/Handles.h"
#include "shell/palettes/TreePalette.h"

class KFGroup;

namespace shell {

class CObjectListPalette : public CTreePalette {
public:
    CObjectListPalette();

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

private:
    void OnOpen() override;
    void OnClose() override;
    void OnCommand(int id, int code) override;
    bool OnTreeKey(UINT key) override;

    void AddItem(CDTObject* record, int level);
    void AddMembers(const KFGroup& group, int level);
    CDTObject* RecordAt(int index) const;
    // An object that is in several groups has an item under each.
    std::vector<int> ItemsOf(const CDTObject* record) const;
    HBITMAP BitmapFor(const CDTObject& record) const;
    void RefreshBitmap(const CDTObject* record);
    void ShowObjectMenu();

    win::UniqueBitmap m_hSelectedBmp;
    win::UniqueBitmap m_hLockedBmp;
    win::UniqueBitmap m_hHiddenBmp;
    win::UniqueBitmap m_hHiddenLockedBmp;
    win::UniqueBitmap m_hHiddenSelectedBmp;
};

}  // namespace shell
