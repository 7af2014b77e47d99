// The kinds of drag source and drop target, which together select a drop rule.
#pragma once

#include "editor/foundation/ItemData.h"

enum class DropKind : int {
    None = -1,
    Class = 0,  // or a class family
    Instance = 1,
    Query = 2,
    Method = 3,
    Reserved = 4,  // ObjectKind::Reserved
    Property = 5,
    Value = 6,
    SuperclassPane = 7,  // only a target
    Bitmap = 8,          // these three are only sources
    Text = 9,
    Files = 10,
};

// Whether a source of that kind is a database item, which a payload describes.
constexpr bool HasPayload(DropKind source) {
    return source > DropKind::None && source < DropKind::Bitmap;
}

constexpr DropKind DropKindOfObject(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Family:
        case ObjectKind::Class:
            return DropKind::Class;
        case ObjectKind::DataInstance:
            return DropKind::Instance;
        case ObjectKind::Query:
            return DropKind::Query;
        case ObjectKind::Reserved:
            return DropKind::Reserved;
        case ObjectKind::Method:
            return DropKind::Method;
        case ObjectKind::Property:
            return DropKind::Property;
        case ObjectKind::Value:
            return DropKind::Value;
        default:
            return DropKind::None;
    }
}

constexpr DropKind DropKindOfFolder(ItemData folderCode) {
    switch (folderCode) {
        case FolderCode::ClassProperties:
        case FolderCode::Display:
        case FolderCode::WidgetGroup:
        case FolderCode::WidgetProperty:
            return DropKind::Value;
        case FolderCode::DefaultDisplay:
            return DropKind::Property;
        case FolderCode::MethodGroup:
            return DropKind::Method;
        default:
            return DropKind::None;
    }
}
