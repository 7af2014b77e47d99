#include "platform/engine/stage/KFInstanceManager.h"

KFInstanceManager& GetInstanceManager() {
    static KFInstanceManager instance;
    return instance;
}
