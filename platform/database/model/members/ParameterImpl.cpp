#include "platform/database/model/members/ParameterImpl.h"

#include "platform/database/model/instances/InstanceImpl.h"

namespace odb {

const char* ParameterImpl::GetName() {
    return Keep(Record().name, kNoParameterText);
}

const char* ParameterImpl::TypeClassName() {
    const auto primitive = std::ranges::find(kPrimitiveTypes, ValueType().code, &PrimitiveType::type);
    return primitive != std::end(kPrimitiveTypes) ? primitive->parameterName : Keep(Record().typeName.cls, "");
}

const char* ParameterImpl::TypeFamilyName() {
    return Keep(Record().typeName.family, kNoParameterText);
}

SmartRef<ClassData> ParameterImpl::GetClassData() {
    return ClassObject(m_db, [&] { return ValueType().cls; });
}

bool ParameterImpl::SetValueAsString(const char* text) {
    return m_db.Read([&] { SetArgument(m_db.Texts().Parse(text ? text : kNilText, ValueType())); });
}

bool ParameterImpl::SetValueAsReference(SmartRef<DataInstance> instance) {
    return m_db.Read([&] {
        SetArgument(instance == nullptr ? Cells{} : Cells{{0, Reference{m_db.Own<InstanceImpl>(instance).Identity()}}});
    });
}

ParameterRecord ParameterImpl::Record() const {
    const LayerLock lock;
    const auto& parameters = m_method->LastKnown().parameters;
    return m_index < std::ssize(parameters) ? parameters[m_index] : ParameterRecord{};
}

Type ParameterImpl::ValueType() const {
    const LayerLock lock;
    const auto& types = m_method->LastKnown().types;
    return m_index < std::ssize(types) ? types[m_index] : Type{};
}

const char* ParameterImpl::Keep(const std::string& text, const char* ifEmpty) {
    const LayerLock lock;
    return text.empty() ? ifEmpty : m_db.Keep(text);
}

void ParameterImpl::SetArgument(Cells value) {
    if (m_index == 0 || m_index >= std::ssize(m_method->Entry().parameters))
        throw ErrorInfo("The method has no such parameter.");
    for (const Cell& cell : value) m_db.CheckValue(cell.value, ValueType());
    m_db.ArgumentsOf(m_method->GetId())[m_index] = std::move(value);
}

}  // namespace odb
