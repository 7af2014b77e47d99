#include "platform/playercore/host/QuillonPlugin.h"

#include "platform/playercore/binding/Drop.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/host/StagePopups.h"
#include "platform/pluginmanager/ObjectProtocol.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Paths.h"

namespace core {
namespace {

template <typename Answer>
Answer& StartAnswer(void* out) {
    return *static_cast<Answer*>(out) = Answer();
}

int QuillonEntry(uint32_t code, void* in, void* out) {
    switch (code) {
        case plugin::object_code::kFlags:
            StartAnswer<plugin::FlagsAnswer>(out).flags = plugin::kAddsPopupItems;
            return MPI_SUCCESS;
        case plugin::object_code::kName:
            StartAnswer<plugin::NameAnswer>(out).name = "Quillon";
            return MPI_SUCCESS;
        case plugin::object_code::kCreationMode:
            StartAnswer<plugin::CreationModeAnswer>(out).mode = plugin::kCreateThroughBrowser;
            return MPI_SUCCESS;
        case plugin::object_code::kCreate: {
            plugin::CreationAnswer& answer = StartAnswer<plugin::CreationAnswer>(out);
            ShowingErrors([&] { answer = CreateFromDrop(*static_cast<const plugin::CreationRecord*>(in)); });
            return answer.object ? MPI_SUCCESS : MPI_FAILED;
        }
        case plugin::object_code::kAddPopupItems: {
            const auto& request = *static_cast<const plugin::PopupItemsRequest*>(in);
            StartAnswer<plugin::MenuItemsAnswer>(out).itemsAdded = AppendStageSubmenus(request.popup, request.selected);
            return MPI_SUCCESS;
        }
        default:
            return MPI_NOT_HANDLED;
    }
}

}  // namespace

void RegisterQuillonPlugin() {
    RegisterPlugin(plugin::Kind::Object, plugin::kQuillon, QuillonEntry, win::ModulePath(win::ThisModule()));
}

}  // namespace core
