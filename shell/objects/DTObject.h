// The shell's record of an engine object, and the engine hooks that keep records and the dirty flag current.
#pragma once

#include <windows.h>

class KFObject;

namespace shell {

// Hangs in the user slot of its object, from when the object joins the page until it leaves.
class CDTObject {
public:
    explicit CDTObject(KFObject& object);
    virtual ~CDTObject();
    CDTObject(const CDTObject&) = delete;
    CDTObject& operator=(const CDTObject&) = delete;

    // Both do nothing, and answer false, for an object that is not graphical.
    virtual bool SetHidden(bool hide, bool redraw);
    virtual bool SetLocked(bool lock);

    KFObject* Object() const { return m_object; }
    bool IsHidden() const { return m_hidden; }
    bool IsLocked() const { return m_locked; }

private:
    static int PropertyHook(KFObject* object, DWORD property, void* value, int changeType);

    KFObject* m_object;
    bool m_hidden = false;
    bool m_locked = false;
};

// Null for no object and for an object that is not on the page.
CDTObject* RecordOf(const KFObject* object);

// Gives the object a record when it has none; true when one was made.
bool AttachRecord(KFObject& object);
void FreeRecord(KFObject& object);

void ObjectNotificationHook(KFObject* object, int type);
int BehaviorNotificationHook(KFObject* object, int type);

// Stands for "every selected object" where an object id is expected.
constexpr DWORD kSelectedItemsId = static_cast<DWORD>(-2);

// kSelectedItemsId finds the first selected object.
KFObject* FindObjectById(DWORD id);

}  // namespace shell
