/*
 * Gives each test a newly created database and short helpers to define classes, store instances
 * and record events. Failures in the helpers mostly go through ThrowIfFailed, so a broken
 * preparation stops at its first bad step. Watch and Log work as a pair: Watch registers a label
 * with an object, and Log turns each notification into a text entry in m_events.
 */
#include "tests/database/DatabaseFixture.h"

// Splits a type text after dropping a trailing "[]": "Fam.Cls[]" gives family "Fam", class "Cls"
// and a collection. Without a dot the system family applies, and npos + 1 wraps to 0, so the whole
// text becomes the class.
PropertyDefinition Field(const std::string& name, std::string type, const std::string& valueText) {
    const bool isCollection = type.ends_with("[]");
    if (isCollection) type.resize(type.size() - 2);
    const std::size_t dot = type.find('.');
    return {.name = name,
            .typeFamily = dot == std::string::npos ? schema::kSystemFamily : type.substr(0, dot),
            .typeClass = type.substr(dot + 1),
            .isCollection = isCollection,
            .valueText = valueText};
}

std::string Get(const Instance& instance, const char* property) {
    return ThrowIfFailed(instance->GetPropertyInfo(property))->GetValueAsString();
}

bool Set(const Instance& instance, const char* property, const std::string& text) {
    return ThrowIfFailed(instance->GetPropertyInfo(property))->SetValueAsString(text.c_str());
}

void DatabaseFixture::SetUp() {
    path = test::TempPath("test.vdb");
    db = ThrowIfFailed(ObjectDatabase::Create(path));
}

void DatabaseFixture::TearDown() {
    // The pointer is still null if creating the database threw in SetUp.
    if (db) db->Close();
}

void DatabaseFixture::Reopen() {
    db->Close();
    db = ThrowIfFailed(ObjectDatabase::Open(path));
}

// Leaves the class unbuilt, so a test can go on changing it. The transaction object lives until
// the return and so spans the creation, the naming and all the fields.
SmartRef<ClassData> DatabaseFixture::Define(const char* name, const std::vector<PropertyDefinition>& fields,
                                            const char* super) {
    const LogicalTransaction transaction(*db);
    const auto cls = Class(ThrowIfFailed(super ? User()->NewSubClass(super, nullptr) : User()->NewClass()));
    ThrowIfFailed(cls->SetName(name));
    for (const auto& field : fields) ThrowIfFailed(cls->AddNewProperty()->ModifyProperty(PropertyChange::All, field));
    return cls;
}

SmartRef<ClassData> DatabaseFixture::Build(const char* name, const std::vector<PropertyDefinition>& fields,
                                           const char* super) {
    const auto cls = Define(name, fields, super);
    // Runs after the transaction object in Define has been destroyed.
    ThrowIfFailed(cls->BuildClass());
    return cls;
}

Instance DatabaseFixture::Store(const SmartRef<ClassData>& cls,
                                const std::vector<std::pair<const char*, std::string>>& values) {
    const Instance instance = cls->NewDataInstance(kThrowOnError);
    // Values are set before Add, so the instance is added with them in place.
    for (const auto& [property, text] : values) ThrowIfFailed(Set(instance, property, text));
    instance->Add(kThrowOnError);
    return instance;
}

void DatabaseFixture::Watch(const ODBBaseClassPtr& object, const std::string& label) {
    // The label's address is handed over as the item, so m_labels must keep its elements in place
    // as it grows while notifications can still arrive.
    ThrowIfFailed(object->SetNotify(/*on=*/true, &Log, this, &m_labels.emplace_back(label)));
}

int __stdcall DatabaseFixture::Log(ODBBaseClass*, DbEvent event, void* owner, void* item, void* data) {
    // An entry is the label, a colon and the event number, such as "a:3" for label "a" and event
    // 3. Only a rename reads data, as the text appended after a second colon.
    std::string entry = *static_cast<std::string*>(item) + ':' + std::to_string(static_cast<int>(event));
    if (event == DbEvent::Renamed) entry += std::string(":") + static_cast<const char*>(data);
    static_cast<DatabaseFixture*>(owner)->m_events.push_back(entry);
    return 0;
}
