// What a stage shows, in which order, and what lies under a point.
#pragma once

#include <windows.h>

#include <vector>

class KFGraphical;
class KFScrnmgr;

struct DisplayItem {
    KFGraphical* object;
    RECT shown;  // the object's bounds, less what a clipping group cuts off
    bool clipped;
    int layer;
};

// The visible objects that reach into the area, from the back to the front.
std::vector<DisplayItem> BuildDisplayList(KFScrnmgr& screen, const RECT& area);

// The topmost visible object at the point, or null. A group object gives way to everything but the background.
KFGraphical* HitTest(KFScrnmgr& screen, POINT point);
