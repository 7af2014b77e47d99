// A set of objects: the page itself (the current group) or the members of a group object.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win/Handles.h"

class KFGraphical;
class KFObject;
class KFScrnmgr;

// Called with the rectangle just painted, after its pixels have reached the window.
using PaintHook = void (*)(const RECT* painted);

class KFGroup {
public:
    // A free-standing group, such as a load needs. Destroying a group deletes none of its members.
    KFGroup(std::string name, const RECT& bounds, const std::string& paletteFile);
    // The current group of a screen manager.
    explicit KFGroup(KFScrnmgr& screen);
    // The members of a group object.
    explicit KFGroup(KFObject& groupObject);
    KFGroup(const KFGroup&) = delete;
    KFGroup& operator=(const KFGroup&) = delete;
    ~KFGroup();

    const std::string& Name() const;
    // Null unless this is the group of a group object.
    KFObject* GroupObject() const { return m_groupObject; }

    // The two lists, in the order of joining. Copy one before a loop that adds or removes members.
    const std::vector<KFGraphical*>& GraphicalObjects() const { return m_graphical; }
    const std::vector<KFObject*>& OtherObjects() const { return m_others; }
    // A copy of both lists, the graphical objects first.
    std::vector<KFObject*> Members() const;
    // The members, their members and so on, each once.
    std::vector<KFObject*> Descendants() const;

    // An object may be in several groups. Adding a member again or removing a stranger does nothing, and a
    // group object is refused by a group that lies inside it.
    void AddObjectToGroup(KFObject* object);
    void RemoveObjectFromGroup(KFObject* object);
    bool IsObjectInGroup(const KFObject* object, bool graphical) const;

    // Takes all members out. With `destroy`, on the current group, the page is gone: its objects and every
    // released one leave the object list, and all unlisted objects are freed. Hook and colours stay.
    void Empty(bool destroy);

    // Paints the stage at once.
    void Draw();
    // Only that part of it.
    void Draw(const RECT& area);
    void SetPaintHook(PaintHook hook) { m_paintHook = hook; }
    PaintHook GetPaintHook() const { return m_paintHook; }

    // False resets the objects for a run; true raises the start message, in run mode only.
    void Kickstart(bool start);

    // A missing or malformed palette file gives the default colours.
    void SetColorTableFromFile(const std::string& paletteFile);
    void SetDefColorTable();
    // Null until a colour table was set.
    HPALETTE Palette() const { return m_palette.Get(); }

private:
    bool LiesInside(KFObject& object) const;
    void DetachMembers();

    std::string m_name;
    KFScrnmgr* m_screen = nullptr;
    KFObject* m_groupObject = nullptr;
    std::vector<KFGraphical*> m_graphical;
    std::vector<KFObject*> m_others;
    PaintHook m_paintHook = nullptr;
    win::UniquePalette m_palette;
};
