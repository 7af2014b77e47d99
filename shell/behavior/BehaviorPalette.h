// The Behavior palette: edits the message and action pairs of the selected objects.
#pragma once

#include <optional>
#include <vector>

#include "platform/windowtools/KFTree.h"
#include "shell/behavior/BehaviorGrid.h"
#include "shell/behavior/BehaviorSelector.h"
#include "shell/behavior/ParameterEditor.h"
#include "shell/palettes/PaletteWnd.h"

namespace shell {

// Stops run mode and opens the palette for the selection.
void ShowBehaviorPalette();

// Edits stay in the rows until they are committed.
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
    void OnPickerItemSelected(const PhylumItem& item, BehaviorColumn kind);

    void Clear() override;
    void Fill() override;
    void OnObjectRemoved(CDTObject* record) override;
    void OnSelectionChanged() override;
    void OnPropertyChanged(CDTObject* record, std::uint32_t propertyId, const void* value, int changeType) override;

private:
    void OnOpen() override;
    void OnClose() override;
    void OnSize(SIZE client) override;
    void OnCommand(int id, int code) override;
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void UpdateCaption();

    // Loading and applying
    void Reload();
    void Apply();
    std::vector<KFObject*> EditedObjects() const;
    void OpenParameterEditor(int row);
    void CloseParameterEditor(plugin::EditorMode mode);
    // Leaves no picker and no parameter editor that refers to a row.
    void EndEditing(plugin::EditorMode mode = plugin::EditorMode::CloseKeeping);

    // Editing cells and rows
    bool OnTreeKey(UINT key) override;
    void OnGridNotice(TreeNotice notice);
    CBehaviorSelector& PickerFor(int column);
    void StartCellEdit(TreeCell cell);
    void HidePicker();
    int CurrentRow() const { return m_grid->Tree().GetCurrent(); }
    void GoToRow(int row);
    void DeleteCurrentRow();
    void DropRow(const TreeDragInfo& drag);
    bool CopyCurrentRow();
    void PasteIntoCurrentRow();

    std::optional<BehaviorGrid> m_grid;  // While the palette is open.
    CBehaviorSelector m_pObjectPS{*this, kObjectColumn};
    CBehaviorSelector m_pMessagePS{*this, kMessageColumn};
    CBehaviorSelector m_pActionPS{*this, kActionColumn};
    CBehaviorSelector* m_activePicker = nullptr;
    TreeCell m_cell;  // The cell that is being edited, or was last.

    // The selection for which the rows were loaded. Only compared, never followed.
    std::vector<const KFObject*> m_loadedObjects;
    const CDTObject* m_currentRecord = nullptr;
    std::uint32_t m_defaultObjectId = 0;

    ParameterEditor m_parameterEditor;
    int m_parameterRow = KFTree::kNone;
    std::optional<KFBehavior> m_clipboardPair;
    SIZE m_clientSize{};
};

}  // namespace shell
