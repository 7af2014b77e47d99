// The two menus whose commands stand for widgets: "Associate Widget", and the choices for a drop on the stage.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/foundation/FoundationIds.h"
#include "platform/database/hliptrs.h"
#include "platform/playercore/DefaultProperties.h"
#include "platform/playercore/Widgets.h"
#include "platform/win/Handles.h"

class CMenu;
class KFObject;

// Widget and cache settings belong to an application, so there has to be one; a blank project is none.
bool HasNamedProject();

// The class under which the settings of a property tree's properties are kept, from the object of its first item.
SmartRef<ClassData> ClassOfTreeRoot(const ODBBaseClassPtr& root);

using WidgetChoice = WidgetRecord;

// What the "Associate Widget" submenu that was built last is about.
struct WidgetAssociation {
    SmartRef<PropertyInfo> property;
    SmartRef<ClassData> rootClass;
    std::string multimediaType;         // "major/minor", when it had to be looked up
    std::vector<WidgetChoice> choices;  // entry i belongs to command ID_WIDGET_FIRST + i

    // Appends the submenu, unless no widget at all suits the property.
    void Offer(CMenu& popup, SmartRef<PropertyInfo> offeredProperty, SmartRef<ClassData> cls);
    // Stores that choice, if there is one, and forgets them all.
    void Choose(size_t index);
};

// A payload that was dropped on a scene object and waits for the author to pick its widget. Command
// ID_SCENE_DROP_FIRST + i picks choice i; the one after the last makes the value the scene's background.
struct SceneDrop {
    std::vector<WidgetChoice> choices;
    KFObject* object = nullptr;
    win::UniqueGlobal treeData;
    // For a multimedia object, which is filed under this class and not under the tree's.
    bool isMultimedia = false;
    std::string className;

    CDefaultProperty DescribeChoice(size_t index, const WidgetAssociation& context) const;
    void BindObject() const;
};

// Makes the image that the property refers to the background of the open scene.
void ChangeSceneBackground(const SmartRef<PropertyInfo>& property);
