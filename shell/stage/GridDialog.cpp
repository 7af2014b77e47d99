/*
 * Shows the grid settings in a modal dialog and stores what was entered. OnInit fills the controls
 * from the application's settings and OnOk copies them back. When Run answers true, ShowGridDialog
 * saves the preferences and repaints the stage so that the new grid shows.
 */
#include "shell/stage/GridDialog.h"

#include <algorithm>
#include <utility>

#include "shell/ShellResource.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/app/Preferences.h"
#include "shell/stage/DragGeometry.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

constexpr std::pair<int, GuideColor> kColorButtons[] = {
    {IDC_GRID_BLACK, kGuideBlack}, {IDC_GRID_WHITE, kGuideWhite}, {IDC_GRID_GREEN, kGuideGreen}};

class GridDialog : public ModalDialog {
public:
    GridDialog() : ModalDialog(IDD_GRID_SETTINGS, kHelpGrid) {}

private:
    bool OnInit() override {
        const Settings& settings = App().m_settings;
        SetDlgItemInt(Window(), IDC_GRID_WIDTH, settings.guideWidth, /*bSigned=*/FALSE);
        SetDlgItemInt(Window(), IDC_GRID_HEIGHT, settings.guideHeight, /*bSigned=*/FALSE);
        SetChecked(IDC_GRID_SNAP, settings.guideStyle);
        SetChecked(IDC_GRID_SHOW, settings.guideShow);
        for (const auto& [button, color] : kColorButtons) SetChecked(button, settings.guideColor == color);
        return true;
    }

    bool OnOk() override {
        Settings& settings = App().m_settings;
        settings.guideWidth = Spacing(IDC_GRID_WIDTH);
        settings.guideHeight = Spacing(IDC_GRID_HEIGHT);
        settings.guideStyle = IsChecked(IDC_GRID_SNAP);
        settings.guideShow = IsChecked(IDC_GRID_SHOW);
        // With no button checked the colour keeps its value, so one that is not in the table
        // survives the dialog.
        for (const auto& [button, color] : kColorButtons) {
            if (IsChecked(button)) settings.guideColor = color;
        }
        return true;
    }

    // The value is capped while still unsigned: 4000000000 would turn negative in the cast and end
    // up as the smallest spacing instead of the largest. An empty or unreadable field reads as 0
    // and becomes 4; 100 becomes 32.
    int Spacing(int field) const {
        const UINT typed = GetDlgItemInt(Window(), field, nullptr, /*bSigned=*/FALSE);
        return LimitGridSpacing(static_cast<int>(std::min<UINT>(typed, kLargestGridSpacing)));
    }
};

}  // namespace

void ShowGridDialog() {
    if (!GridDialog().Run()) return;
    WritePreferences();
    RedrawStage();
}

}  // namespace shell
