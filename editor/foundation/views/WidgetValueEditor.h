// A second base for the forms that edit the widget property selected in a property tree.
#pragma once

class WidgetValueEditor {
public:
    // Reads the value from the label of its tree item again. The tree calls this after an edit in place.
    virtual void LoadFromItem() = 0;

protected:
    ~WidgetValueEditor() = default;
};
