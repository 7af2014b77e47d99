#include "tests/shell/ProbePlugin.h"

#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Paths.h"
#include "shell/objects/ObjectCreation.h"

namespace shell {
namespace {

ProbePlugin* g_probe = nullptr;

}  // namespace

ProbePlugin::ProbePlugin() {
    RegisterPlugin(plugin::Kind::Object, kType, Entry, win::ModulePath(nullptr));
    g_probe = this;
}

ProbePlugin::~ProbePlugin() {
    g_probe = nullptr;
}

int ProbePlugin::Entry(uint32_t code, void* in, void* out) {
    if (!g_probe) return MPI_NOT_HANDLED;
    ProbePlugin& probe = *g_probe;
    probe.codes.push_back(code);
    switch (code) {
        case plugin::object_code::kFlags:
            static_cast<plugin::FlagsAnswer*>(out)->flags =
                (probe.addPopupItems ? plugin::kAddsPopupItems : 0) | (probe.addMenuItems ? plugin::kAddsMenuItems : 0);
            break;
        case plugin::object_code::kName:
            static_cast<plugin::NameAnswer*>(out)->name = probe.name;
            break;
        case plugin::object_code::kCreationMode:
            static_cast<plugin::CreationModeAnswer*>(out)->mode = probe.creationMode;
            break;
        case plugin::object_code::kCreate:
            probe.Create(*static_cast<plugin::CreationRecord*>(in), *static_cast<plugin::CreationAnswer*>(out));
            break;
        case plugin::object_code::kAddPopupItems:
            probe.addPopupItems(static_cast<plugin::PopupItemsRequest*>(in)->popup);
            static_cast<plugin::MenuItemsAnswer*>(out)->itemsAdded = 1;
            break;
        case plugin::object_code::kAddMenuItems:
            probe.addMenuItems(static_cast<plugin::MenuItemsRequest*>(in)->popup);
            static_cast<plugin::MenuItemsAnswer*>(out)->itemsAdded = 1;
            break;
    }
    return MPI_SUCCESS;
}

void ProbePlugin::Create(const plugin::CreationRecord& record, plugin::CreationAnswer& answer) {
    lastCreation = record;
    answer = wishes;
    answer.object = AskPluginToCreate(plugin::kText, record).object;
    if (!record.fromDrop) return;
    answer.x = record.dropX;
    answer.y = record.dropY;
}

}  // namespace shell
