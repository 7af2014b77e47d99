#include "platform/database/model/LayerLock.h"

namespace odb {

CriticalSection& LayerLock::Section() {
    // Never destroyed: static handles of other modules are released late.
    static auto* const section = new CriticalSection;
    return *section;
}

}  // namespace odb
