#include "editor/foundation/drop/PayloadContent.h"

#include <algorithm>
#include <span>

#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/win/Handles.h"

namespace {

DragPayloadItem RecordOf(PayloadItem item) {
    return {.sourceItem = item.sourceItem,
            .listIndex = item.listIndex,
            .listItemData = static_cast<LPARAM>(item.queryId),
            .valueType = static_cast<int>(item.valueType),
            .isCollection = item.isCollection,
            .isFolder = item.IsFolder(),
            .folderFlag = item.IsGroup(),
            .folderCode = static_cast<int>(item.folderCode),
            .draggedObject = item.draggedObject.Detach(),
            .targetObject = item.targetObject.Detach(),
            .reserved = {}};
}

PayloadItem ItemOf(const DragPayloadItem& record) {
    return {.sourceItem = record.sourceItem,
            .listIndex = record.listIndex,
            .queryId = static_cast<unsigned>(record.listItemData),
            .valueType = static_cast<DbType>(record.valueType),
            .isCollection = record.isCollection != FALSE,
            .folderCode = static_cast<ItemData>(record.folderCode),
            .draggedObject = record.draggedObject,
            .targetObject = record.targetObject};
}

// `room` is zeroed memory. An empty name has no address.
const char* StoreName(const std::string& name, char* room) {
    std::ranges::copy(name, room);
    return name.empty() ? nullptr : room;
}

}  // namespace

bool PayloadItem::IsGroup() const {
    return IsFolder() && folderCode != FolderCode::WidgetProperty && folderCode != FolderCode::LinkedObject &&
           folderCode != FolderCode::LocalWidget;
}

std::optional<DragPayload> PublishPayload(const PayloadContent& content, COleDataSource& source, CLIPFORMAT format) {
    if (format == 0 || content.items.empty()) return std::nullopt;

    // The names follow the items in their block, since they may be those of a class that no item keeps alive.
    const size_t count = content.items.size();
    const size_t familyRoom = content.familyName.size() + 1;
    const size_t size = count * sizeof(DragPayloadItem) + familyRoom + content.className.size() + 1;
    auto* items = static_cast<DragPayloadItem*>(::GlobalLock(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)));
    if (!items) return std::nullopt;
    char* names = reinterpret_cast<char*>(std::ranges::transform(content.items, items, RecordOf).out);

    const DragPayload payload{.sourceWindow = content.sourceWindow,
                              .companionView = content.companionView,
                              .sceneObjectId = content.sceneObjectId,
                              .itemCount = static_cast<int>(count),
                              .items = items,
                              .fetchMode = static_cast<int>(content.fetchMode),
                              .treeMode = static_cast<int>(content.treeMode),
                              .familyName = StoreName(content.familyName, names),
                              .className = StoreName(content.className, names + familyRoom),
                              .rightButton = content.rightButton,
                              .objectKind = static_cast<int>(content.objectKind)};
    win::UniqueGlobal block = win::CopyToGlobal(&payload, sizeof payload);
    if (!block) {
        ReleasePayload(payload);
        return std::nullopt;
    }
    RegisterLivePayload(payload);
    source.CacheGlobalData(format, block.Release());
    return payload;
}

std::optional<DragPayload> FindLivePayload(const COleDataObject& data, CLIPFORMAT format) {
    if (format == 0 || !data.IsDataAvailable(format)) return std::nullopt;
    const win::UniqueGlobal block(data.GetGlobalData(format));
    DragPayload payload{};
    return ReadLivePayload(block.Get(), &payload) ? std::optional(payload) : std::nullopt;
}

std::optional<PayloadContent> GetPrivateData(const COleDataObject& data, CLIPFORMAT format) {
    const std::optional<DragPayload> payload = FindLivePayload(data, format);
    if (!payload || payload->itemCount < 1) return std::nullopt;

    PayloadContent content{.sourceWindow = static_cast<CWnd*>(payload->sourceWindow),
                           .companionView = payload->companionView,
                           .sceneObjectId = payload->sceneObjectId,
                           .fetchMode = static_cast<FetchMode>(payload->fetchMode),
                           .treeMode = static_cast<TreeMode>(payload->treeMode),
                           .familyName = payload->familyName ? payload->familyName : "",
                           .className = payload->className ? payload->className : "",
                           .rightButton = payload->rightButton != FALSE,
                           .objectKind = static_cast<ObjectKind>(payload->objectKind)};
    for (const DragPayloadItem& item : std::span(payload->items, payload->itemCount)) {
        content.items.push_back(ItemOf(item));
    }
    return content;
}
