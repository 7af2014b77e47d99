// Finding the picture or text that a selected instance or property stands for.
#include "editor/dbupdate/instances/ExternalEditing.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/inspector/tree/InstanceFetchJobs.h"
#include "platform/database/Database.h"

namespace {

void PostContentNode(const FetchRequest& request, NodeAction action, ItemData object, const CString& text = {}) {
    RefreshNode* node = request.MakeNode(nullptr, action);
    node->object = object;
    node->secondObject = AsItemData(request.Object);
    node->text = text;
    request.Post(node);
}

bool PostPictureNode(const SmartRef<DataInstance>& instance, const FetchRequest& request) {
    if (instance) PostContentNode(request, NodeAction::ShowPicture, reinterpret_cast<ItemData>(instance->GetMMhDIB()));
    return instance.IsLive();
}

void PostTextContentNode(DataInstance& instance, const FetchRequest& request) {
    std::size_t size = 0;
    const CString type = CString(instance.GetMMMajorType()) + kMediaTypeSeparator + instance.GetMMMinorType();
    PostContentNode(request, NodeAction::ShowText, reinterpret_cast<ItemData>(instance.GetMMContentInMem(&size)), type);
}

// What stands in for a video or a sound: its own picture, else that of its class.
SmartRef<DataInstance> StandInPictureOf(DataInstance& instance) {
    const auto own = InstanceBehind(instance.GetPropertyInfo(schema::kBitmap));
    return own ? own : InstanceBehind(instance.GetPropertyInfo(schema::kClassBitmap));
}

bool PostContentOf(const FetchRequest& request) {
    const SmartRef<DataInstance> instance = ContentHolderOf(request.Object);
    switch (instance ? instance->GetMultimediaType() : MMType::None) {
        case MMType::File:
        case MMType::Text:
        case MMType::OleObject:
            PostTextContentNode(*instance, request);
            return true;
        case MMType::Image:
            return PostPictureNode(instance, request);
        case MMType::Video:
        case MMType::Audio:
            return PostPictureNode(StandInPictureOf(*instance), request);
        default:
            return false;
    }
}

}  // namespace

int FetchSelectionContent(void* argument) {
    const FetchJobScope request(argument);
    if (!PostContentOf(*request)) {
        PostContentNode(*request, NodeAction::ShowValueEditor, RetainAsItemData(request->Object));
    }
    return 1;
}
