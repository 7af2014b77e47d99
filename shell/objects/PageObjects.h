// Questions about the objects of the page, and their geometry.
#pragma once

#include <windows.h>

#include <vector>

class KFGraphical;
class KFGroup;
class KFObject;

namespace shell {

// These are copies, so the caller may change the page while it walks them.
std::vector<KFObject*> AllObjects();
std::vector<KFObject*> AuthoredObjects();                // Without the engine's internal objects.
std::vector<KFObject*> MembersOf(const KFGroup& group);  // The graphical members, then the others.

bool IsInternal(const KFObject& object);
bool IsBackground(const KFObject& object);
bool IsLocked(const KFObject& object);

// The group that a group object stands for; null for any other object.
KFGroup* GroupOf(const KFObject& object);

// Null for no object and for one that is not graphical.
KFGraphical* AsGraphical(KFObject* object);

// The right and bottom edges are exclusive.
RECT BoundsOf(const KFGraphical& object);
void MoveObjectTo(KFGraphical& object, int x, int y);
void SetObjectSize(KFGraphical& object, int width, int height);

// Repaints the object's part of the stage, selection marks included. Does nothing for one that is not graphical.
void RedrawObject(KFObject* object);

// Repaints where the object was and where it is now.
void RedrawMovedObject(KFGraphical& object, const RECT& oldBounds);

}  // namespace shell
