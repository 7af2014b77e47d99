// What a window shows, which role a tree or list plays in it, and what it fetches.
#pragma once

#include <windows.h>

// What a Class Browser or inspector window shows.
enum class WindowMode : INT_PTR {
    ClassBrowser = 0,
    Class = 1,
    Instance = 2,
    PendingClass = 3,  // as the two above, for an object that is still to be committed
    PendingInstance = 4,
    SceneClass = 5,  // scene items, shown through their class
    SceneInstance = 6,
};

// An inspector that shows property definitions, not values.
constexpr bool IsClassLevel(WindowMode mode) {
    return mode == WindowMode::Class || mode == WindowMode::PendingClass || mode == WindowMode::SceneClass;
}
constexpr bool IsInstanceLevel(WindowMode mode) {
    return mode == WindowMode::Instance || mode == WindowMode::PendingInstance || mode == WindowMode::SceneInstance;
}
// A class-level inspector that was opened on the class itself, where its definition can be edited.
constexpr bool IsClassInspector(WindowMode mode) {
    return mode == WindowMode::Class || mode == WindowMode::PendingClass;
}
constexpr bool ShowsSceneItems(WindowMode mode) {
    return mode == WindowMode::SceneClass || mode == WindowMode::SceneInstance;
}

// The role of a tree or list in its window. Drag payloads carry it.
enum class TreeMode : int {
    None = 0,
    Classes = 1,
    MainProperties = 2,       // an inspector's left tree
    CompanionProperties = 3,  // an inspector's right tree
    Superclasses = 4,
    Methods = 5,
    ObjectList = 6,
    QueryList = 7,
    Applications = 9,
};

// What a fetch job is to read.
enum class FetchMode : int {
    FlatClasses = 0,
    ClassHierarchy = 1,
    OwnProperties = 2,
    AllProperties = 3,  // "All" includes what is inherited; for instances, those of subclasses
    OwnMethods = 4,
    AllInstances = 6,
    AllMethods = 8,
    Superclasses = 9,
    Again = 11,  // the view's own object and mode, whatever was passed
    OwnInstances = 13,
    Applications = 14,  // a tree in this mode refuses pastes
};

// The hint of a view update. Its high word names the tree that is to refill itself with the update's object; the
// other trees empty themselves. The low word is a fetch mode, or for a list the list mode that is to refill.
constexpr LPARAM MakeUpdateHint(TreeMode tree, FetchMode mode) {
    return static_cast<LPARAM>(tree) << 16 | static_cast<LPARAM>(mode);
}
constexpr TreeMode TreeModeOfHint(LPARAM hint) {
    return static_cast<TreeMode>(hint >> 16 & 0xFFFF);
}

constexpr LPARAM kHintFamilyChanged = MakeUpdateHint(TreeMode::Classes, FetchMode::FlatClasses);
constexpr LPARAM kHintRefreshClasses = MakeUpdateHint(TreeMode::Classes, FetchMode::ClassHierarchy);
constexpr LPARAM kHintRefreshProperties = MakeUpdateHint(TreeMode::MainProperties, FetchMode::OwnProperties);
// Sent to an inspector's right pane with the property whose value was edited in the tree.
constexpr LPARAM kHintValueEdited = 3;
