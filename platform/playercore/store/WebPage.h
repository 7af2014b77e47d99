// The HTML page of an application, and the published form of it.
#pragma once

#include <string>

namespace core {

std::string DefaultWebPage(const std::string& applicationName);

// Puts the element that plays the scene in place of the page's marker, else at the end of its body.
std::string EmbedScene(std::string page, const std::string& server, const std::string& connectionFileName,
                       const std::string& sceneOid);

}  // namespace core
