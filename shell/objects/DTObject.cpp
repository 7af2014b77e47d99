/*
 * Keeps a shell record in the user slot of engine objects and passes the engine's notifications on
 * to the palettes, the selection and the undo stack. ObjectNotificationHook makes the record when
 * an object is added and frees it when the object is removed. In between, the property hook that
 * the record registers reports changes and finds its way back through the same slot.
 */
#include "shell/objects/DTObject.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "shell/app/DTApp.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/stage/Selection.h"
#include "shell/stage/StageDrag.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

constexpr PropertyId kEveryProperty = 0;

void OnObjectAdded(KFObject& object) {
    // An object that already has a record stops here, so the palettes are not told of it twice.
    if (!AttachRecord(object)) return;
    CDTApp& app = App();
    app.m_pObjectList->OnObjectAdded(RecordOf(&object));
    app.m_pPriorities->OnObjectAdded(RecordOf(&object));
    app.m_bDirty = true;
}

// The engine also removes objects by itself, as when a running page changes the scene.
void OnObjectRemoved(KFObject& object) {
    // Must be read before the next line, after which the object no longer counts as selected.
    const bool wasSelected = IsSelected(&object);
    ForgetSelectedObject(&object);
    App().m_uStack->RemoveObject(&object);
    CancelStageGesture();
    if (wasSelected) NotifySelectionChanged();
    if (CDTObject* record = RecordOf(&object)) {
        // The palettes get the record while it still exists; it is freed last.
        for (CPaletteWnd* palette : App().PagePalettes()) palette->OnObjectRemoved(record);
    }
    FreeRecord(object);
}

}  // namespace

CDTObject::CDTObject(KFObject& object) : m_object(&object) {
    // The slot is filled only after this constructor returns, so a change reported before then
    // finds no record and is ignored.
    object.Screen().AddPropertyNotificationHook(&object, kEveryProperty, property_event::kAll, PropertyHook);
}

CDTObject::~CDTObject() = default;

bool CDTObject::SetHidden(bool hide, bool redraw) {
    KFGraphical* graphical = m_object->AsGraphical();
    if (!graphical) return false;
    graphical->SetVisible(!hide);
    m_hidden = hide;
    if (redraw) RedrawStage();
    App().m_bDirty = true;
    for (CPaletteWnd* palette : App().PagePalettes()) palette->OnObjectHidden(this, hide);
    return true;
}

bool CDTObject::SetLocked(bool lock) {
    if (!m_object->IsGraphical()) return false;
    m_locked = lock;
    App().m_bDirty = true;
    // The palettes take the opposite sense: locking arrives as unlocked=false.
    for (CPaletteWnd* palette : App().PagePalettes()) palette->OnObjectLocked(this, /*unlocked=*/!lock);
    return true;
}

int CDTObject::PropertyHook(KFObject* object, DWORD property, void* value, int changeType) {
    CDTObject* record = RecordOf(object);
    if (!record) return 0;
    for (CPaletteWnd* palette : App().PagePalettes()) palette->OnPropertyChanged(record, property, value, changeType);
    // Runs after the palettes, and its answer does not affect the result.
    if (const ValueChangedCallback callback = App().m_valueChangedCallback)
        callback(object, property, value, changeType);
    return 0;
}

CDTObject* RecordOf(const KFObject* object) {
    return object ? static_cast<CDTObject*>(object->UserData()) : nullptr;
}

bool AttachRecord(KFObject& object) {
    if (RecordOf(&object)) return false;
    object.SetUserData(new CDTObject(object));
    return true;
}

void FreeRecord(KFObject& object) {
    // The slot is cleared first and the record deleted at the end of the function. Without a
    // record, nothing is deleted.
    const std::unique_ptr<CDTObject> record(RecordOf(&object));
    object.SetUserData(nullptr);
}

void ObjectNotificationHook(KFObject* object, int type) {
    if (type == object_event::kAdded) OnObjectAdded(*object);
    if (type == object_event::kRemoved) OnObjectRemoved(*object);
}

int BehaviorNotificationHook(KFObject* /*object*/, int type) {
    if (type != behavior_event::kAdded && type != behavior_event::kRemoved && type != behavior_event::kChanged)
        return 0;
    App().m_bDirty = true;
    return 1;
}

KFObject* FindObjectById(DWORD id) {
    const KFScrnmgr* screen = Screen();
    if (!screen) return nullptr;
    // Tested before the lookup, which would take this reserved value for an ordinary id.
    if (id == kSelectedItemsId) return static_cast<KFObject*>(App().m_selection.first());
    return screen->ObjectList().GetObjectA(id);
}

}  // namespace shell
