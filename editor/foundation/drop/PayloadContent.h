// What a "Quillon Object" payload says, as a value. It has references of its own, so it stays good when the payload is
// released, as may happen while a question is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/foundation/ItemData.h"
#include "editor/foundation/ViewModes.h"
#include "platform/playercore/DragPayload.h"

class COleDataObject;
class COleDataSource;
class CWnd;

struct PayloadItem {
    HTREEITEM sourceItem = nullptr;
    int listIndex = -1;
    unsigned queryId = 0;
    DbType valueType = DbType::None;
    bool isCollection = false;
    ItemData folderCode = FolderCode::None;
    ODBBaseClassPtr draggedObject{};
    // What a drop works on: the dragged object, or the instance or the collection that a property refers to.
    ODBBaseClassPtr targetObject{};

    bool IsFolder() const { return folderCode != FolderCode::None; }
    // Whether it stands for the items below it; widget properties, linked objects and local widgets do not.
    bool IsGroup() const;
};

struct PayloadContent {
    // Both may have gone since a copy: ask CWnd::IsLive first.
    CWnd* sourceWindow = nullptr;
    CView* companionView = nullptr;
    DWORD sceneObjectId = 0;
    FetchMode fetchMode{};
    TreeMode treeMode = TreeMode::None;
    std::string familyName{};
    std::string className{};
    bool rightButton = false;
    ObjectKind objectKind = ObjectKind::Other;
    std::vector<PayloadItem> items{};  // at least one
};

// Offers the content in that format. The result stays live, and keeps its objects alive, until ReleasePayload.
std::optional<DragPayload> PublishPayload(const PayloadContent& content, COleDataSource& source, CLIPFORMAT format);

// Both give nothing unless the data has a live payload of this process in that format.
std::optional<DragPayload> FindLivePayload(const COleDataObject& data, CLIPFORMAT format);
std::optional<PayloadContent> GetPrivateData(const COleDataObject& data, CLIPFORMAT format);
