/*
 * Follows a binding to its value and shows that value in an object on the stage. ValueReader finds
 * the source's instance, then takes the instance itself for an anchor or one property for a
 * placeholder; ShowValue puts the text or the picture's cache file into the object. Three results
 * must be kept apart: nothing means that the source or property is gone, an empty value means that
 * it is there without content, and a PictureError means that an image could not be turned into a
 * file.
 */
#include "platform/playercore/binding/BoundValues.h"

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/binding/BoundPictures.h"
#include "platform/playercore/host/Stage.h"
#include "platform/pluginmanager/Plugin.h"

namespace core {
namespace {

template <typename T>
SmartRef<T> FirstOf(const SmartRef<Collection<T>>& collection) {
    for (const auto& member : collection) return member;
    return nullptr;
}

BoundValue ValueOfInstance(const SmartRef<DataInstance>& instance) {
    // An instance that is no image still shows as text, by its name.
    return {instance->GetName(), instance->GetMultimediaType() == MMType::Image ? instance : nullptr};
}

BoundValue ValueOfProperty(PropertyInfo& property) {
    SmartRef<Value> value = property.GetValue();
    // A collection is shown by its first member. An empty one gives null and so ends as an empty
    // value.
    if (value && property.IsCollection()) value = FirstOf(value->GetValueCollection());
    if (!value || value->IsNil()) return {};
    // A reference shows the instance it leads to, so a property that refers to an image shows the
    // picture.
    if (const SmartRef<DataInstance> referenced = value->GetDataInstance()) return ValueOfInstance(referenced);
    return {value->GetValueAsString()};
}

const CQueryManager* ActiveQueries() {
    CProject* project = GetQuildoc()->GetActiveProject();
    return project ? project->GetQueryManager() : nullptr;
}

void ShowPicture(KFObject& object, const SmartRef<DataInstance>& image, StorageOption storage) {
    const std::string file = image ? WriteBoundPicture(image, storage) : "";
    // Thrown before the object is touched, so it keeps its old picture. A null image is no
    // failure: it clears the content file.
    if (image && file.empty()) throw PictureError(image);
    object.SetContentFile(prop::kContentId, file);
}

}  // namespace

PictureError::PictureError(const SmartRef<DataInstance>& image)
    : std::runtime_error("The picture \"" + std::string(image->GetName()) +
                         "\" cannot be shown: it is damaged, or in a format that cannot be read.") {}

ValueReader::ValueReader() : ValueReader(BoundDatabase(), ActiveQueries()) {}

ValueReader::ValueReader(SmartRef<ObjectDatabase> database, const CQueryManager* queries)
    : m_database(std::move(database)), m_queries(queries) {}

std::optional<BoundValue> ValueReader::Read(const Binding& binding) {
    // The source is the key, so an anchor and its placeholders share one lookup. A failed lookup
    // is kept as well and not repeated.
    const auto [entry, isNew] = m_found.try_emplace(binding.source);
    if (isNew) entry->second = LookUp(binding.source);
    if (!entry->second) return std::nullopt;

    const SmartRef<DataInstance>& instance = *entry->second;
    // A class or query without instances gives an empty value, which clears the object, whereas
    // nothing leaves it as it is.
    if (!instance) return BoundValue();
    if (binding.IsAnchor()) return ValueOfInstance(instance);
    const SmartRef<PropertyInfo> property = instance->GetPropertyInfo(binding.property.c_str());
    return property ? std::optional(ValueOfProperty(*property)) : std::nullopt;
}

ValueReader::Found ValueReader::LookUp(const Source& source) const {
    if (!m_database) return std::nullopt;
    // An oid that is not found ends the search. Falling back to the class would show some other
    // instance in its place.
    if (!source.oid.empty()) {
        const SmartRef<DataInstance> instance = m_database->FindInstance(source.oid.c_str());
        return instance ? Found(instance) : std::nullopt;
    }
    SmartRef<Collection<DataInstance>> instances;
    if (!source.query.empty()) {
        // Without a query manager the collection stays null, and the query counts as gone.
        if (m_queries) instances = m_queries->RunQuery(m_database, m_queries->GetQueryIDOf(source.query.c_str()));
    } else if (const SmartRef<ClassData> cls = ClassOf(m_database, source)) {
        instances = cls->GetInstances(/*ownOnly=*/false);
    }
    return instances ? Found(FirstOf(instances)) : std::nullopt;
}

SmartRef<ObjectDatabase> BoundDatabase() {
    // The shared pointer keeps the project alive until its database has been fetched.
    const std::shared_ptr<CProject> project = GetQuildoc()->ShareProject();
    return project ? project->Database() : GetQuildoc()->GetODB();
}

SmartRef<ClassData> ClassOf(const SmartRef<ObjectDatabase>& database, const Source& source) {
    return database ? database->GetClassData(source.family.c_str(), source.className.c_str()) : nullptr;
}

std::optional<Binding> BindingOf(const KFObject& object) {
    return ParseBinding(object.GetText(prop::kBinding));
}

std::vector<NamedBinding> BindingsOnStage() {
    std::vector<NamedBinding> bindings;
    KFScrnmgr* screen = Screen();
    if (!screen) return bindings;
    for (const KFObject* object : screen->CurrentGroup()->Descendants()) {
        // Unbound objects and those with an unreadable binding are left out.
        if (const std::optional<Binding> binding = BindingOf(*object)) bindings.push_back({object->Name(), *binding});
    }
    return bindings;
}

void ShowValue(KFObject& object, const BoundValue& value, StorageOption storage) {
    // Objects of other types are left unchanged.
    switch (object.Type()) {
        case plugin::kText:
            object.SetText(prop::kText, value.text);
            break;
        case plugin::kButton:
            object.SetText(prop::kButtonCaption, value.text);
            break;
        case plugin::kPicture:
        case plugin::kBackground:
            ShowPicture(object, value.image, storage);
            break;
    }
}

void RequireShowable(const Binding& binding) {
    const std::optional<BoundValue> value = ValueReader().Read(binding);
    // The check writes the cache file itself. A binding whose value is gone, or is no picture,
    // passes.
    if (value && value->image && WriteBoundPicture(value->image, binding.storage).empty())
        throw PictureError(value->image);
}

void RefreshBoundValues() {
    KFScrnmgr* screen = Screen();
    if (!screen) return;
    // Declared outside the block, so that the message appears after the redraw and after the dirty
    // flag's guard has ended. The first failure is the one reported.
    std::optional<PictureError> failure;
    {
        const KeepDirtyFlag keep;
        // One reader for the whole pass, so objects with the same source show the same instance.
        ValueReader reader;
        for (KFObject* object : screen->CurrentGroup()->Descendants()) {
            const std::optional<Binding> binding = BindingOf(*object);
            const std::optional<BoundValue> value = binding ? reader.Read(*binding) : std::nullopt;
            // Caught for each object, so one bad picture does not keep the rest of the page from
            // being refreshed.
            try {
                if (value) ShowValue(*object, *value, binding->storage);
            } catch (const PictureError& error) {
                if (!failure) failure = error;
            }
        }
        RedrawStage();
    }
    if (failure) ShowError(failure->what());
}

}  // namespace core
