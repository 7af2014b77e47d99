/*
 * Moves a scene between the database and the cache: its page, table and palette, the pictures and
 * sounds it uses, and its bindings. Fetch writes the saved or the compiled form into a folder, and
 * StoreScene and StoreSceneContent take edited files back. CompileStoredScene copies the saved
 * page and table into byte sequences on the scene itself, and while these exist
 * FetchSceneForPlaying prefers them. The functions that write to the database do so under a
 * savepoint and commit it as their last step.
 */
#include "platform/playercore/store/StoredScene.h"

#include <map>
#include <ranges>
#include <set>

#include "platform/database/Database.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/queries/QueryManager.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace core {
namespace {

// No scene's name begins with this, so renaming or copying a scene leaves the names of its content alone.
constexpr char kContentPrefix = '~';

// Saved content lies in file objects that the scene refers to, compiled content in byte sequences
// of the scene's own properties.
enum class Form { Saved, Compiled };
enum class Existing { Keep, Replace };

// A null compiledProperty marks a file with no compiled form: ContentIn then reads the saved one,
// and compiling and dropping pass over it. The order of the entries matters, since Fetch relies on
// the page being first and ReadSceneAsStored gives its digests in this order.
constexpr struct SceneFile {
    const char* property;
    const char* compiledProperty;
    const char* extension;
} kSceneFiles[] = {
    {schema::kSdt, schema::kSdo, kPageExtension},
    {schema::kOidGot, schema::kOidGo, kTableExtension},
    {schema::kPalette, nullptr, kPaletteExtension},
};

std::optional<win::Bytes> ContentIn(Form form, const SmartRef<DataInstance>& scene, const SceneFile& file) {
    if (form == Form::Saved || !file.compiledProperty) return StoredFile(scene, file.property);
    const SmartRef<ByteSequence> bytes = RequireProperty(scene, file.compiledProperty)->GetByteSequence();
    if (!bytes) return std::nullopt;
    return win::Bytes(bytes->Bytes().begin(), bytes->Bytes().end());
}

void FetchContent(const SmartRef<DataInstance>& scene, const std::string& folder, Existing existing) {
    for (const SmartRef<DataInstance>& file : MembersOf(scene, schema::kSceneContent)) {
        const std::string_view objectName = file->GetName();
        // One leading prefix is cut off, so the object "~door.bmp" becomes the file "door.bmp".
        // The extension is checked on the cleaned name, the one that the file really gets.
        const std::string name =
            CacheFileName(std::string(objectName.substr(objectName.starts_with(kContentPrefix) ? 1 : 0)));
        const std::string path = win::JoinPath(folder, name);
        if (!IsContentFileName(name) || (existing == Existing::Keep && win::IsFile(path))) continue;
        // An object without content is skipped, because passing nothing to ReplaceCacheFile would
        // delete a file that is already there.
        if (const std::optional<win::Bytes> content = ContentOf(file)) ReplaceCacheFile(path, content);
    }
}

void Fetch(Form form, const SmartRef<DataInstance>& scene, const std::string& folder) {
    // The page goes last, so that whoever sees it finds all that it needs.
    FetchContent(scene, folder, Existing::Replace);
    // Reversed, the table gives palette, table, page. A file that the scene does not have is
    // removed from the folder, so nothing of an earlier fetch under that name is mixed in.
    for (const SceneFile& file : kSceneFiles | std::views::reverse) {
        const std::string path = OwnedFilePath(folder, scene->GetName(), file.extension);
        if (!IsApplicationPalette(path)) ReplaceCacheFile(path, ContentIn(form, scene, file));
    }
}

// Rebuilds a scene's content collection, and reuses the file objects that it had.
class ContentWriter {
public:
    // Starts the rebuild: the present members are noted first, because the collection is emptied
    // right after. Members without the prefix leave the collection but are never noted as unused,
    // so EraseUnused does not erase them. Then come the calls of Add, and EraseUnused last.
    explicit ContentWriter(const SmartRef<DataInstance>& scene)
        : m_database(scene->GetObjectDatabase()), m_collection(RequireProperty(scene, schema::kSceneContent)) {
        for (const SmartRef<DataInstance>& file : MembersOf(scene, schema::kSceneContent)) {
            if (*file->GetName() == kContentPrefix) m_unused.emplace(win::ToLower(file->GetName()), file);
        }
        ThrowIfFailed(m_collection->SetValueAsSet(nullptr));
    }

