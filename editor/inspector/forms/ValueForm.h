// The base of the forms that edit the value of an item of an inspector's left tree.
//
// The item is either a database property, or a widget property. The value of a widget property is read from the
// item's label and written to every scene object that the window shows.
#pragma once

#include "editor/foundation/views/BasePropTree.h"
#include "editor/foundation/views/WidgetValueEditor.h"
#include "editor/inspector/PaneEditor.h"
#include "platform/classlib/views/FormView.h"

class ValueForm : public CFormView, public WidgetValueEditor, public PaneEditor {
    DECLARE_DYNAMIC(ValueForm)

    using CFormView::CFormView;

    // LoadFromItem follows.
    void SetItem(BasePropTree* tree, HTREEITEM item);
    void ForgetItem(HTREEITEM item) override;

    // Loads the item again after its value was edited in the tree.
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;

protected:
    // The members below need an item. False also when the scene objects of a widget property are gone.
    bool HasItem() const;
    bool IsWidgetProperty() const;
    HTREEITEM GetItem() const { return m_item; }
    // Null for a widget property.
    SmartRef<PropertyInfo> GetProperty() const;
    int GetItemImage() const;
    LabelParts GetLabel() const;
    CString GetValueText() const;
    // "Section.Name"
    CString GetPath() const;
    const SelectionList& GetSelection() const;

    bool IsMixed() const;
    // Instance data is locked, or none of the scene objects lets the property be changed.
    bool IsValueReadOnly() const;

    // For a widget property, which is also relabelled, and for a database property. Both report a refusal.
    bool ApplyToSelection(const CString& value);
    bool StoreValue(const CString& text);
    void SetLabelValue(const CString& value);

    // Makes the control reach to the form's right margin.
    void StretchControl(int id);

private:
    BasePropTree* m_tree = nullptr;
    HTREEITEM m_item = nullptr;
};
