/*
 * Opens the settings keys and reads the colour for new scenes.
 */
#include "platform/playercore/RegistryKeys.h"

#include "platform/playercore/properties/ValueText.h"
#include "platform/win/Registry.h"

win::UniqueKey GetQuillonGeneralKey() {
    return win::OpenProductKey(win::kGeneralKey);
}

win::UniqueKey GetQuillonHTTPKey() {
    return win::OpenProductKey("HTTP");
}

COLORREF DefaultBackgroundColor() {
    constexpr COLORREF kMiddleGrey = RGB(160, 160, 160);
    const std::string stored = win::ReadText(GetQuillonGeneralKey().Get(), kBackgroundColorValue).value_or("");
    // A missing value and a text that ParseColor rejects both end in the grey.
    return core::ParseColor(stored).value_or(kMiddleGrey);
}
