// Loading a definition into the form, and writing it back.
#include "editor/classbrowser/definition/PropMeta.h"

#include "editor/classbrowser/definition/DefinitionFormIds.h"
#include "editor/classbrowser/properties/ClassPropertyJobs.h"
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/views/TreeItems.h"
#include "editor/inspector/InspectorFrame.h"
#include "platform/win/Handles.h"
#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"

namespace {

// A class, or a property whose values are objects.
bool ListsProperties(int image) {
    // Relies on the images from Picture to OleObject being numbered without a foreign one in
    // between.
    return image == ItemImage::Class || (image >= ItemImage::Picture && image <= ItemImage::OleObject);
}

}  // namespace

IMPLEMENT_DYNCREATE(CPropMeta, CFormView)

CPropMeta::CPropMeta() : CFormView(IDD_PROPERTY_DEFINITION) {}

// The steps build on each other: the owning class decides the build state, and the stored
// definition needs m_inherited for its refined flag. All three copies start out equal, so a
// freshly loaded form has no changes to commit. An object that is no property leaves m_property
// null and the fields at their defaults.
void CPropMeta::LoadProperty(const ODBBaseClassPtr& object) {
    const DBThreadHold hold;
    m_property = object.As<PropertyInfo>();
    m_owningClass = m_property ? GetOwningClass() : nullptr;
    m_inherited = IsInherited();
    m_buildStateAllowsEdit = BuildStateAllowsEdit();
    m_fields = m_loaded = m_written = ReadStoredDefinition();
    ShowFields();
}

// The class under whose item the caret item is listed.
SmartRef<ClassData> CPropMeta::GetOwningClass() const {
    const BaseTree& view = *InspectorOf(*this)->GetMainTree();
    const CTreeCtrl& tree = view.GetTreeCtrl();
    HTREEITEM item = view.GetSelectedItem();
    // Starts at the parent, so the caret item itself is never taken for the owner, even if it is
    // an object property that lists others.
    while (item && (item = tree.GetParentItem(item))) {
        if (ListsProperties(GetImageOfItem(tree, item))) return ClassBehind(view.GetItemObject(item));
    }
    return nullptr;
}

// Asks the class at the root of the tree, which need not be m_owningClass when the property is
// listed further down.
bool CPropMeta::IsInherited() const {
    const BaseTree& view = *InspectorOf(*this)->GetMainTree();
    const auto topClass = view.GetItemObject(view.GetTreeCtrl().GetRootItem()).As<ClassData>();
    return m_property && topClass && topClass->IsPropInSuperClasses(m_property);
}

// Either is enough: a class that is not built, or a property added since the build.
bool CPropMeta::BuildStateAllowsEdit() const {
    return (m_owningClass && m_owningClass->isBuilt() == BuildState::Unbuilt) ||
           (m_property && m_property->IsNewAfterBuild());
}

DefinitionFields CPropMeta::ReadStoredDefinition() const {
    const DBThreadHold hold;
    return m_property ? ReadDefinition(*m_property, m_inherited) : DefinitionFields();
}

// False, after a message, when a size is no number.
bool CPropMeta::ReadControls() {
    // Has to precede the exchange, which does not cover the members of a collection.
    TakeTypedMember();
    return UpdateData(TRUE);
}

bool CPropMeta::IsEditing(const ODBBaseClassPtr& property) {
    // Controls that cannot be read count as edited, since their content cannot be compared.
    return m_property && m_property == property && (!ReadControls() || !m_fields.IsSameAs(m_loaded));
}

bool CPropMeta::CommitChanges(const ODBBaseClassPtr& next) {
    // Message boxes below let other messages through, and one of them may lead back here. The
    // second call then keeps the author on the form.
    if (m_committing) return false;
    if (!m_property || m_property == next) return true;
    const CallScope keepAlive(*this);
    const win::ScopedValue committing(m_committing, true);
    if (!ReadControls()) return false;
    if (m_fields.IsSameAs(m_loaded)) return true;

    // Only the refined flag picks the kind of change: newly set gives Refine, newly cleared gives
    // Unrefine, and unchanged gives Modify.
    const Change change = m_fields.refined == m_loaded.refined ? Change::Modify
                          : m_fields.refined                   ? Change::Refine
                                                               : Change::Unrefine;
    const int answer = ConfirmChange(change);
    // The window, or the property, may have gone while the question was open.
    if (!m_hWnd || !m_property) return true;
    // No drops the edits and lets the caller go on. Cancel returns false further down and leaves
    // the typed fields as they are.
    if (answer == IDNO) {
        m_fields = m_loaded;
        ShowFields();
        return true;
    }
    return answer != IDCANCEL && CheckFields() && Reported(Write(change), m_property);
}

