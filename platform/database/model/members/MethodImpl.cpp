#include "platform/database/model/members/MethodImpl.h"

#include <cstring>

#include "platform/database/DbSchema.h"
#include "platform/database/model/Snapshots.h"
#include "platform/database/model/members/MethodSnapshot.h"
#include "platform/database/model/members/ParameterImpl.h"
#include "platform/database/model/members/ValueImpl.h"
#include "platform/database/script/Script.h"
#include "platform/win/Text.h"

void MethodInfo::KillMethodString(char* snapshot) {
    delete[] snapshot;
}

namespace odb {
namespace {

// Each parameter is a local variable of the script, which can have 200.
constexpr int kMaxParameterEntries = 128;

constexpr std::pair<MethodKind, MemberCode> kKindCodes[] = {
    {kClassMethod, MemberCode::ClassMethod},
    {kClassCollectionMethod, MemberCode::ClassCollectionMethod},
    {kInstanceMethod, MemberCode::InstanceMethod},
    {kInstanceCollectionMethod, MemberCode::InstanceCollectionMethod},
};

MethodKind KindOf(MemberCode code) {
    for (const auto& [kind, kindCode] : kKindCodes) {
        if (kindCode == code) return kind;
    }
    throw ErrorInfo("There is no such kind of method.");
}

TypeName ParameterType(const Catalog& catalog, std::string_view family, std::string_view type, bool isCollection) {
    if (family.empty() || family == kNoParameterText) family = schema::kSystemFamily;
    for (const PrimitiveType& primitive : kPrimitiveTypes) {
        const bool matches =
            win::EqualsNoCase(type, primitive.className) || win::EqualsNoCase(type, primitive.parameterName);
        if (matches && family == schema::kSystemFamily) type = primitive.className;
    }
    if (!catalog.FindClass(family, type))
        throw ErrorInfo("The family " + Quoted(family) + " has no class " + Quoted(type) + ".");
    return {std::string(family), std::string(type), isCollection};
}

bool MeansNoType(std::string_view type) {
    return type.empty() || type == kNoParameterText || win::EqualsNoCase(type, "Void");
}

}  // namespace

MemberCode CodeOf(MethodKind kind) {
    for (const auto& [each, code] : kKindCodes) {
        if (each == kind) return code;
    }
    return MemberCode::None;
}

bool MethodImpl::isRefined() {
    return Known([](const MethodEntry& method) { return method.owner->InheritedMethod(method.name) != nullptr; });
}

MemberCode MethodImpl::propType() {
    return CodeOf(Known(&MethodEntry::kind));
}

bool MethodImpl::SetMethodSource(const char* source) {
    return Change([&](MethodRecord& method) {
        method.source = TextOf(source);
        script::CheckMethod(method);
    });
}

bool MethodImpl::SetName(const char* name) {
    return Change([&](MethodRecord& method) { method.name = TextOf(name); });
}

bool MethodImpl::ReplaceMethod(SmartRef<MethodInfo> source) {
    const auto replace = [&](MethodRecord& method) {
        method = m_db.Own<MethodImpl>(source).Entry();
        if (FindByName(Entry().owner->ownMethods, method.name)) method.name = Entry().name;
    };
    return Change(replace, /*replaced=*/true);
}

bool MethodImpl::ModifyMethod(MethodChange change, MemberCode type, const char* name, const char* description,
                              int language) {
    if (change == MethodChange::NameOnly) return SetName(name);
    return Change([&](MethodRecord& method) {
        method.kind = KindOf(type);
        method.name = TextOf(name);
        method.description = TextOf(description);
        method.language = language;
    });
}

char* MethodImpl::MethodToString() {
    return m_db.Read([&] {
        const std::string text = MethodSnapshot(Entry());
        return std::strcpy(new char[text.size() + 1], text.c_str());
    });
}

bool MethodImpl::StringToMethod(const char* snapshot) {
    return Change([&](MethodRecord& method) { method = ParseMethodSnapshot(TextOf(snapshot)); });
}

SmartRef<Collection<ParameterInfo>> MethodImpl::GetParameters() {
    return m_db.Read([&] {
        const auto parameters = Make<Snapshot<ParameterInfo>>(m_db);
        for (int index = 0; index < std::ssize(Entry().parameters); ++index) parameters->Append(ParameterAt(index));
        return parameters;
    });
}

bool MethodImpl::SetParameterCount(int count) {
    return Change([&](MethodRecord& method) {
        if (count < 1 || count > kMaxParameterEntries) throw ErrorInfo("A method cannot have that many parameters.");
        method.parameters.resize(static_cast<std::size_t>(count));
    });
}

bool MethodImpl::Set_Nth_ParameterInfo(int index, const char* family, const char* type, const char* name,
                                       bool isCollection, const char* defaultText, ParameterExtras extras) {
    return Change([&](MethodRecord& method) {
        if (index < 0 || index >= std::ssize(method.parameters)) throw ErrorInfo("The method has no such parameter.");
        const auto given = [](const char* text) {
            return std::string(TextOf(text) == kNoParameterText ? "" : TextOf(text));
        };
        const bool isResult = index == 0;
        ParameterRecord parameter{
            .name = isResult ? "" : given(name), .defaultText = given(defaultText), .extras = extras};
        if (!isResult || !MeansNoType(TextOf(type))) {
            parameter.typeName = ParameterType(*m_db.Schema(), TextOf(family), TextOf(type), isCollection);
        }
        method.parameters[index] = std::move(parameter);
    });
}

SmartRef<Value> MethodImpl::Invoke(SmartRef<DataInstance> instance) {
    SmartRef<Value> result;
    Run(instance, result);
    return result;
}

SmartRef<Value> MethodImpl::Invoke(ErrorMode, SmartRef<DataInstance> instance) {
    SmartRef<Value> result;
    ThrowIfFailed(Run(instance, result));
    return result;
}

SmartRef<ParameterInfo> MethodImpl::ParameterAt(int index) {
    const LayerLock lock;
    if (const auto found = m_parameters.find(index); found != m_parameters.end()) return found->second;
    const auto parameter = Make<ParameterImpl>(*this, index);
    m_parameters[index] = parameter.Get();
    return parameter;
}

bool MethodImpl::Change(const std::function<void(MethodRecord&)>& change, bool replaced) {
    return m_db.Write([&] {
        const MethodEntry& before = Entry();
        MethodRecord method = before;
        change(method);
        method.id = before.id;
        method.classId = before.classId;
        const bool renamed = method.name != before.name;
        if (renamed) CheckName(method.name);
        if (renamed && FindByName(before.owner->ownMethods, method.name)) {
            throw ErrorInfo("The class " + Quoted(before.owner->name) + " already has a method " + Quoted(method.name) +
                            ".");
        }
        m_db.Storage().Put(method);
        m_db.DropCaches();
        // They may not fit the new parameters.
        m_db.ArgumentsOf(method.id).clear();
        if (renamed) m_db.Events().Raise(*this, DbEvent::Renamed, method.name);
        if (replaced || method.kind != before.kind)
            m_db.Events().Raise(*m_db.ObjectFor(*before.owner), DbEvent::MethodsChanged);
    });
}

bool MethodImpl::Run(const SmartRef<DataInstance>& instance, SmartRef<Value>& result) {
    return m_db.Read([&] {
        const MethodEntry& method = Entry();
        InstanceImpl* self = method.TakesInstance() ? &m_db.Own<InstanceImpl>(instance) : nullptr;
        Cells value = script::RunMethod(m_db, method, self, m_db.ArgumentsOf(method.id));
        const TypeName& type = method.parameters.front().typeName;
        if (!value.empty() || type.isCollection) result = Make<ValueImpl>(m_db, type, std::move(value), nullptr);
    });
}

}  // namespace odb
