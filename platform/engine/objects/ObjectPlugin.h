// The part of the object protocol that is the same for every plug-in that makes one class of objects.
#pragma once

#include <memory>

#include "platform/engine/objects/KFObject.h"
#include "platform/pluginmanager/ObjectProtocol.h"

struct ObjectPlugin {
    const char* name;
    std::unique_ptr<KFObject> (*make)(KFScrnmgr& screen);
    int16_t width = plugin::kDefaultWish;
    int16_t height = plugin::kDefaultWish;
    int16_t z = plugin::kDefaultWish;

    int Answer(uint32_t code, void* in, void* out) const;
};

template <typename Object>
std::unique_ptr<KFObject> MakeObject(KFScrnmgr& screen) {
    return std::make_unique<Object>(screen);
}

// The entry function of a plug-in.
template <const ObjectPlugin& kPlugin>
int ObjectEntry(uint32_t code, void* in, void* out) {
    return kPlugin.Answer(code, in, out);
}
