/*
 * Carries changes on the stage over to the open inspectors. A new selection goes to the windows
 * whose thumbtack is pressed, and a changed value to those whose own selection contains the
 * object. When an object goes away, RemovePropInspOfObj makes the windows that show it forget it,
 * and then refills or closes those that do not follow the stage.
 */
#include "editor/inspector/FollowStage.h"

#include <memory>
#include <optional>
#include <vector>

#include "editor/foundation/app/EditorState.h"
#include "editor/inspector/InspectorFrame.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// Over a copy of the list, since a visit may close or activate windows.
template <class Visit>
void ForEachInspector(Visit visit) {
    for (CVAROFrame* frame : CList<CVAROFrame*>(FramesNewestFirst)) {
        // An earlier visit may have destroyed a frame that is still in the copy, so IsLive has to
        // check the pointer before dynamic_cast reads through it.
        if (auto* inspector = CWnd::IsLive(frame) ? dynamic_cast<VAROObjW*>(frame) : nullptr) visit(*inspector);
    }
}

// With a 0 at the end.
std::vector<DWORD> StageSelection() {
    const CScene* scene = GetQuildoc()->GetActiveScene();
    // Without a scene the list still has its end mark, so callers can pass data() on without a
    // test.
    return scene ? scene->GetSelectedIds() : std::vector<DWORD>{0};
}

struct ValueTexts {
    std::string path;
    std::string value;
    int image = 0;
};

// False without a scene, without a common value, or when UpdateValue cannot read it. The property
// is deleted on return, so the texts have to be filled before that.
bool ReadCommonValue(DWORD propertyId, ValueTexts& texts) {
    const CScene* scene = GetQuildoc()->GetActiveScene();
    const std::unique_ptr<KFProperty> common(scene ? scene->RetrieveCommonPropertyValueOfSelected(propertyId)
                                                   : nullptr);
    return common && UpdateValue(common.get(), &texts.path, &texts.value, &texts.image);
}

}  // namespace

void RegisterSceneCallbacks() {
    GetQuildoc()->RegisterSelectionChangedCallback(SceneSelectionChangedCallback);
    GetQuildoc()->RegisterValueChangedCallback(SceneValueChangedCallback);
}

void SceneSelectionChangedCallback() {
    const ModuleStateGuard moduleState;
    OnSceneSelectionForAll(StageSelection().data());
}

void OnSceneSelectionForAll(const DWORD* ids) {
    ForEachInspector([&](VAROObjW& inspector) {
        if (inspector.m_thumbtack) inspector.ShowSceneSelection(ids);
    });
}

void SceneValueChangedCallback(KFObject* object, DWORD propertyId, void* value, int type) {
    const ModuleStateGuard moduleState;
    // Shared by all visits: once the value cannot be read for one window, the remaining ones are
    // passed over.
    bool readable = true;
    ForEachInspector([&](VAROObjW& inspector) {
        BasePropTree* tree = inspector.GetMainTree();
        if (!readable || !tree || !inspector.m_selection.Contains(GetID(object))) return;
        ValueTexts texts;
        // With several objects selected, the value passed in belongs to just one of them, so the
        // common value is read from the scene instead.
        readable = inspector.m_selection.IsMultiple()
                       ? ReadCommonValue(propertyId, texts)
                       : UpdateValue(object, propertyId, value, type, &texts.path, &texts.value, &texts.image);
        if (!readable) return;
        if (type == WidgetPropertyChange::ValueSet) {
            tree->SetWidgetPropertyText(texts.path, texts.value);
        } else {
            tree->UpdateWidgetProperty(texts.path, texts.value, type, texts.image);
        }
    });
}

void RemovePropInspOfObj(DWORD sceneObjectId) {
    const ModuleStateGuard moduleState;
    ForEachInspector([&](VAROObjW& inspector) {
        if (!inspector.m_selection.Contains(sceneObjectId)) return;
        // Asked before the object is forgotten. With two objects shown, the one left over might no
        // longer count as multiple, and the window would be closed instead of refilled.
        const bool showsOthers = inspector.m_selection.IsMultiple();
        inspector.ForgetSceneObject(sceneObjectId);
        // A window that follows the stage hears of the new selection anyway.
        if (inspector.m_thumbtack) return;
        if (showsOthers) {
            std::vector<DWORD> ids = StageSelection();
            // The stage may still list the object that is going away. Erasing its id leaves the
            // others in order, with the 0 last.
            std::erase(ids, sceneObjectId);
            inspector.ShowSceneSelection(ids.data());
        } else {
            // SendMessage returns only after the close has been handled, so the window may be gone
            // before the walk goes on.
            inspector.SendMessage(WM_CLOSE);
        }
    });
}
