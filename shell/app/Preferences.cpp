#include "shell/app/Preferences.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/MainPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/stage/DragGeometry.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

constexpr char kPrefsSection[] = "PREFS";
constexpr char kRecentSection[] = "RECENT PAGES";
constexpr char kRestorePalettesKey[] = "RestorePalettes";
constexpr char kProjectFileKey[] = "LastPrjFile";
constexpr char kGotFileKey[] = "LastGOTFile";
constexpr char kPageFileKey[] = "LastSDTFile";
constexpr char kPublishPathKey[] = "PublishPath";
constexpr char kRollupSuffix[] = "Rollup";

// What a placement key holds, or reads as, while the palette has no place.
constexpr char kNoPlacement[] = "X";

constexpr std::pair<const char*, int PalettePlacement::*> kPlacementKeys[] = {{"X", &PalettePlacement::x},
                                                                              {"Y", &PalettePlacement::y},
                                                                              {"W", &PalettePlacement::width},
                                                                              {"H", &PalettePlacement::height}};

// Every later change would fail alike, so the author hears of it once in a run.
void ReportUnwritable(const std::string& file) {
    bool& reported = App().m_unwritableSettingsReported;
    if (reported) return;
    reported = true;
    ShowMessage(file +
                    "\rThe settings cannot be saved in this file, so changes to them are lost when Varo ends. "
                    "Make sure that the file is not read-only and that you may write to its folder.",
                MB_OK | MB_ICONWARNING);
}

class IniSection {
public:
    explicit IniSection(const char* name) : m_name(name), m_file(PreferencesPath()) {}

    std::string Text(const std::string& key, const std::string& absent = {}) const {
        char value[kMaxValueSize] = {};
        GetPrivateProfileStringA(m_name, key.c_str(), absent.c_str(), value, kMaxValueSize, m_file.c_str());
        return value;
    }
    // The system reads the file wide; the narrow call would best-fit a path into another file's. A device is refused
    // by its name, as `what`, before anything opens it: a port would keep every start waiting.
    std::string Path(const std::string& key, const char* what) const {
        wchar_t value[kMaxValueSize] = {};
        const DWORD length = GetPrivateProfileStringW(win::ToWide(m_name).c_str(), win::ToWide(key).c_str(), L"", value,
                                                      kMaxValueSize, win::ToWide(m_file).c_str());
        const std::wstring_view wide(value, length);
        const std::string path = length > 0 ? win::NarrowTargetName(wide).value_or("") : "";
        if (!win::NamesDevice(path)) return path;
        ShowMessage(win::DeviceNameText(what, wide) + " Varo.ini names it as " + key + ".", MB_OK | MB_ICONWARNING);
        return {};
    }
    int Number(const std::string& key, int absent = 0) const {
        return std::atoi(Text(key, std::to_string(absent)).c_str());
    }

    // Null deletes the key.
    void SetText(const std::string& key, const char* value) const {
        if (!WritePrivateProfileStringA(m_name, key.c_str(), value, m_file.c_str())) ReportUnwritable(m_file);
    }
    void SetNumber(const std::string& key, int value) const { SetText(key, std::to_string(value).c_str()); }

private:
    static constexpr DWORD kMaxValueSize = 1024;

    const char* m_name;
    std::string m_file;
};

auto PaletteKeys(const CDTApp& app) {
    return std::to_array<std::pair<std::string, CPaletteWnd*>>({
        {"MainPalette", app.m_pMainPalette.get()},
        {"PriorPalette", app.m_pPriorities.get()},
        {"BehaviorPalette", app.m_pBehavior.get()},
        {"DebugPalette", app.m_pDebug.get()},
        {"ObListPalette", app.m_pObjectList.get()},
        {"PluginListPalette", app.m_pPlugList.get()},
    });
}

