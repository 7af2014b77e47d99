// The data of a tree or list item: a marker code up to 10, or a database object of which the item owns one reference.
#pragma once

#include <windows.h>

#include "editor/foundation/Texts.h"
#include "platform/database/hliptrs.h"

class CObject;

using ItemData = DWORD_PTR;

// The data of items that stand for no database object.
namespace FolderCode {
enum : ItemData {
    None = 0,
    ClassProperties = 1,
    DefaultDisplay = 2,  // a class's default display properties
    Display = 3,         // an instance's display properties
    WidgetGroup = 4,     // the widget properties group, and each section in it
    MethodGroup = 5,
    WidgetProperty = 6,
    LinkedGroup = 7,
    LinkedObject = 8,
    LocalWidget = 9,
    Last = 10,
};
}  // namespace FolderCode

// Stands for the local widgets wherever a class family is expected. Handles carry it like any marker.
inline ODBBaseClass* const LocalWidgetsMarker = reinterpret_cast<ODBBaseClass*>(FolderCode::LocalWidget);

// Whether the item owns a reference. The data of a "!" placeholder never is an object, whatever its value.
inline bool IsObjectItem(ItemData data, const char* text = nullptr) {
    return data > FolderCode::Last && !(text && LazyPlaceholderText == text);
}

// A handle with a reference of its own. Markers and dead addresses give a handle that is not live.
inline ODBBaseClassPtr ObjectOf(ItemData data) {
    return reinterpret_cast<ODBBaseClass*>(data);
}

// The handle's value, for comparing and searching. No reference comes with it.
inline ItemData AsItemData(const ODBBaseClassPtr& object) {
    return reinterpret_cast<ItemData>(object.Get());
}

// The handle's value with one reference, for an item or a refresh node to own.
[[nodiscard]] inline ItemData RetainAsItemData(ODBBaseClassPtr object) {
    return reinterpret_cast<ItemData>(object.Detach());
}

// Takes over the reference that RetainAsItemData gave. Dropping the result releases it.
inline ODBBaseClassPtr AdoptItemData(ItemData data) {
    return ODBBaseClassPtr::Adopt(reinterpret_cast<ODBBaseClass*>(data));
}

// A view update carries a database object, or LocalWidgetsMarker, where the class library expects a CObject.
inline CObject* AsUpdateObject(const ODBBaseClassPtr& object) {
    return reinterpret_cast<CObject*>(object.Get());
}
inline ODBBaseClassPtr ObjectOfUpdate(CObject* object) {
    return reinterpret_cast<ODBBaseClass*>(object);
}
