#include <optional>
#include <string>

#include "platform/win/Paths.h"
#include "shell/ShellResource.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/app/Messages.h"
#include "shell/app/Preferences.h"
#include "shell/palettes/ObjectListPalette.h"

namespace shell {
namespace {

constexpr size_t kMaxPublishPath = 255;

constexpr struct {
    int checkBox;
    int Settings::*flag;
} kCheckBoxes[] = {
    {IDC_PREF_ASK_FOR_NAME, &Settings::askForName},
    {IDC_PREF_OUTLINES, &Settings::outlineDrawing},
    {IDC_PREF_CONTENT_BROWSER, &Settings::leaveContentBrowserUp},
    {IDC_PREF_RELOAD_LAST, &Settings::reloadLast},
    {IDC_PREF_HIERARCHICAL, &Settings::hierarchicalObjectList},
    {IDC_PREF_LOAD_CENTER, &Settings::loadCenter},
};

class PreferencesDialog : public ModalDialog {
public:
    PreferencesDialog() : ModalDialog(IDD_PREFERENCES, kHelpPreferences) {}

private:
    bool OnInit() override {
        const Settings& settings = App().m_settings;
        for (const auto& box : kCheckBoxes) SetChecked(box.checkBox, settings.*box.flag);
        SetChecked(IDC_PREF_SPLASH, !settings.disableSplash);
        SetDlgItemTextA(Window(), IDC_PREF_PUBLISH_PATH, App().m_publishPath.data());
        return true;
    }

    bool OnOk() override {
        std::string refusal;
        const std::optional<std::string> publishPath =
            win::TypedPath(Item(IDC_PREF_PUBLISH_PATH), "the folder", refusal);
        if (!publishPath) {
            ShowMessage(refusal, MB_OK | MB_ICONWARNING, Window());
            return false;
        }
        Settings& settings = App().m_settings;
        for (const auto& box : kCheckBoxes) settings.*box.flag = IsChecked(box.checkBox);
        settings.disableSplash = !IsChecked(IDC_PREF_SPLASH);
        App().m_publishPath = publishPath->substr(0, kMaxPublishPath).c_str();
        WritePreferences();
        App().m_pObjectList->Fill();
        return true;
    }
};

}  // namespace

void ShowPreferencesDialog() {
    if (!ModalDialog::WindowOf(IDD_PREFERENCES)) PreferencesDialog().Run();
}

}  // namespace shell
