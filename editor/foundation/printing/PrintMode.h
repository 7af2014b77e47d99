// What a tree prints. A tab of the Class Browser is known by its string id.
#pragma once

#include "editor/foundation/FoundationIds.h"

enum class PrintMode {
    WindowTree = 1,
    ApplicationTree = 2,
    ClassDefinition = 3,
    ObjectsTab = IDS_TAB_OBJECTS,
    QueriesTab = IDS_TAB_QUERIES,
    MethodsTab = IDS_TAB_METHODS,
    DetailsTab = IDS_TAB_DETAILS,
};

// The Objects and Queries tabs show lists; everything else that has items is a tree.
constexpr bool PrintsList(PrintMode mode) {
    return mode == PrintMode::ObjectsTab || mode == PrintMode::QueriesTab;
}