int CPropMeta::ConfirmChange(Change change) const {
    // No question for an ordinary property while the build state allows the edit. One that is new
    // since the build is asked about, although it may be edited too.
    if (m_buildStateAllowsEdit && !m_property->IsNewAfterBuild()) return IDYES;
    return ConfirmDbUpdate(change == Change::Refine ? IDS_CONFIRM_REFINE_PROPERTY : IDS_CONFIRM_CHANGE_PROPERTY,
                           /*allowYesToAll=*/false, m_property->GetName());
}

bool CPropMeta::CheckFields() const {
    // The system hands the typed name over wide; the narrow text would have look-alikes in it.
    std::string refusal;
    if (!win::TypedName(::GetDlgItem(m_hWnd, IDC_DEFINITION_NAME), "the name", refusal)) {
        win::TaskModalMessageBox(refusal.c_str(), LoadText(IDS_MESSAGE_CAPTION), MB_OK | MB_ICONWARNING);
        return false;
    }
    // One message at most, and a space in the name goes before a bad size.
    const UINT complaint = m_fields.name.Find(' ') >= 0 ? IDS_NO_SPACES_IN_PROPERTY_NAME
                           : !m_fields.HasValidSize()   ? IDS_INVALID_PRECISION
                                                        : 0;
    if (complaint) AppMessageBox(complaint);
    return !complaint;
}

bool CPropMeta::Write(Change change) {
    const CWaitCursor wait;
    const DBThreadHold hold;
    // Keeps Refresh from treating a report of this very write as somebody else's change.
    const win::ScopedValue writing(m_writing, true);
    SmartRef<PropertyInfo> result;
    if (change == Change::Modify) {
        if (m_property->ModifyProperty(PropertyChange::All, m_fields.ToDefinition())) result = m_property;
    } else if (m_owningClass) {
        // Refining and unrefining can yield another property object than the one loaded. Without
        // an owning class there is no result, and the write counts as failed.
        result = change == Change::Refine ? m_owningClass->RefineProperty(m_fields.ToDefinition(), m_property)
                                          : m_owningClass->UnRefineProperty(m_property);
    }
    if (!result) return false;
    // Replaced before the read below, which must see the new object. The form's state stays
    // untouched when the write has failed.
    m_property = result;
    m_loaded = m_fields;
    // Read back, because the database has its own way to write a value, such as 1.50 for 1.5.
    m_written = ReadStoredDefinition();
    return true;
}

void CPropMeta::Refresh(const ODBBaseClassPtr& property) {
    if (!m_property || m_property != property || m_writing) return;
    const DefinitionFields stored = ReadStoredDefinition();
    // m_written holds the last known state of the database, so a report that brings nothing new
    // ends here without a question.
    if (stored.IsSameAs(m_written)) return;

    // One change can be reported several times, and is asked about once.
    const CString name = std::exchange(m_written, stored).name;
    const CallScope keepAlive(*this);
    const bool keepOwn = IsUpdateConfirmed(IDS_CONFIRM_KEEP_CHANGES, name);
    if (!m_hWnd || m_property != property) return;
    // Done for both answers. If the author keeps the own entries, they now differ from m_loaded
    // and remain pending, so the next commit can write them over the stored ones.
    m_loaded = stored;
    if (keepOwn) return;
    m_fields = stored;
    ShowFields();
}

// Holds until LoadProperty or OnFlagClicked works the state out afresh.
void CPropMeta::SetBuildState(bool built) {
    m_buildStateAllowsEdit = !built;
    EnableDefinitionControls();
}
