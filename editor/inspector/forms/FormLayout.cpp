#include "editor/inspector/forms/FormLayout.h"

CRect PlaceOfControl(const CWnd& control) {
    CRect place = control.GetWindowRect();
    control.GetParent()->ScreenToClient(&place);
    return place;
}

void StretchFormControl(CWnd& control, std::optional<int> top) {
    constexpr int kRightMargin = 10;
    const CWnd& form = *control.GetParent();
    const CRect place = PlaceOfControl(control);
    const int width = form.GetClientRect().right - place.left - form.GetScrollPos(SB_HORZ) - kRightMargin;
    if (width > ::GetSystemMetrics(SM_CXHTHUMB) + kRightMargin) {
        control.MoveWindow(place.left, top.value_or(place.top), width, place.Height());
    }
}
