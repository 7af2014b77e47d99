/*
 * Keeps the frame's placement and the refresh time as text values in the registry. The value names
 * and the formats are string resources, and each format serves both for reading and for writing,
 * so a change to one affects what is already stored.
 */
#include "editor/appmanager/StoredSettings.h"

#include <cstdio>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/Texts.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/win/Registry.h"

namespace {

constexpr int kDefaultRefreshMinutes = 4;

std::string ReadSetting(UINT nameId) {
    // A missing value becomes an empty text, which the callers treat like a malformed one.
    return win::ReadText(GetQuillonGeneralKey().Get(), LoadText(nameId)).value_or("");
}

void WriteSetting(UINT nameId, const std::string& text) {
    win::WriteText(GetQuillonGeneralKey().Get(), LoadText(nameId), text);
}

}  // namespace

FramePlacement ReadStoredPlacement() {
    FramePlacement placement;
    int left, top, right, bottom;
    // All four numbers must be read; with fewer, the window keeps the value it was constructed
    // with.
    if (std::sscanf(ReadSetting(IDS_REG_WINDOW_RECT).c_str(), LoadText(IDS_WINDOW_RECT_FORMAT), &left, &top, &right,
                    &bottom) == 4) {
        placement.window = CRect(left, top, right, bottom);
    }
    placement.splitterWidth = std::atoi(ReadSetting(IDS_REG_WINDOW_SPLIT_WIDTH).c_str());
    placement.splitterHeight = std::atoi(ReadSetting(IDS_REG_WINDOW_SPLIT_HEIGHT).c_str());
    return placement;
}

void WriteStoredPlacement(const FramePlacement& placement) {
    const CRect& rect = placement.window;
    WriteSetting(IDS_REG_WINDOW_RECT,
                 FormatText(IDS_WINDOW_RECT_FORMAT, rect.left, rect.top, rect.right, rect.bottom).Str());
    WriteSetting(IDS_REG_WINDOW_SPLIT_WIDTH, std::to_string(placement.splitterWidth));
    WriteSetting(IDS_REG_WINDOW_SPLIT_HEIGHT, std::to_string(placement.splitterHeight));
}

std::chrono::seconds ReadRefreshTime() {
    const std::string stored = ReadSetting(IDS_REG_REFRESH_TIME);
    int hours, minutes, seconds;
    // All three parts are needed: 1, 30 and 15 give 3600 + 1800 + 15 = 5415 seconds.
    if (std::sscanf(stored.c_str(), LoadText(IDS_REFRESH_TIME_FORMAT), &hours, &minutes, &seconds) == 3) {
        return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    }
    // Stores 0 hours, 4 minutes and 0 seconds, the same time that is returned.
    WriteSetting(IDS_REG_REFRESH_TIME, FormatText(IDS_REFRESH_TIME_FORMAT, 0, kDefaultRefreshMinutes, 0).Str());
    return std::chrono::minutes(kDefaultRefreshMinutes);
}
