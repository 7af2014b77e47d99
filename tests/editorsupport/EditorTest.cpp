/*
 * Starts the editor for a test, fills its database and drives its background work by hand. SetUp
 * brings up the services and a connection; the builders below then chain database calls through
 * Required, which aborts at the first refusal. Settle stands in for the timer that would carry
 * jobs and refresh nodes to the windows, and repeats until HasWorkLeft finds none. TearDown takes
 * things down from the outside in: frames, application, queues, connection, module state.
 */
#include "tests/editorsupport/EditorTest.h"

#include "editor/appmanager/ProjectFrame.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/RefreshQueue.h"
#include "platform/playercore/QuillonDoc.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

RefreshQueue* const kQueues[] = {&ClassBrowserQueue, &DiPropTreeQueue, &ClsPropTreeQueue, &ProjTreeQueue};

// Takes whatever tests false on failure, such as a null reference or a false flag, and passes a
// good result on, so that calls can be nested. The message comes from the library's last error
// when there is one.
template <class Result>
Result Required(Result result) {
    if (!result) Abort(HLI_GetErrorInfo() ? HLI_GetErrorInfo()->what() : "The database refused.");
    return result;
}

// Without a current thread nothing counts as left, even if a queue still holds nodes. Otherwise a
// running job, a queued job or a node in one of the four queues is enough.
bool HasWorkLeft() {
    if (!CurrentDbThread) return false;
    if (!CurrentDbThread->IsThreadDone() || CurrentDbThread->GetQueue()->HasMembers()) return true;
    return std::ranges::any_of(kQueues, &RefreshQueue::HasItems);
}

void Tick() {
    if (CProjectFrame* manager = EditorApp().GetProjectFrame()) manager->SendMessage(WM_TIMER);
    // Goes through a copy of the list, because a timer handler may destroy frames and so change
    // the list itself. IsLive then skips a frame that was destroyed after the copy was made.
    for (CVAROFrame* frame : CList<CVAROFrame*>(FramesNewestFirst)) {
        if (CWnd::IsLive(frame)) frame->SendMessage(WM_TIMER);
    }
    DispatchQueuedDbJob();
}

}  // namespace

PropertyDefinition Property(const char* name, const char* systemType) {
    return {name, schema::kSystemFamily, systemType};
}

PropertyDefinition Property(const char* name, const SmartRef<ClassData>& type) {
    return {name, type->GetFamilyName(), type->GetName()};
}

PropertyDefinition CollectionOf(PropertyDefinition member) {
    member.isCollection = true;
    return member;
}

PropertyDefinition AsClassProperty(PropertyDefinition property) {
    property.isClassProperty = true;
    return property;
}

SmartRef<PropertyInfo> AddProperty(const SmartRef<ClassData>& cls, const PropertyDefinition& definition) {
    const SmartRef<PropertyInfo> property = Required(cls->AddNewProperty());
    Required(property->ModifyProperty(PropertyChange::All, definition));
    return property;
}

SmartRef<DataInstance> AddInstance(const SmartRef<ClassData>& cls, const std::string& name, const Values& values) {
    const SmartRef<DataInstance> instance = Required(cls->NewDataInstance());
    // The name goes into the property that FindSuitableName gives, which need not be called
    // "Name".
    Required(Required(instance->GetPropertyInfo(Required(cls->FindSuitableName())))->SetValueAsString(name.c_str()));
    for (const auto& [property, value] : values) {
        Required(Required(instance->GetPropertyInfo(property.c_str()))->SetValueAsString(value.c_str()));
    }
    // Add returns 0 on success, so the comparison turns its result into the true that Required
    // expects.
    Required(instance->Add() == 0);
    return instance;
}

void AddInstances(const SmartRef<ClassData>& cls, const std::string& prefix, int count) {
    const LogicalTransaction transaction(*cls->GetObjectDatabase());
    // Counts from 1: prefix "Item" and count 3 give Item1, Item2 and Item3. A count of 0 adds
    // nothing.
    for (int number = 1; number <= count; ++number) AddInstance(cls, prefix + std::to_string(number));
}

std::string ValueOf(const SmartRef<DataInstance>& instance, const char* property) {
    return Required(instance->GetPropertyInfo(property))->GetValueAsString();
}

// A failed ASSERT leaves SetUp at once and skips the test body, but TearDown still runs. It
// therefore has to cope with services that did not start and a connection id that is still 0.
void EditorTest::SetUp() {
    // Set first here and reset last in TearDown, so that everything between runs under this module
    // state.
    m_moduleState.emplace();
    ASSERT_TRUE(EditorApp().StartServices());
    ClassDefinitionsEditable = InstanceDataEditable = true;
    FloatToolBar::SetMouseActive(false);

    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    m_connectionId = connections.AddConnection(kConnectionName, TempPath("test.db").c_str());
    ASSERT_NE(m_connectionId, 0u) << connections.GetErrorText();
    ASSERT_TRUE(GetQuildoc()->ConnectUsing(m_connectionId));
    m_database = MakeConnectionCurrent(m_connectionId);
    m_family = m_database->GetFamilyData(schema::kUserFamily);
}

void EditorTest::TearDown() {
    while (!FramesNewestFirst.IsEmpty()) FramesNewestFirst.RemoveHead()->DestroyWindow();
    if (EditorApp().IsStarted()) EditorApp().ExitInstance();
    // The queues are global and would carry their nodes into the next test. This has to come
    // before CurrentDbThread is cleared, because the purge is given that thread.
    for (RefreshQueue* queue : kQueues) queue->PurgeAll(CurrentDbThread, nullptr);

    GetQuildoc()->CleanUp();
    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    connections.Disconnect(m_connectionId);
    connections.RemoveConnection(m_connectionId);
    CurrentDbThread = nullptr;
    m_moduleState.reset();
}

SmartRef<ClassData> EditorTest::AddUnbuiltClass(const char* name, const std::vector<PropertyDefinition>& properties,
                                                const char* superClass) {
    // NewSubClass is given the name, but NewClass chooses one itself. The class is therefore
    // looked up by the name that came back, and a class without a superclass is renamed
    // afterwards.
    const char* created = Required(superClass ? m_family->NewSubClass(superClass, name) : m_family->NewClass());
    const SmartRef<ClassData> cls = Required(m_family->GetClassData(created));
    if (!superClass) {
        Required(cls->SetName(name));
        AddProperty(cls, Property(schema::kName, "String"));
    }
    for (const PropertyDefinition& property : properties) AddProperty(cls, property);
    return cls;
}

SmartRef<ClassData> EditorTest::AddClass(const char* name, const std::vector<PropertyDefinition>& properties,
                                         const char* superClass) {
    const SmartRef<ClassData> cls = AddUnbuiltClass(name, properties, superClass);
    Required(cls->BuildClass());
    return cls;
}

SmartRef<DataInstance> EditorTest::AddMedia(const char* className, const char* fileName, std::string_view content) {
    const SmartRef<ClassData> cls = Required(m_database->GetClassData(schema::kMediaFamily, className));
    return Required(cls->NewMMDataInstance(WriteTempFile(fileName, content).c_str()));
}

// One round is not enough, because handling a refresh node or a message can start another job.
// Each round waits for the thread, delivers what it produced, pumps the messages that follow, and
// only then checks what is left.
void EditorTest::Settle() {
    const bool settled = WaitUntil([] {
        WaitForDbThread();
        Tick();
        PumpMessages();
        return !HasWorkLeft();
    });
    if (!settled) Abort("Jobs or refresh nodes are left that no window takes.");
}

}  // namespace test
