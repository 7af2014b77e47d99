// What the database of the LOCAL connection holds of a scene, read as another program would after Varo has gone.
#pragma once

#include <optional>
#include <string>

namespace soak {

struct SceneState {
    std::string description;
    size_t objects = 0;  // on its page

    bool operator==(const SceneState&) const = default;
};

std::string LocalDatabasePath();
// What `PRAGMA integrity_check` says: "ok" for a sound file.
std::string IntegrityOf(const std::string& database);
// Nothing when the scene or its page is missing or cannot be read.
std::optional<SceneState> ReadScene(const std::string& database, const std::string& scene);

}  // namespace soak
