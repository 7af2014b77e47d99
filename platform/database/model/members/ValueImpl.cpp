/*
 * Holds a copy of a property's cells with their type, so later writes to the property do not show
 * in it. Instances are different: the cells hold their ids, which are looked up on request and may
 * no longer lead anywhere. A collection is split into one-cell values that keep their source and
 * position, and these lead back to the member's property object.
 */
#include "platform/database/model/members/ValueImpl.h"

#include "platform/database/model/Snapshots.h"

namespace odb {

SmartRef<InstanceImpl> ReferencedInstance(DatabaseImpl& database, const Cells& cells) {
    const Reference* reference = cells.empty() ? nullptr : std::get_if<Reference>(&cells.front().value);
    return reference ? database.InstanceFor(reference->id) : nullptr;
}

// The code is resolved from m_typeName, not from the parameter, which has been moved from by then.
// This relies on m_typeName being declared before m_code.
ValueImpl::ValueImpl(DatabaseImpl& database, TypeName typeName, Cells cells, SmartRef<PropertyImpl> source)
    : Item(database),
      m_typeName(std::move(typeName)),
      m_code(database.Schema()->Resolve(m_typeName).code),
      m_cells(std::move(cells)),
      m_source(std::move(source)) {}

// The name is worked out once and kept, so the returned pointer lasts as long as this value, and a
// later renaming of the instance does not show. The lock covers both the test and the filling.
const char* ValueImpl::GetName() {
    const LayerLock lock;
    if (!m_name) {
        const SmartRef<InstanceImpl> instance =
            IsCollection() ? nullptr : m_db.Read([&] { return ReferencedInstance(m_db, m_cells); });
        m_name = instance ? instance->GetName() : GetValueAsString();
    }
    return m_name->c_str();
}

std::string ValueImpl::GetValueAsString() {
    return m_db.Texts().Format(m_cells, {.code = m_code, .isCollection = IsCollection()});
}

// Throws alike for a collection, for NIL, for a value that is no reference and for an instance
// that is gone.
SmartRef<DataInstance> ValueImpl::GetDataInstance() {
    return m_db.Read([&] {
        const SmartRef<InstanceImpl> instance = IsCollection() ? nullptr : ReferencedInstance(m_db, m_cells);
        if (instance == nullptr) throw ErrorInfo("The value refers to no object.");
        return instance;
    });
}

SmartRef<Collection<Value>> ValueImpl::GetValueCollection() {
    return m_db.Read([&] {
        if (!IsCollection()) throw ErrorInfo("The value is not a collection.");
        const auto members = Make<Snapshot<Value>>(m_db);
        // The collection mark is left out, so the parts count as single values.
        const TypeName memberType{m_typeName.family, m_typeName.cls};
        for (const Cell& cell : m_cells) members->Append(Make<ValueImpl>(m_db, memberType, Cells{cell}, m_source));
        return members;
    });
}

SmartRef<PropertyInfo> ValueImpl::GetPropertyInfo() {
    return m_db.Read([&] {
        if (m_source == nullptr) throw ErrorInfo("The value belongs to no property.");
        // A one-cell value read from a collection at position 5 gives the property object for
        // member 5. The whole collection, NIL and the value of a single property give the source
        // itself.
        const bool isMember = !IsCollection() && !m_cells.empty() && m_source->IsCollection();
        return isMember ? m_source->MemberAt(m_cells.front().position) : m_source;
    });
}

}  // namespace odb