    void Add(const std::string& objectName, const std::optional<win::Bytes>& content) {
        const std::string key = win::ToLower(objectName);
        // The first file of a name wins, without regard to case: after "Door.bmp", a "door.bmp"
        // from another folder is ignored.
        if (!m_added.insert(key).second) return;
        SmartRef<DataInstance> file;
        // Taking the object out of m_unused is what saves it from EraseUnused. Without new content
        // it keeps what it had, so a file missing from the cache does not cost the scene its
        // stored copy. With neither an old object nor content, nothing is added.
        if (const auto unused = m_unused.extract(key)) {
            file = unused.mapped();
            if (content) SetContent(file, *content);
        } else if (content) {
            file = NewFileObject(m_database, objectName, *content);
        }
        if (file) m_collection->AddValueAsReference(kThrowOnError, file);
    }

    void EraseUnused() {
        // Call this after the last Add, since whatever is still in the map is erased from the
        // database, including files that a later Add would have reused.
        for (const auto& [key, file] : m_unused) ThrowIfFailed(file->Erase());
    }

private:
    SmartRef<ObjectDatabase> m_database;
    SmartRef<PropertyInfo> m_collection;
    // The prefixed objects that no Add has claimed yet, by name in lower case.
    std::map<std::string, SmartRef<DataInstance>> m_unused;
    std::set<std::string> m_added;
};

[[noreturn]] void ThrowAbout(const SmartRef<DataInstance>& scene, const std::string& fault) {
    throw ErrorInfo(win::Format("The scene \"%s\" %s.", scene->GetName(), fault.c_str()));
}

// Throws at the first binding whose class or query cannot be found. A binding without a query is
// checked for its class alone, and a query ID of 0 means that the manager does not know the name.
void CheckBindings(const SmartRef<DataInstance>& scene, const CQueryManager& queries) {
    for (const auto& [objectName, binding] : StoredBindings(scene)) {
        const auto throwMissing = [&, name = objectName](const std::string& what) {
            ThrowAbout(scene, "binds \"" + name + "\" to the " + what + ", which does not exist");
        };
        const Source& source = binding.source;
        if (!ClassOf(scene->GetObjectDatabase(), source)) throwMissing("class \"" + source.className + "\"");
        if (!source.query.empty() && queries.GetQueryIDOf(source.query.c_str()) == 0) {
            throwMissing("query \"" + source.query + "\"");
        }
    }
}

void SetCompiled(const SmartRef<DataInstance>& scene, const SceneFile& file, const std::optional<win::Bytes>& content) {
    const SmartRef<PropertyInfo> property = RequireProperty(scene, file.compiledProperty);
    // Clearing a property that is already nil would be a needless write to the scene.
    if (!content && property->IsNil()) return;
    ThrowIfFailed(
        property->SetByteSequence(content ? ByteSequence::Create(content->data(), content->size()) : nullptr));
}

}  // namespace

SmartRef<DataInstance> FindScene(const SmartRef<ObjectDatabase>& database, const char* oid) {
    return FindLibraryInstance(database, schema::kSceneClass, oid);
}

// Never gives null: a scene without an owner throws, so callers need no check.
SmartRef<DataInstance> ApplicationOf(const SmartRef<DataInstance>& scene) {
    SmartRef<DataInstance> application = RequireProperty(scene, schema::kOwningApplication)->GetDataInstance_of_Value();
    if (!application) ThrowAbout(scene, "belongs to no application");
    return application;
}

void FetchSceneForEditing(const SmartRef<DataInstance>& scene) {
    Fetch(Form::Saved, scene, CacheFolder());
}

std::string FetchSceneForPlaying(const SmartRef<DataInstance>& scene) {
    const std::string folder = PlayFolder();
    // The page's compiled property alone decides for the whole scene. Once compiled, a scene plays
    // in that form even when it was saved again later, until CompileStoredScene renews it or
    // DropCompiledForm clears it.
    Fetch(RequireProperty(scene, schema::kSdo)->IsNil() ? Form::Saved : Form::Compiled, scene, folder);
    const std::string pagePath = OwnedFilePath(folder, scene->GetName(), kPageExtension);
    // Fetch has removed an old page if the database holds none, so a file found here is the one
    // just fetched.
    if (!win::IsFile(pagePath)) ThrowAbout(scene, "has never been saved");
    return pagePath;
}

void FetchMissingContent(const SmartRef<DataInstance>& scene) {
    FetchContent(scene, CacheFolder(), Existing::Keep);
}

