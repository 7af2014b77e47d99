// Finding, making and removing the instances of a class.
#include "platform/database/model/Snapshots.h"
#include "platform/database/model/classes/ClassImpl.h"
#include "platform/database/model/classes/QueryImpl.h"
#include "platform/database/model/instances/ContentFormats.h"
#include "platform/database/model/instances/InstanceImpl.h"
#include "platform/database/model/members/PropertyImpl.h"

namespace odb {

void RemoveInstances(DatabaseImpl& database, const ClassEntry& cls) {
    std::vector<InstanceImpl*> watched;
    for (const auto& [id, instance] : database.Loaded<InstanceImpl>()) {
        if (instance->Class().GetId() == cls.id && database.Events().IsWatched(*instance)) watched.push_back(instance);
    }
    for (InstanceImpl* instance : watched) {
        if (instance->Exists()) database.Events().Raise(*instance, DbEvent::InstanceDeleted, ODBBaseClassPtr(instance));
    }
    std::vector<Slot> references = database.Storage().DeleteInstancesOf(cls.id);
    database.DropCaches();
    std::erase_if(references, [&](Slot slot) {
        return slot.owner != kDefinitionOwner && database.Storage().ClassOfInstance(slot.owner) == 0;
    });
    RaiseOnSlots(database, std::move(references), DbEvent::ValueChanged);
}

SmartRef<Collection<DataInstance>> ClassImpl::GetInstances(bool ownOnly) {
    return m_db.Read([&] { return Make<InstanceSnapshot>(m_db, m_db.InstanceIds(Entry(), ownOnly)); });
}

SmartRef<Collection<DataInstance>> ClassImpl::GetFirstInstances(bool ownOnly, int count) {
    return m_db.Read(
        [&] { return Make<InstanceSnapshot>(m_db, m_db.ReadInstanceIds(Entry(), ownOnly, std::max(count, 0))); });
}

SmartRef<DataInstance> ClassImpl::GetOneInstance(const char* oid) {
    const SmartRef<DataInstance> instance = m_db.FindInstance(oid);
    if (!instance || instance->IsObjectInClass(this)) return instance;
    HLI_SetErrorInfo(ErrorInfo("The object is not of the class " + Quoted(GetName()) + "."));
    return nullptr;
}

SmartRef<DataInstance> ClassImpl::NewDataInstance() {
    return m_db.Read([&] { return NewDraft(); });
}

SmartRef<DataInstance> ClassImpl::NewMMDataInstance(const char* path) {
    return m_db.Write([&] { return StoreMultimedia(ContentOfFile(path)); });
}

SmartRef<DataInstance> ClassImpl::NewMMDataInstanceFromhDIB(HGLOBAL dib, std::size_t size) {
    return m_db.Write([&] {
        const std::string name = "bitmap" + std::to_string(m_db.Storage().NewId()) + kBitmapExtension;
        return StoreMultimedia({name, BitmapFileOf(BytesOf(dib, size))});
    });
}

SmartRef<Query> ClassImpl::NewQuery(const char* condition) {
    return m_db.Read([&] { return Make<QueryImpl>(*this, std::string(TextOf(condition))); });
}

const ClassEntry& ClassImpl::BuiltEntry() {
    const ClassEntry& cls = ChangeableEntry();
    if (!cls.built) throw ErrorInfo("The class " + Quoted(cls.name) + " must be built before it can have objects.");
    return cls;
}

SmartRef<InstanceImpl> ClassImpl::NewDraft() {
    const ClassEntry& cls = BuiltEntry();
    Values defaults;
    defaults.Reserve(cls.properties.size());
    for (const PropertyEntry* property : cls.properties) {
        if (!property->isClassProperty && !property->value.empty()) defaults.Edit(property->id) = property->value;
    }
    return Make<InstanceImpl>(this, InstanceImpl::kUnstored, std::move(defaults));
}

SmartRef<InstanceImpl> ClassImpl::StoreMultimedia(Content content) {
    const SmartRef<InstanceImpl> instance = NewDraft();
    if (const PropertyEntry* naming = Entry().naming)
        instance->Write(*naming, {.clear = true, .put = {{0, content.fileName}}});
    instance->SetContent(std::move(content));
    instance->Insert();
    return instance;
}

}  // namespace odb
