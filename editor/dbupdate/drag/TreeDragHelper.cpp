/*
 * Describes the selected tree item as a payload and offers it for a drag or the clipboard, along
 * with text and pictures. BuildPayloadItem separates folders from objects, and DescribeObject
 * fills in names, kind and type, with properties going on to DescribeProperty and DescribeValue.
 * An item that cannot be described makes CachePayloadData fail, and BeginDrag's callback then
 * reports failure before any other format is cached.
 */
#include "editor/dbupdate/TreeDragHelper.h"

#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/foundation/shared/Graphics.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/TreeClasses.h"
#include "platform/database/Database.h"

namespace {

template <class Object>
void TakeNames(PayloadContent& content, Object& object) {
    content.familyName = CString(object.GetFamilyName()).Str();
    content.className = CString(object.GetClassName()).Str();
}

// A reference is offered as what it refers to, and any other property as a value.
bool DescribeValue(PayloadContent& content, PayloadItem& item, const SmartRef<PropertyInfo>& property) {
    const auto owner = property->GetDataInstance_of_owner();
    // An object without an OID is not stored yet. Its property is still offered if the type
    // matches the database.
    if (owner && !PropertyTypeMatchesDatabase(property) && !owner->GetOID()) return false;

    const auto value = property->GetValue();
    if (!value || !property->IsType(DbType::Object)) {
        content.objectKind = ObjectKind::Value;
        return true;
    }
    content.objectKind = ObjectKind::DataInstance;
    // The names set by DescribeProperty are replaced here by those of the referred object. A
    // collection gives the class of its members, or an empty name if there is none.
    if (item.isCollection) {
        item.targetObject = value->GetValueCollection();
        const auto members = property->GetClassData();
        content.className = members ? members->GetName() : "";
    } else {
        const auto instance = value->GetDataInstance();
        item.targetObject = instance;
        if (instance) TakeNames(content, *instance);
    }
    // A NIL reference leaves no live target and is refused here.
    return item.targetObject.IsLive();
}

bool DescribeProperty(PayloadContent& content, PayloadItem& item, BaseTree& tree) {
    const auto property = item.draggedObject.As<PropertyInfo>();
    item.isCollection = property->IsCollection();
    item.valueType = property->GetType();
    content.familyName = CString(property->GetFamilyName()).Str();
    content.className = CString(GetDropTargetClass(&tree, item.sourceItem, property)).Str();
    // On class level the property itself is dragged as a definition, so the kind stays Property
    // and no value is read.
    return IsClassLevel(tree.GetOwnerMode()) || DescribeValue(content, item, property);
}

// False for what cannot be dropped anywhere: an object that is gone or not stored yet, or a NIL reference.
bool DescribeObject(PayloadContent& content, PayloadItem& item, BaseTree& tree) {
    const ODBBaseClassPtr object = tree.GetItemObject(item.sourceItem);
    // Both start out the same. DescribeValue may redirect targetObject to what a reference points
    // at, while draggedObject keeps the item that was picked up, which the drop rules rely on.
    item.draggedObject = item.targetObject = object;
    content.objectKind = object.Kind();
    if (object.Kind() == ObjectKind::Property) return DescribeProperty(content, item, tree);

    if (object.Kind() == ObjectKind::Family) {
        content.familyName = object->GetName();
    } else if (const auto cls = object.As<ClassData>()) {
        content.familyName = cls->GetFamilyName();
        content.className = cls->GetName();
    } else if (const auto instance = object.As<DataInstance>()) {
        if (!instance->GetOID()) return false;
        TakeNames(content, *instance);
    } else if (const auto method = object.As<MethodInfo>()) {
        TakeNames(content, *method);
    } else if (const auto value = object.As<Value>()) {
        item.valueType = value->GetType();
    }
    return object.IsLive();
}

bool BuildPayloadItem(PayloadContent& content, BaseTree& tree) {
    // The reference points into the vector, so nothing may be added to items while it is in use.
    PayloadItem& item = content.items.emplace_back();
    item.sourceItem = tree.GetSelectedItem();
    const ItemData data = tree.GetSelectedItemData();
    // Item data up to FolderCode::Last is a folder code, and anything above it means an object.
    // The order matters, as a code must not be looked up as an object.
    if (data > FolderCode::Last) return DescribeObject(content, item, tree);
    item.folderCode = data;
    return item.IsFolder();
}

}  // namespace

void CTreeDragHelper::BeginDrag(BaseTree& tree, CLIPFORMAT format, HBITMAP bitmap, HGLOBAL dib, HPALETTE palette) {
    const HTREEITEM item = tree.GetSelectedItem();
    const int image = item ? GetImageOfItem(tree.GetTreeCtrl(), item) : ItemImage::Callback;
    // A negative index means no selection or no image of its own, and then no drag starts.
    if (image < 0) return;

    const auto fill = [&](COleDataSource& source) {
        // Unlike in a list, the payload is required: without it the callback fails and nothing is
        // offered. The block counts as held already, so the scope inside must not take it again.
        if (!CachePayloadData(source, tree, format, /*callerHoldsBlock=*/true, /*noBusyIndicator=*/false)) return false;
        CacheTextData(source, tree);
        CacheBitmapData(source, tree, bitmap);
        // The data source takes ownership of what it caches, so it gets copies and the caller
        // keeps its own handles. Release hands each copy over, which prevents it from being freed
        // twice.
        if (win::UniqueGlobal copy = CopyGlobalMemory(dib)) source.CacheGlobalData(CF_DIB, copy.Release());
        if (win::UniquePalette copy = CopyPalette(palette)) CacheGdiObject(source, CF_PALETTE, copy.Release());
        return true;
    };
    const auto isOnDraggedItem = [&](POINT point) {
        UINT where = 0;
        // Just the label of the dragged item counts, not its icon or the space beside it.
        return tree.GetTreeCtrl().HitTest(point, &where) == item && (where & TVHT_ONITEMLABEL);
    };
    // No bitmap is passed for the cursor, which shows the item's image instead. The bitmap still
    // travels as data through the callback.
    RunDrag({tree.m_hWnd, fill, isOnDraggedItem, image, /*bitmap=*/nullptr});
}

bool CTreeDragHelper::CacheTextData(COleDataSource& source, BaseTree& tree) {
    const HTREEITEM item = tree.GetSelectedItem();
    return item && CacheText(source, tree.GetTreeCtrl().GetItemText(item).Str());
}

bool CTreeDragHelper::CachePayloadData(COleDataSource& source, BaseTree& tree, CLIPFORMAT format, bool callerHoldsBlock,
                                       bool noBusyIndicator) {
    const DbUpdateScope update(callerHoldsBlock, noBusyIndicator);
    PayloadContent content = DescribeSource(tree, tree);
    if (!update || !BuildPayloadItem(content, tree)) return false;
    // BuildPayloadItem has added an item whenever it succeeds, so front() is valid here.
    const int waitImage = GetObjectImageIndex(content.items.front().draggedObject, /*asValue=*/true);
    return CachePayload(source, format, content, waitImage);
}

bool CTreeDragHelper::CacheBitmapData(COleDataSource& source, BaseTree& tree, HBITMAP bitmap) {
    const HTREEITEM item = tree.GetSelectedItem();
    return item && CacheBitmap(source, bitmap, GetImageOfItem(tree.GetTreeCtrl(), item));
}
