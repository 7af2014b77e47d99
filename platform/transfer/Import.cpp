/*
 * Builds a new application in a database from a manifest and the numbered files beside it.
 * ImportApplication checks the manifest, opens a savepoint, has Importer create the application
 * and then its scenes, and commits last, so that an exception on the way skips the commit.
 * Contents are read one file at a time as they are needed, each compared with the checksum in the
 * manifest. ListDirectReferences reads the same folder, but leaves the database alone.
 */
#include "platform/transfer/Import.h"

#include "platform/database/Database.h"
#include "platform/playercore/DbUtil.h"
#include "platform/playercore/binding/Binding.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/transfer/Rules.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace transfer {
namespace {

using core::RequireProperty;

// A file that cannot be read and one whose checksum differs end in the same error, so callers only
// get bytes that match the manifest.
win::Bytes ReadContent(const ExportedFile& file, const std::string& folder) {
    std::optional<win::Bytes> content = win::ReadWholeFile(file.PathIn(folder));
    if (!content || Checksum(*content) != file.checksum)
        throw TransferError("The file \"" + file.PathIn(folder) + "\" is missing or damaged.");
    // Moves the bytes out of the optional, which would otherwise be copied whole.
    return std::move(*content);
}

class Importer {
public:
    Importer(const SmartRef<ObjectDatabase>& database, const std::string& folder)
        : m_database(database), m_folder(folder) {}

    void Import(const Manifest& manifest) const {
        // The name is settled before the new instance exists, so the instance cannot count as its
        // own duplicate.
        const std::string name = FreeApplicationName(manifest.application.name);
        const SmartRef<DataInstance> application = NewInstance(schema::kApplicationClass);
        // The class may lack this method. It runs before Fill, so that the imported values are
        // written over whatever it sets, not the other way round.
        if (const auto method = application->GetMethodInfo(schema::kInitApplication))
            method->Invoke(kThrowOnError, application);
        Fill(application, name, manifest.application.files);
        for (const ExportedOwner& scene : manifest.scenes) AddScene(application, scene);
    }

private:
    std::string FreeApplicationName(const std::string& wanted) const {
        std::string name = wanted;
        // Each try starts from the wanted name, so suffixes do not pile up: with "Plant" and
        // "Plant_1" taken, the result is "Plant_2". A name of full length loses as many letters at
        // its end as the suffix needs, three for "_10", and so stays within the limit.
        for (int number = 1; CDbUtil().ChkForDupAppName(m_database, name.c_str()); ++number) {
            const std::string suffix = "_" + std::to_string(number);
            name = wanted.substr(0, kMaxOwnerNameLength - suffix.size()) + suffix;
        }
        return name;
    }

    SmartRef<DataInstance> NewInstance(const char* className) const {
        const auto instance =
            m_database->GetClassData(kThrowOnError, schema::kLibraryFamily, className)->NewDataInstance(kThrowOnError);
        // Callers get an instance that has already been added, and set its properties and
        // references afterwards.
        instance->Add(kThrowOnError);
        return instance;
    }

    void AddScene(const SmartRef<DataInstance>& application, const ExportedOwner& exported) const {
        const SmartRef<DataInstance> scene = NewInstance(schema::kSceneClass);
        if (const auto method = scene->GetMethodInfo(schema::kInitScene)) {
            const auto owner = method->GetParameters()->At(1);
            // The method runs only if its parameter at index 1 exists and accepts the application.
            // Otherwise the scene is filled without it, and the import goes on.
            if (owner && owner->SetValueAsReference(application)) method->Invoke(kThrowOnError, scene);
        }
        Fill(scene, exported.name, exported.files);
        // The manifest holds the description as UTF-8, so it goes in without a detour through the
        // code page.
        RequireProperty(scene, schema::kDescription)->SetValueAsStoredUtf8(kThrowOnError, exported.description.c_str());
        // The link is kept on both sides: the scene refers to its application, and the
        // application's collection holds the scene.
        RequireProperty(scene, schema::kOwningApplication)->SetValueAsReference(kThrowOnError, application);
        RequireProperty(application, schema::kScenes)->AddValueAsReference(kThrowOnError, scene);
    }

    void Fill(const SmartRef<DataInstance>& owner, const std::string& name,
              const std::vector<ExportedFile>& files) const {
        RequireProperty(owner, schema::kName)->SetValueAsString(kThrowOnError, name.c_str());
        for (const ExportedFile& file : files) {
            // The property name comes from the manifest. CheckManifest has limited it to the lists
            // in Rules.h, and must therefore run before any Fill.
            const SmartRef<PropertyInfo> property = RequireProperty(owner, file.property.c_str());
            // A collection gains one object for each entry, under the name it was exported with. A
            // single reference takes the owner's final name instead: when "Plant" arrives as
            // "Plant_1", its page "Plant.htm" becomes "Plant_1.htm".
            if (property->IsCollection()) {
                property->AddValueAsReference(kThrowOnError, NewFileObject(file, file.name));
            } else {
                // It counts as the owner's own only while it has the owner's name, which may have changed.
                property->SetValueAsReference(kThrowOnError, NewFileObject(file, name + win::ExtensionOf(file.name)));
            }
        }
    }

    SmartRef<DataInstance> NewFileObject(const ExportedFile& file, const std::string& name) const {
        return core::NewFileObject(m_database, name, ReadContent(file, m_folder));
    }

    SmartRef<ObjectDatabase> m_database;
    std::string m_folder;
};

std::string ListObjects(const ExportedOwner& scene, const std::string& folder) {
    std::string lines;
    for (const ExportedFile& file : scene.files) {
        // Of a scene's files only the bindings are opened here; the others are first read during
        // the import.
        if (file.name != core::kBindingsObjectName) continue;
        // The text is a view of a temporary that is gone after this statement, so it has to be
        // parsed within it.
        const auto bindings = core::ParseBindingList(win::AsText(ReadContent(file, folder)));
        if (!bindings) throw TransferError("The data bindings of the scene \"" + scene.name + "\" are damaged.");
        for (const auto& [objectName, binding] : *bindings) {
            if (!binding.source.oid.empty()) lines += "    " + objectName + " (" + binding.source.className + ")\r\n";
        }
    }
    return lines;
}

}  // namespace

void ImportApplication(const SmartRef<ObjectDatabase>& database, const Manifest& manifest, const std::string& folder) {
    // Comes before the savepoint, so a refused manifest costs no work in the database.
    CheckManifest(manifest);
    DbSavepoint savepoint(database);
    Importer(database, folder).Import(manifest);
    ThrowIfFailed(savepoint.Commit());
}

std::string ListDirectReferences(const Manifest& manifest, const std::string& folder) {
    std::string list;
    for (const ExportedOwner& scene : manifest.scenes) {
        // A scene without such objects gets no heading. The list therefore stays empty when no
        // scene has any, and the introduction is then left out too.
        if (const std::string objects = ListObjects(scene, folder); !objects.empty())
            list += "\r\nScene " + scene.name + "\r\n" + objects;
    }
    if (list.empty()) return {};
    return "These scene items of " + manifest.application.name +
           " refer directly to objects of the database that it was exported from.\r\n" + list;
}

}  // namespace transfer
