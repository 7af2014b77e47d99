#include "platform/playercore/RegistryKeys.h"

#include "platform/win/Registry.h"

win::UniqueKey GetQuillonGeneralKey() {
    return win::OpenProductKey(win::kGeneralKey);
}

win::UniqueKey GetQuillonHTTPKey() {
    return win::OpenProductKey("HTTP");
}
