// Fitting the controls of a form to the width of its pane.
#pragma once

#include <optional>

#include "platform/classlib/windows/Wnd.h"

// In the client area of its parent.
CRect PlaceOfControl(const CWnd& control);
// Makes the control reach to the form's right margin, unless that leaves it too narrow to use. It keeps its left edge
// and, without `top`, its top.
void StretchFormControl(CWnd& control, std::optional<int> top = std::nullopt);
