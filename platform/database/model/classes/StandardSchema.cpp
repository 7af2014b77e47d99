#include "platform/database/model/classes/StandardSchema.h"

#include "platform/database/DbSchema.h"
#include "platform/database/model/Catalog.h"

namespace odb {
namespace {

using namespace schema;

struct Field {
    const char* name;
    TypeName type;
    bool isClassProperty = false;
};

const TypeName kString{kSystemFamily, "String"};
const TypeName kBytes{kSystemFamily, "ByteSequence"};
const TypeName kFile{kMediaFamily, kMMFileClass};
const TypeName kImage{kMediaFamily, kImageClass};
const TypeName kApplication{kLibraryFamily, kApplicationClass};

TypeName CollectionOf(const char* family, const char* cls) {
    return {family, cls, /*isCollection=*/true};
}

class Writer {
public:
    Writer(Store& store, const char* family) : m_store(store), m_family(store.NewId()) {
        store.Put(FamilyRecord{m_family, family});
    }

    Id Class(const char* name, const std::vector<Field>& fields = {}, MMType mediaType = MMType::None,
             std::vector<Id> supers = {}) {
        const Id id = m_store.NewId();
        m_store.Put(ClassRecord{id, m_family, name, "", /*built=*/true, mediaType, std::move(supers)});
        for (const Field& field : fields) {
            m_store.Put(PropertyRecord{m_store.NewId(), id, field.name, "", field.type, field.isClassProperty});
        }
        return id;
    }

    void Method(Id cls, const char* name, std::vector<ParameterRecord> parameters = {}) {
        parameters.emplace(parameters.begin());
        m_store.Put(MethodRecord{.id = m_store.NewId(), .classId = cls, .name = name, .parameters = parameters});
    }

private:
    Store& m_store;
    Id m_family;
};

void WriteLibrary(Writer family) {
    const Id application = family.Class(kApplicationClass, {{kName, kString},
                                                            {kScenes, CollectionOf(kLibraryFamily, kSceneClass)},
                                                            {kQueries, kFile},
                                                            {kPreferences, kFile},
                                                            {kHtmlPage, kFile}});
    family.Method(application, kInitApplication);

    const Id scene = family.Class(kSceneClass, {{kName, kString},
                                                {kDescription, kString},
                                                {kOwningApplication, kApplication},
                                                {kPalette, kFile},
                                                {kSdt, kFile},
                                                {kOidGot, kFile},
                                                {kSdo, kBytes},
                                                {kOidGo, kBytes},
                                                {kMaps, CollectionOf(kLibraryFamily, kMapClass)},
                                                {kSceneContent, CollectionOf(kMediaFamily, kMMFileClass)}});
    family.Method(scene, kInitScene, {{"application", kApplication}});

    family.Class(kMapClass, {{kName, kString}, {kMapData, kBytes}});
}

void WriteMedia(Writer family) {
    const Id file = family.Class(kMMFileClass, {{kComponentName, kString}, {kMinorType, kString}}, MMType::File);
    family.Class(kImageClass, {}, MMType::Image, {file});
    family.Class(kTextClass, {}, MMType::Text, {file});
    family.Class(kOleObjectClass, {}, MMType::OleObject, {file});

    const std::vector<Field> bitmaps = {{kBitmap, kImage}, {kClassBitmap, kImage, /*isClassProperty=*/true}};
    const Id video = family.Class(kVideoClass, bitmaps, MMType::Video, {file});
    family.Class(kMovVideoClass, {}, MMType::Video, {video});
    family.Class(kMpegVideoClass, {}, MMType::Video, {video});
    const Id audio = family.Class(kAudioClass, bitmaps, MMType::Audio, {file});
    family.Class(kMidiAudioClass, {}, MMType::Audio, {audio});
}

}  // namespace

void WriteStandardSchema(Store& store) {
    Writer system(store, kSystemFamily);
    for (const PrimitiveType& primitive : kPrimitiveTypes) system.Class(primitive.className);
    WriteLibrary({store, kLibraryFamily});
    WriteMedia({store, kMediaFamily});
    store.Put(FamilyRecord{store.NewId(), kUserFamily});
}

}  // namespace odb
