// Questions about the objects of the page, and changes of their geometry.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/engine/Engine.h"

namespace shell {

// These are copies, so the caller may change the page while it walks them.
std::vector<KFObject*> AllObjects();
std::vector<KFObject*> AuthoredObjects();  // Without the engine's internal objects.

bool IsInternal(const KFObject& object);
bool IsBackground(const KFObject& object);
bool IsLocked(const KFObject& object);

// Null for no object and for one that is not graphical.
KFGraphical* AsGraphical(KFObject* object);

// Sets both extents as given, also on an object that keeps its aspect ratio.
void SetObjectSize(KFObject& object, int width, int height);
void MoveObjectTo(KFObject& object, int x, int y);

struct ObjectPlacement {
    KFGraphical* object;
    RECT bounds;
};

// Gives each object its bounds without painting, and answers the area that needs it.
RECT PlaceObjects(std::vector<ObjectPlacement> placements);

// Repaints the object's part of the stage, selection marks included. Does nothing for one that is not graphical.
void RedrawObject(KFObject* object);

}  // namespace shell
