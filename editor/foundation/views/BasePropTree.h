// The base of the inspectors' trees: editing values in place, the context menus, and the items of widget properties.
#pragma once

#include <optional>

#include "editor/foundation/frames/SelectionList.h"
#include "editor/foundation/views/BaseTree.h"

// What has happened to an engine property of a scene object: the `type` of the player core's ValueChangedCallback.
namespace WidgetPropertyChange {
enum : int { Added = 2, Removed = 4, ValueSet = 8 };
}

// A label of the form "name - value".
struct LabelParts {
    CString name;
    CString value;
};
// At the first " - ", so that the name may hold a hyphen and the value anything. Nothing without the separator.
std::optional<LabelParts> SplitPropertyLabel(const CString& label);

class BasePropTree : public BaseTree {
    DECLARE_DYNCREATE(BasePropTree)

    // The item "name - value" in that section of the widget properties group.
    HTREEITEM FindWidgetPropertyItem(const char* section, const char* name) const;
    // "Section.Name", for the item of a widget property.
    CString GetWidgetPropertyPath(HTREEITEM item, const CString& name) const;
    // Both take such a path. The second adds or deletes the item as `change` says, and ignores other changes.
    void SetWidgetPropertyText(const CString& path, const CString& value);
    void UpdateWidgetProperty(const CString& path, const CString& value, int change, int image);

    // The scene objects that the frame shows.
    const SelectionList& GetSceneSelection() const;

    // Selects the item at the point and shows the menu that suits it, if any.
    void ShowContextMenu(CPoint screenPoint);

protected:
    void OnRClick(NMHDR* header, LRESULT* result);
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnLocalCaching();
    void OnUpdateLocalCaching(CCmdUI* ui);

    DECLARE_MESSAGE_MAP()

private:
    // An edit in place that is under way.
    struct LabelEdit {
        HWND editor;
        CString savedLabel;
    };

    UINT ChooseContextMenu(HTREEITEM item);
    bool OfferWidgets(CMenu& popup, HTREEITEM item);
    // Its command goes to the frame, and from there to the active view.
    void RunContextMenu(CMenu& popup, CPoint screenPoint);
    SmartRef<ClassData> GetRootClass() const;

    std::optional<CString> GetEditableText(HTREEITEM item);
    bool CanEditValue(PropertyInfo& property);
    void CommitWidgetValue(HTREEITEM item, const CString& savedLabel, const CString& text);
    void CommitClassName(const SmartRef<ClassData>& cls, const CString& name);
    void CommitPropertyValue(const SmartRef<PropertyInfo>& property, const CString& text);

    std::optional<LabelEdit> m_labelEdit;
};
