/*
 * Asks for the page size and applies it to the stage. The dialog works on its own copy of the
 * size, which OnOk replaces from the checked preset or the custom fields and then limits.
 * ShowPageSizeDialog uses the copy only after the dialog was confirmed.
 */
#include <algorithm>
#include <cstdlib>

#include "shell/ShellResource.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/window/MainWindow.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

constexpr LONG kSmallestExtent = 10;
// Nine digits fit in an int, as 999999999 is below 2147483647, so the conversion in Number cannot
// overflow.
constexpr size_t kMaxDigits = 9;

constexpr struct {
    int button;
    SIZE size;
} kPresets[] = {{IDC_SIZE_640_480, {640, 480}}, {IDC_SIZE_800_600, {800, 600}}, {IDC_SIZE_1024_768, {1024, 768}}};

bool SameSize(SIZE first, SIZE second) {
    return first.cx == second.cx && first.cy == second.cy;
}

class PageSizeDialog : public ModalDialog {
public:
    explicit PageSizeDialog(SIZE canvas) : ModalDialog(IDD_PAGE_SIZE, kHelpPageSize), m_canvas(canvas) {}

    SIZE Canvas() const { return m_canvas; }

private:
    bool OnInit() override {
        SetDlgItemInt(Window(), IDC_SIZE_WIDTH, m_canvas.cx, /*bSigned=*/TRUE);
        SetDlgItemInt(Window(), IDC_SIZE_HEIGHT, m_canvas.cy, /*bSigned=*/TRUE);
        for (const auto& preset : kPresets) {
            if (!SameSize(preset.size, m_canvas)) continue;
            SetChecked(preset.button, true);
            SetFocus(Item(preset.button));
            return false;
        }
        // The first control is a preset, which would check itself on getting the focus.
        SetFocus(Item(IDOK));
        return false;
    }

    void OnCommand(int id, int notification) override {
        if (notification == EN_SETFOCUS && (id == IDC_SIZE_WIDTH || id == IDC_SIZE_HEIGHT)) {
            // Entering a number field selects the custom size. The call clears the other buttons
            // with ids from the first to the last one given, so the presets' ids must lie within
            // that range.
            CheckRadioButton(Window(), IDC_SIZE_640_480, IDC_SIZE_CUSTOM, IDC_SIZE_CUSTOM);
        }
    }

    bool OnOk() override {
        // When no button is checked, neither this line nor the loop changes the size, and the one
        // the dialog opened with goes on to the limits.
        if (IsChecked(IDC_SIZE_CUSTOM)) m_canvas = {Number(IDC_SIZE_WIDTH), Number(IDC_SIZE_HEIGHT)};
        for (const auto& preset : kPresets) {
            if (IsChecked(preset.button)) m_canvas = preset.size;
        }
        m_canvas = LimitCanvasSize(m_canvas, ScreenSize());
        return true;
    }

    // Empty text or text that is no number gives 0, which LimitCanvasSize turns into the default.
    LONG Number(int field) const { return std::atoi(ItemText(field, kMaxDigits).c_str()); }

    SIZE m_canvas;
};

}  // namespace

// Each side is capped first and then tested by itself. On a screen of 1920 by 1080, 3000 by 5
// becomes 1920 by the default height: a side below 10 is not raised to 10 but replaced.
SIZE LimitCanvasSize(SIZE chosen, SIZE screen) {
    const SIZE capped{std::min(chosen.cx, screen.cx), std::min(chosen.cy, screen.cy)};
    return {capped.cx < kSmallestExtent ? kDefaultCanvasWidth : capped.cx,
            capped.cy < kSmallestExtent ? kDefaultCanvasHeight : capped.cy};
}

void ShowPageSizeDialog() {
    // A second request while the dialog is open does nothing.
    if (ModalDialog::WindowOf(IDD_PAGE_SIZE)) return;
    const SIZE before{App().m_canvasWidth, App().m_canvasHeight};
    PageSizeDialog dialog(before);
    if (!dialog.Run()) return;
    ResizeStage(dialog.Canvas().cx, dialog.Canvas().cy, /*keepBackgrounds=*/false);
    // Compares the limited size, so a choice that the limits bring back to the old size is no
    // change.
    if (!SameSize(before, dialog.Canvas())) MarkPageDirty();
}

}  // namespace shell