// Gives digests by position: page, table, palette, description, then a name and a content for each
// content object. A scene with two content objects thus gives 4 + 2 * 2 = 8 entries. Two results
// can be compared entry by entry.
SceneAsStored ReadSceneAsStored(const SmartRef<DataInstance>& scene) {
    // Another program may have given the scene new file objects, and this one would still read the old ones.
    ThrowIfFailed(scene->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances));
    SceneAsStored stored;
    const auto add = [&](const std::optional<win::Bytes>& bytes) {
        if (!bytes) {
            // An absent part still takes its place, or the entries after it would move up and be
            // compared with the wrong ones.
            stored.emplace_back();
            return;
        }
        const std::optional<win::Digest> digest = win::Sha256(*bytes);
        if (!digest) ThrowAbout(scene, "cannot be compared with what is stored, for Windows made no digest of it");
        stored.push_back(digest);
    };
    for (const SceneFile& file : kSceneFiles) add(StoredFile(scene, file.property));
    const SmartRef<PropertyInfo> description = RequireProperty(scene, schema::kDescription);
    // A nil description gives an empty entry, while an empty text gives the digest of no bytes, so
    // the two count as different.
    if (description->IsNil()) {
        add(std::nullopt);
    } else {
        const std::string text = description->GetValueAsString();
        add(win::Bytes(text.begin(), text.end()));
    }
    // The order of the collection means nothing, so the files are taken by name.
    std::map<std::string, SmartRef<DataInstance>> content;
    for (const SmartRef<DataInstance>& file : MembersOf(scene, schema::kSceneContent)) {
        content.emplace(win::ToLower(file->GetName()), file);
    }
    for (const auto& [name, file] : content) {
        // With the name among the entries, a renamed file shows as a change even when its content
        // is the same.
        add(win::Bytes(name.begin(), name.end()));
        add(ContentOf(file));
    }
    return stored;
}

bool StoreScene(const SmartRef<DataInstance>& scene, const std::string& folder, const std::string& cachedName) {
    // The page is what makes a scene worth storing. Without it nothing is written, even if a table
    // or palette lies in the folder.
    if (!win::IsFile(OwnedFilePath(folder, cachedName, kPageExtension))) return false;
    DbSavepoint savepoint(scene->GetObjectDatabase());
    for (const SceneFile& file : kSceneFiles) {
        const std::string path = OwnedFilePath(folder, cachedName, file.extension);
        // Files are read under cachedName and stored under the scene's present name. The
        // application's palette is passed over, or a scene of the same name would store it as its
        // own.
        if (!IsApplicationPalette(path)) StoreOwnedFile(scene, file.property, scene->GetName(), file.extension, path);
    }
    return ThrowIfFailed(savepoint.Commit());
}

void StoreSceneContent(const SmartRef<DataInstance>& scene, const std::vector<std::string>& files,
                       const std::vector<NamedBinding>& bindings) {
    DbSavepoint savepoint(scene->GetObjectDatabase());
    // The savepoint has to be open before this line, because the constructor already empties the
    // scene's collection.
    ContentWriter writer(scene);
    for (const std::string& path : files) writer.Add(kContentPrefix + win::FileNameOf(path), ReadCacheFile(path));
    const std::string list = FormatBindingList(bindings);
    // The list is passed as content even when there are no bindings, so an earlier list is
    // overwritten and not kept.
    writer.Add(kBindingsObjectName, win::Bytes(list.begin(), list.end()));
    writer.EraseUnused();
    ThrowIfFailed(savepoint.Commit());
}

// Reads the first object with the name of the binding list. A scene without one has no bindings,
// and an object without content is parsed as empty text. A list that cannot be parsed throws, so
// damage is not mistaken for a scene without bindings.
std::vector<NamedBinding> StoredBindings(const SmartRef<DataInstance>& scene) {
    for (const SmartRef<DataInstance>& file : MembersOf(scene, schema::kSceneContent)) {
        if (!win::EqualsNoCase(file->GetName(), kBindingsObjectName)) continue;
        const auto bindings = ParseBindingList(win::AsText(ContentOf(file).value_or(win::Bytes())));
        if (!bindings) ThrowAbout(scene, "has a damaged list of bindings");
        return *bindings;
    }
    return {};
}

void CompileStoredScene(const SmartRef<DataInstance>& scene, const CQueryManager& queries) {
    if (!StoredFile(scene, schema::kSdt)) ThrowAbout(scene, "has never been saved");
    // Checked before the savepoint and the first write, so a binding to a missing class or query
    // leaves the former compiled form in place.
    CheckBindings(scene, queries);
    DbSavepoint savepoint(scene->GetObjectDatabase());
    for (const SceneFile& file : kSceneFiles) {
        // A scene that has no saved table gets its compiled table cleared, so that a new page is
        // never paired with the table of an earlier compilation.
        if (file.compiledProperty) SetCompiled(scene, file, StoredFile(scene, file.property));
    }
    ThrowIfFailed(savepoint.Commit());
}

// Clears the compiled page and table together. The saved files stay, and FetchSceneForPlaying goes
// back to them.
void DropCompiledForm(const SmartRef<DataInstance>& scene) {
    DbSavepoint savepoint(scene->GetObjectDatabase());
    for (const SceneFile& file : kSceneFiles) {
        if (file.compiledProperty) SetCompiled(scene, file, std::nullopt);
    }
    ThrowIfFailed(savepoint.Commit());
}

}  // namespace core
