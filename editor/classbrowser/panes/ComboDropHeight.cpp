#include "editor/classbrowser/panes/ComboDropHeight.h"

#include "platform/classlib/windows/Wnd.h"

bool FitComboDropHeight(CWnd& combo, bool extraMargin, int maximum) {
    constexpr int kBorders = 8;
    constexpr int kExtraMargin = 8;
    constexpr auto kSelectionField = static_cast<WPARAM>(-1);
    const auto ask = [&](UINT message, WPARAM index) { return static_cast<int>(combo.SendMessage(message, index)); };

    const int itemHeight = ask(CB_GETITEMHEIGHT, 0);
    const int closed = ask(CB_GETITEMHEIGHT, kSelectionField) + kBorders * ::GetSystemMetrics(SM_CYBORDER) +
                       (extraMargin ? kExtraMargin : 0);
    if (maximum == kDefaultDropHeight) maximum = ::GetSystemMetrics(SM_CXSCREEN) / 2;
    int height = closed + itemHeight * ask(CB_GETCOUNT, 0);
    if (height > maximum) height = std::max(maximum, closed + itemHeight);
    return combo.SetWindowPos(nullptr, 0, 0, combo.GetWindowRect().Width(), height,
                              SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}
