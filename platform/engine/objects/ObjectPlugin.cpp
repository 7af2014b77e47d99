#include "platform/engine/objects/ObjectPlugin.h"

#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/Answering.h"

namespace {

int Create(const ObjectPlugin& maker, const plugin::CreationRecord& record, void* out) {
    KFScrnmgr* screen = GetScreenManager(record.stage);
    if (!screen) return MPI_FAILED;
    std::unique_ptr<KFObject> object = maker.make(*screen);
    if (record.savedBlock && !object->RestoreCreationData(record.savedBlock, record.savedSize)) return MPI_FAILED;
    if (record.name) object->SetText(prop::kName, record.name);
    if (record.id != 0) object->SetInteger(prop::kObjectId, record.id);

    plugin::CreationAnswer answer;
    answer.object = screen->Adopt(std::move(object));
    answer.z = maker.z;
    answer.width = maker.width;
    answer.height = maker.height;
    if (record.fromDrop) {
        answer.x = record.dropX;
        answer.y = record.dropY;
    }
    return plugin::Reply(out, answer);
}

}  // namespace

int ObjectPlugin::Answer(uint32_t code, void* in, void* out) const {
    using namespace plugin::object_code;
    switch (code) {
        case kFlags:
            return plugin::Reply(out, plugin::FlagsAnswer{});
        case kName:
            return plugin::ReplyName(out, name);
        case kCreationMode:
            return plugin::Reply(out, plugin::CreationModeAnswer{});
        case kCreate:
            return in && out ? Create(*this, *static_cast<const plugin::CreationRecord*>(in), out) : MPI_FAILED;
        case kAddPopupItems:
        case kAddMenuItems:
            return plugin::Reply(out, plugin::MenuItemsAnswer{});
        case kCreated:
        case kSaveBegins:
        case kSaveEnded:
            return MPI_SUCCESS;
        default:
            return MPI_NOT_HANDLED;
    }
}
