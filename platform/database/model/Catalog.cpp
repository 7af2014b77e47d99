/*
 * Turns the flat records of a stored schema into a graph of families, classes, properties and
 * methods that point at each other. The constructor fills the maps by id, then links the classes,
 * then the members, and each stage reads what the one before has worked out. The entries live in
 * std::map nodes, whose addresses stay put, so the plain pointers between them hold as long as the
 * catalog does. A record whose family, superclass or owning class is unknown ends the construction
 * with an exception.
 */
#include "platform/database/model/Catalog.h"

#include <cstring>

#include "platform/database/DbSchema.h"

namespace odb {
namespace {

// Also what ends the walk through a cycle in a damaged file.
constexpr int kMaxInheritanceDepth = 200;

template <class Entry>
void SortByName(std::vector<const Entry*>& entries) {
    std::ranges::stable_sort(
        entries, [](const Entry* a, const Entry* b) { return _stricmp(a->name.c_str(), b->name.c_str()) < 0; });
}

// Depth first, with superclasses ahead of the class and each class once. If D derives from B and
// C, and both of those from A, the lineage of D is A, B, C, D. A class is entered only after its
// superclasses, so the duplicate check cannot see a cycle; the depth limit has to.
void CollectLineage(const ClassEntry& cls, std::vector<const ClassEntry*>& lineage, int depth) {
    if (depth > kMaxInheritanceDepth) throw ErrorInfo("The classes inherit from each other too deeply or in a circle.");
    if (std::ranges::find(lineage, &cls) != lineage.end()) return;
    for (const ClassEntry* super : cls.supers) CollectLineage(*super, lineage, depth + 1);
    lineage.push_back(&cls);
}

// A member hides the one of its name that it inherits. Between unrelated superclasses the first wins.
template <class Member>
std::vector<const Member*> Inherit(const ClassEntry& cls, std::vector<const Member*> ClassEntry::*own) {
    std::vector<const Member*> members;
    for (const ClassEntry* ancestor : cls.lineage) {
        for (const Member* member : ancestor->*own) {
            // Take the lineage A, B, C, D, where B and C derive from A, and a member x in A, B and
            // C. B's x replaces A's because B is an A, but C's does not replace B's because C is
            // not a B. A replacement takes the old slot, so the order of first appearance stays.
            const auto known = std::ranges::find(members, member->name, &Member::name);
            if (known == members.end()) {
                members.push_back(member);
            } else if (ancestor->IsA((*known)->classId)) {
                *known = member;
            }
        }
    }
    return members;
}

template <class Member>
const Member* FindInSupers(const ClassEntry& cls, std::vector<const Member*> ClassEntry::*members,
                           std::string_view name) {
    // The lists of the superclasses already hold what those inherit, so one level is enough. The
    // class's own member is not looked at.
    for (const ClassEntry* super : cls.supers) {
        if (const Member* member = FindByName(super->*members, name)) return member;
    }
    return nullptr;
}

MMType InheritedMediaType(const ClassEntry& cls) {
    MMType type = MMType::None;
    for (const ClassEntry* ancestor : cls.lineage) {
        // File gives way to a more specific type further down the lineage, but a specific type
        // sticks: File, X, Y gives X.
        const bool general = type == MMType::None || type == MMType::File;
        if (general && ancestor->ownMediaType != MMType::None) type = ancestor->ownMediaType;
    }
    return type;
}

const PropertyEntry* NamingProperty(const ClassEntry& cls) {
    const PropertyEntry* first = nullptr;
    for (const PropertyEntry* property : cls.properties) {
        // Ancestors' properties come first in the list, so without one named kName an inherited
        // string wins over the class's own.
        if (property->type.code != DbType::String || property->type.isCollection || property->isClassProperty) continue;
        if (property->name == schema::kName) return property;
        if (!first) first = property;
    }
    return first;
}

}  // namespace

const PropertyEntry* ClassEntry::InheritedProperty(std::string_view member) const {
    return FindInSupers(*this, &ClassEntry::properties, member);
}

const MethodEntry* ClassEntry::InheritedMethod(std::string_view member) const {
    return FindInSupers(*this, &ClassEntry::methods, member);
}

Catalog::Catalog(SchemaRecords records) {
    // When an id occurs twice, try_emplace keeps the first record.
    for (auto& record : records.families) All<FamilyEntry>().try_emplace(Id{record.id}, FamilyEntry{std::move(record)});
    for (auto& record : records.classes) All<ClassEntry>().try_emplace(Id{record.id}, ClassEntry{std::move(record)});
    for (auto& record : records.properties) {
        All<PropertyEntry>().try_emplace(Id{record.id}, PropertyEntry{std::move(record)});
    }
    for (auto& record : records.methods) All<MethodEntry>().try_emplace(Id{record.id}, MethodEntry{std::move(record)});
    // LinkMembers relies on the lineages, media types and family list that this sets.
    LinkClasses();
    LinkMembers();
}

const ClassEntry* Catalog::FindClass(std::string_view family, std::string_view name) const {
    const FamilyEntry* entry = FindByName(m_familyList, family);
    return entry ? FindByName(entry->classes, name) : nullptr;
}

Type Catalog::Resolve(const TypeName& name, int size, int scale) const {
    // No class name means no type, with code None. A name that is not found is no error here: it
    // leaves cls null.
    if (name.cls.empty()) return {};
    Type type{DbType::Object, FindClass(name.family, name.cls), name.isCollection, size, scale};
    if (name.family == schema::kSystemFamily) {
        for (const PrimitiveType& primitive : kPrimitiveTypes) {
            if (name.cls == primitive.className) type.code = primitive.type;
        }
    } else if (type.cls && type.cls->mediaType != MMType::None) {
        // The root media class itself stays a plain Object reference.
        const bool isRoot = name.family == schema::kMediaFamily && name.cls == schema::kMMFileClass;
        if (!isRoot) type.code = DbType::MultimediaObject;
    }
    return type;
}

template <class Entry>
Entry& Catalog::Required(Id id) {
    const auto found = All<Entry>().find(id);
    if (found == All<Entry>().end()) throw ErrorInfo("The database file is damaged.", /*fromStorage=*/true);
    return found->second;
}

void Catalog::LinkClasses() {
    for (auto& [id, cls] : All<ClassEntry>()) {
        FamilyEntry& family = Required<FamilyEntry>(cls.familyId);
        cls.family = &family;
        family.classes.push_back(&cls);
        for (const Id superId : cls.superIds) {
            ClassEntry& super = Required<ClassEntry>(superId);
            cls.supers.push_back(&super);
            super.subs.push_back(&cls);
        }
    }
    // Needs a second pass, since a lineage can only be walked once the supers of every class are
    // linked. A lineage ends with the class itself, so each class also lands in its own branch.
    for (auto& [id, cls] : All<ClassEntry>()) {
        CollectLineage(cls, cls.lineage, 0);
        for (const ClassEntry* ancestor : cls.lineage) Required<ClassEntry>(ancestor->id).branch.push_back(&cls);
        cls.mediaType = InheritedMediaType(cls);
        SortByName(cls.subs);
    }
    for (auto& [id, family] : All<FamilyEntry>()) {
        SortByName(family.classes);
        m_familyList.push_back(&family);
    }
    SortByName(m_familyList);
}

void Catalog::LinkMembers() {
    for (auto& [id, property] : All<PropertyEntry>()) {
        ClassEntry& owner = Required<ClassEntry>(property.classId);
        property.owner = &owner;
        property.type = Resolve(property.typeName, property.size, property.scale);
        owner.ownProperties.push_back(&property);
    }
    for (auto& [id, method] : All<MethodEntry>()) {
        ClassEntry& owner = Required<ClassEntry>(method.classId);
        method.owner = &owner;
        // A method without parameters gets one default entry, so `types` is never empty.
        if (method.parameters.empty()) method.parameters.emplace_back();
        for (const ParameterRecord& parameter : method.parameters) method.types.push_back(Resolve(parameter.typeName));
        owner.ownMethods.push_back(&method);
    }
    // Waits until all own lists are complete, because an ancestor's members are read here too. The
    // naming property is picked from the merged list, so it comes last.
    for (auto& [id, cls] : All<ClassEntry>()) {
        cls.properties = Inherit(cls, &ClassEntry::ownProperties);
        cls.methods = Inherit(cls, &ClassEntry::ownMethods);
        cls.naming = NamingProperty(cls);
    }
}

}  // namespace odb
