/*
 * Fills the local cache for one scene or for all scenes of an application. Both entry points look
 * up their stored objects and end in PreCache, which fetches the application, loads its queries,
 * and then fetches each scene and writes its marked pictures. One query manager and one value
 * reader serve all the scenes of a call.
 */
#include "platform/playercore/PreCache.h"

#include "platform/database/Database.h"
#include "platform/playercore/binding/BoundPictures.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/StoredApplication.h"
#include "platform/playercore/store/StoredScene.h"
#include "platform/queries/QueryManager.h"

namespace {

bool WritePreCachePictures(const SmartRef<DataInstance>& scene, core::ValueReader& reader) {
    bool written = true;
    for (const auto& [objectName, binding] : core::StoredBindings(scene)) {
        const std::optional<core::BoundValue> value = binding.preCache ? reader.Read(binding) : std::nullopt;
        // An unmarked binding, or one without an image, is skipped and is no failure. An empty
        // result from the writer is one, but &= still runs the call for each later picture.
        if (value && value->image) written &= !core::WriteBoundPicture(value->image, kStorageEachTime).empty();
    }
    return written;
}

int PreCache(const SmartRef<DataInstance>& application, const std::vector<SmartRef<DataInstance>>& scenes) {
    core::FetchApplication(application, core::PlayFolder());
    CQueryManager queries;
    core::LoadStoredQueries(application, queries);
    // The reader is given the address of the queries, so they are declared first and destroyed
    // last.
    core::ValueReader reader(application->GetObjectDatabase(), &queries);
    bool written = true;
    for (const SmartRef<DataInstance>& scene : scenes) {
        core::FetchSceneForPlaying(scene);
        written &= WritePreCachePictures(scene, reader);
    }
    return written ? kPreCacheDone : kPreCacheFailed;
}

}  // namespace

int DoPreCacheApp(SmartRef<ObjectDatabase> database, const char* applicationOid) {
    const SmartRef<DataInstance> application = core::FindApplication(database, applicationOid);
    // An application without scenes still counts as done; only a missing application or an
    // unwritten picture gives kPreCacheFailed.
    return application ? PreCache(application, core::ScenesOf(application)) : kPreCacheFailed;
}

int DoPreCacheScene(SmartRef<ObjectDatabase> database, const char* applicationOid, const char* sceneOid) {
    const SmartRef<DataInstance> application = core::FindApplication(database, applicationOid);
    const SmartRef<DataInstance> scene = core::FindScene(database, sceneOid);
    return application && scene ? PreCache(application, {scene}) : kPreCacheFailed;
}
