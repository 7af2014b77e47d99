#include "editor/classbrowser/ClassBrowserDoc.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/FamilyNames.h"
#include "editor/classbrowser/lists/ObjectList.h"
#include "editor/classbrowser/panes/ClassPane.h"
#include "editor/classbrowser/panes/FamilySelector.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/RefreshQueue.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

FetchMode NextClassPaneMode = FetchMode::ClassHierarchy;

namespace {

struct FamilyLookupArgs {
    SmartRef<ObjectDatabase> database;
    CString name;
    CView* classPane;
};

ODBBaseClassPtr FindFamily(ObjectDatabase& database, const CString& name) {
    if (name == LoadText(IDS_LOCAL_WIDGETS_FAMILY)) return LocalWidgetsMarker;
    const auto families = database.GetFamilyDataKeyedCollection();
    return families ? families->Find(name) : nullptr;
}

int FindFamilyJob(void* argument) {
    const std::unique_ptr<FamilyLookupArgs> args(static_cast<FamilyLookupArgs*>(argument));
    const ODBBaseClassPtr family = FindFamily(*args->database, args->name);
    RefreshNode* node = ClassBrowserQueue.MakeNode(args->classPane, nullptr, NodeAction::SelectFamily);
    node->text = args->name;
    node->secondObject = RetainAsItemData(family);
    ClassBrowserQueue.Append(node);
    return family != nullptr;
}

CString TitleOf(const ODBBaseClassPtr& root) {
    if (!root) return {};
    if (const auto cls = root.As<ClassData>()) return cls->GetFamilyName() + LoadText(IDS_ROOT_CLASS) + cls->GetName();
    return root.Kind() == ObjectKind::Family ? root->GetName() : "??";
}

}  // namespace

IMPLEMENT_DYNCREATE(VAROClsD, CDocument)

VAROClsD::VAROClsD()
    : m_database(GetQuildoc()->GetConnectionManager()->GetOdbOf(PendingConnectionId)),
      m_connectionId(PendingConnectionId),
      m_classPaneMode(NextClassPaneMode) {
    if (m_database) m_database->SetNotify(true, OnDatabaseNotify, this, nullptr);
}

VAROClsD::~VAROClsD() {
    WatchFamily(nullptr);
    if (m_database) m_database->SetNotify(false, OnDatabaseNotify, this, nullptr);
}

template <class View>
View* VAROClsD::FindView() const {
    for (CView* view : GetViews()) {
        if (auto* found = dynamic_cast<View*>(view)) return found;
    }
    return nullptr;
}

bool VAROClsD::GetClassFamilies(CStringList& names) {
    if (!m_database) return false;
    CStringList families = CollectFamilyNames(m_database);
    m_familyListStale = false;

    const bool found = !families.IsEmpty();
    names.splice(names.end(), families);
    if (GetQuildoc()->GetActiveScene()) names.AddHead(LoadText(IDS_LOCAL_WIDGETS_FAMILY));
    return found;
}

void VAROClsD::SetClassFamily(const char* name) {
    if (!m_database) return;
    if (auto* tabs = FindView<TabView>()) tabs->ForgetShownObjects();
    auto* args = new FamilyLookupArgs{m_database, name, FindView<CClsPaneV>()};
    if (!SubmitDbJob(nullptr, FindFamilyJob, args, STRUCTTYPE::Other, ThreadLevel::Immediate)) delete args;
}

void VAROClsD::OnFamilySelected(ODBBaseClassPtr family, const CString& name) {
    const bool isLocalWidgets = family == LocalWidgetsMarker;
    m_familyName = name;
    UpdateAllViews(nullptr, MakeUpdateHint(TreeMode::Classes, m_classPaneMode), AsUpdateObject(family));
    WatchFamily(family ? family : nullptr);
    if (family) {
        UpdateTitle(family);
    } else {
        SetTitle(isLocalWidgets ? name : CString::FromResource(AFX_IDS_UNTITLED));
    }

    auto* tabs = FindView<TabView>();
    if (!tabs) return;
    if (isLocalWidgets) tabs->SelectTab(IDS_TAB_OBJECTS);
    tabs->EnableWindow(!isLocalWidgets);
    tabs->GetObjectsPane()->EnableWindow(!isLocalWidgets);
}

void VAROClsD::UpdateTitle(const ODBBaseClassPtr& root) {
    SetTitle(TitleOf(root));
}

void VAROClsD::WatchFamily(ODBBaseClassPtr family) {
    if (m_family) m_family->SetNotify(false, OnDatabaseNotify, this, m_family.Get());
    m_family = std::move(family);
    if (m_family) m_family->SetNotify(true, OnDatabaseNotify, this, m_family.Get());
}

int __stdcall VAROClsD::OnDatabaseNotify(ODBBaseClass* object, DbEvent event, void* owner, void* item, void*) {
    const ModuleStateGuard moduleState;
    static_cast<VAROClsD*>(owner)->HandleEvent(*object, event, item);
    return 0;
}

void VAROClsD::HandleEvent(ODBBaseClass& object, DbEvent event, void* item) {
    CCFComboV* selector = FindView<CCFComboV>();
    switch (event) {
        case DbEvent::Disconnected:
            if (m_database == &object) WatchFamily(nullptr);
            object.SetNotify(false, OnDatabaseNotify, this, item);
            return;
        case DbEvent::FamilyAdded:
        case DbEvent::FamilyRemoved:
            m_familyListStale = true;
            return;
        case DbEvent::FamilyDeleted:
            m_familyName.Empty();
            WatchFamily(nullptr);
            return UpdateAllViews(nullptr, kHintFamilyChanged, nullptr);
        case DbEvent::FamilyInvalidated:
            if (item && item == m_family.Get()) UpdateAllViews(nullptr, kHintFamilyChanged, AsUpdateObject(m_family));
            return;
        case DbEvent::SceneOpened:
            if (selector) selector->AddLocalWidgetsEntry();
            return;
        case DbEvent::SceneClosed:
            if (selector) selector->RemoveLocalWidgetsEntry();
            return;
        default:
            return;
    }
}
