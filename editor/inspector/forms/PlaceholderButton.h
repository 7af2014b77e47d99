// The sunken button that stands in for an empty entry of the parameter panel, and gives way to it when clicked.
#pragma once

#include "platform/classlib/controls/Button.h"

// Made with new; it frees itself when its window has gone.
class CPlaceholderButton : public CButton {
public:
    // The button's id is that of its hidden sibling plus this.
    static constexpr int kIdOffset = 5;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void PostNcDestroy() override { delete this; }

    DECLARE_MESSAGE_MAP()

private:
    void OnClicked();
};
