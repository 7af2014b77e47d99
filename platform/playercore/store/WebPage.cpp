#include "platform/playercore/store/WebPage.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace core {
namespace {

constexpr std::string_view kMarker = "<!--VARO-->";
constexpr std::string_view kEndOfBody = "</body";

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

size_t FindEndOfBody(const std::string& page) {
    const auto matches = [](unsigned char inPage, char lowerCase) { return std::tolower(inPage) == lowerCase; };
    return std::find_end(page.begin(), page.end(), kEndOfBody.begin(), kEndOfBody.end(), matches) - page.begin();
}

}  // namespace

std::string DefaultWebPage(const std::string& applicationName) {
    return "<!DOCTYPE html>\r\n<html>\r\n<head><title>" + EscapeHtml(applicationName) +
           "</title></head>\r\n<body>\r\n" + std::string(kMarker) + "\r\n</body>\r\n</html>\r\n";
}

std::string EmbedScene(std::string page, const std::string& server, const std::string& connectionFileName,
                       const std::string& sceneOid) {
    const std::string element = "<embed src=\"" + EscapeHtml("http://" + server + "/" + connectionFileName) +
                                "\" scene=\"" + EscapeHtml(sceneOid) + "\">";
    const size_t marker = page.find(kMarker);
    if (marker != std::string::npos) return page.replace(marker, kMarker.size(), element);
    return page.insert(FindEndOfBody(page), element);
}

}  // namespace core