auto NumberKeys(CDTApp& app) {
    Settings& settings = app.m_settings;
    return std::to_array<std::pair<const char*, int*>>({
        {kRestorePalettesKey, &app.m_restorePalettes},
        {"LoadCenter", &settings.loadCenter},
        {"StepDebug", &settings.stepDebug},
        {"ReloadLast", &settings.reloadLast},
        {"DisableSplash", &settings.disableSplash},
        {"HierarchicalObjectList", &settings.hierarchicalObjectList},
        {"GuideShow", &settings.guideShow},
        {"GuideStyle", &settings.guideStyle},
        {"GuideW", &settings.guideWidth},
        {"GuideH", &settings.guideHeight},
        {"GuideColor", &settings.guideColor},
        {"LeaveContentBrowserUp", &settings.leaveContentBrowserUp},
        {"OutLineDrawing", &settings.outlineDrawing},
        {"AskForName", &settings.askForName},
        {"CanvasWidth", &app.m_canvasWidth},
        {"CanvasHeight", &app.m_canvasHeight},
        {"AlphabeticalPropertyList", &settings.alphabeticalPropertyList},
    });
}

std::string RecentPageKey(int index) {
    return win::Format("%s%d", "RecentProject", index);
}

void ReadPlacement(const IniSection& prefs, const std::string& name, CPaletteWnd& palette) {
    if (prefs.Text(name + kRollupSuffix, kNoPlacement) == kNoPlacement) return;
    PalettePlacement placement;
    for (const auto& [suffix, field] : kPlacementKeys) placement.*field = prefs.Number(name + suffix);
    placement.rolledUp = prefs.Number(name + kRollupSuffix) != 0;
    palette.SetPlacement(placement);
}

void WritePlacement(const IniSection& prefs, const std::string& name, const CPaletteWnd& palette) {
    const PalettePlacement placement = palette.GetPlacement();
    for (const auto& [suffix, field] : kPlacementKeys) prefs.SetNumber(name + suffix, placement.*field);
    prefs.SetNumber(name + kRollupSuffix, placement.rolledUp);
}

// The file may hold anything; the application gets what the Page Size and Grid Settings dialogs would allow.
void LimitToTheDialogs(CDTApp& app) {
    const SIZE canvas = LimitCanvasSize({app.m_canvasWidth, app.m_canvasHeight}, ScreenSize());
    app.m_canvasWidth = canvas.cx;
    app.m_canvasHeight = canvas.cy;
    Settings& settings = app.m_settings;
    settings.guideWidth = LimitGridSpacing(settings.guideWidth);
    settings.guideHeight = LimitGridSpacing(settings.guideHeight);
    settings.guideColor = std::clamp<int>(settings.guideColor, kGuideBlack, kGuideGreen);
}

}  // namespace

std::string PreferencesPath() {
    return win::ProgramFolder() + "Varo.ini";
}

void ReadPreferences() {
    CDTApp& app = App();
    const IniSection prefs(kPrefsSection);
    for (const auto& [name, palette] : PaletteKeys(app)) ReadPlacement(prefs, name, *palette);
    // A new application object holds the defaults.
    for (const auto& [key, value] : NumberKeys(app)) *value = prefs.Number(key, *value);
    LimitToTheDialogs(app);
    app.m_projectFile = prefs.Path(kProjectFileKey, "the project file").c_str();
    app.m_gotFile = prefs.Path(kGotFileKey, "the content table").c_str();
    app.m_pageFile = prefs.Path(kPageFileKey, "the page").c_str();
    app.m_publishPath = prefs.Path(kPublishPathKey, "the publishing folder").c_str();

    const IniSection recent(kRecentSection);
    for (int i = 0; i < kMaxRecentPages; ++i) {
        const std::string page = recent.Path(RecentPageKey(i), "the recent page");
        if (!page.empty()) AddRecentPage(page);
    }
}

void WritePreferences() {
    CDTApp& app = App();
    const IniSection prefs(kPrefsSection);
    for (const auto& [name, palette] : PaletteKeys(app)) WritePlacement(prefs, name, *palette);
    for (const auto& [key, value] : NumberKeys(app)) prefs.SetNumber(key, *value);
    prefs.SetText(kProjectFileKey, app.m_projectFile.data());
    // A page that was never saved must not displace the last one that can be reloaded.
    if (win::IsFile(app.m_gotFile.data())) prefs.SetText(kGotFileKey, app.m_gotFile.data());
    if (win::IsFile(app.m_pageFile.data())) prefs.SetText(kPageFileKey, app.m_pageFile.data());
    prefs.SetText(kPublishPathKey, app.m_publishPath.data());

    const IniSection recent(kRecentSection);
    for (int i = 0; i < kMaxRecentPages; ++i) {
        recent.SetText(RecentPageKey(i), i < GetRecentPageCount() ? GetRecentPage(i).c_str() : nullptr);
    }
}

}  // namespace shell
