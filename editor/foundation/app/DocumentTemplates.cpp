// The document, frame and view classes of the Class Browser and the three kinds of inspector.
#include <stdexcept>

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/views/BasePropTree.h"
#include "editor/inspector/InspectorDoc.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "platform/classlib/core/ModuleState.h"

namespace {

// The three inspectors share one document class and one frame class, and differ in the view class
// and the resource id.
CMultiDocTemplate* NewInspectorTemplate(UINT resourceId, const CRuntimeClass* viewClass) {
    return new CMultiDocTemplate(resourceId, RUNTIME_CLASS(VAROObjD), RUNTIME_CLASS(VAROObjW), viewClass);
}

CMultiDocTemplate* NewTemplate(UINT resourceId) {
    switch (resourceId) {
        case IDR_CLASS_BROWSER:
            return new CMultiDocTemplate(resourceId, RUNTIME_CLASS(VAROClsD), RUNTIME_CLASS(VAROClsW),
                                         RUNTIME_CLASS(CClsTree));
        case IDR_OBJECT_INSPECTOR:
            return NewInspectorTemplate(resourceId, RUNTIME_CLASS(CDiPropTree));
        case IDR_CLASS_INSPECTOR:
            return NewInspectorTemplate(resourceId, RUNTIME_CLASS(CClsPropTree));
        case IDR_SCENE_ITEM_INSPECTOR:
            return NewInspectorTemplate(resourceId, RUNTIME_CLASS(BasePropTree));
        default:
            // Throwing instead of returning null is what lets GetTemplate dereference its result
            // unchecked.
            throw std::invalid_argument("There is no document template with that id.");
    }
}

}  // namespace

CMultiDocTemplate& CEditorApp::GetTemplate(UINT resourceId) {
    // A new id gets a null entry here, and the reference lets the template be stored straight into
    // it. If NewTemplate throws, the null entry stays behind, and the next call with that id
    // simply tries again.
    CMultiDocTemplate*& docTemplate = m_templatesById[resourceId];
    if (!docTemplate) {
        // In force only while a template is created and registered; one that exists already is
        // returned without it.
        ModuleStateGuard moduleState;
        docTemplate = NewTemplate(resourceId);
        // The map keeps a plain pointer for lookup, and clearing it deletes no template.
        AddDocTemplate(docTemplate);
    }
    return *docTemplate;
}
