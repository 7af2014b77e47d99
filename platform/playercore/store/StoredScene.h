// A scene as the database holds it: its page, its content files and its compiled form. What fails throws ErrorInfo.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/playercore/binding/Binding.h"
#include "platform/win/Bytes.h"
#include "platform/win/Digest.h"

class CQueryManager;

namespace core {

// Null for an unknown id.
SmartRef<DataInstance> FindScene(const SmartRef<ObjectDatabase>& database, const char* oid);
SmartRef<DataInstance> ApplicationOf(const SmartRef<DataInstance>& scene);

// Makes the scene's files in the cache the same as the stored ones.
void FetchSceneForEditing(const SmartRef<DataInstance>& scene);
// The same in the folder for playing, and from the compiled form if there is one. Gives the page's path.
std::string FetchSceneForPlaying(const SmartRef<DataInstance>& scene);
void FetchMissingContent(const SmartRef<DataInstance>& scene);

// Fingerprints of what the database holds of the scene's page, table, palette, description and content files, its
// list of bindings among them: all that a save of the scene writes, also when another program has stored it since this
// one read it. Nothing stands for what is not stored. Fingerprints, so that an open scene keeps no second copy of its
// pictures.
using SceneAsStored = std::vector<std::optional<win::Digest>>;
SceneAsStored ReadSceneAsStored(const SmartRef<DataInstance>& scene);

// Stores the page, table and palette that lie in the folder under `cachedName`. False when there is no such page.
bool StoreScene(const SmartRef<DataInstance>& scene, const std::string& folder, const std::string& cachedName);
// A file that cannot be found keeps the content that is stored under its name.
void StoreSceneContent(const SmartRef<DataInstance>& scene, const std::vector<std::string>& files,
                       const std::vector<NamedBinding>& bindings);
std::vector<NamedBinding> StoredBindings(const SmartRef<DataInstance>& scene);

// `queries` are those of the scene's application.
void CompileStoredScene(const SmartRef<DataInstance>& scene, const CQueryManager& queries);
void DropCompiledForm(const SmartRef<DataInstance>& scene);

}  // namespace core
