#include "shell/window/Help.h"

#include <string>

#include "platform/windowtools/ContextHelp.h"
#include "shell/CommandIds.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"

namespace shell {
namespace {

// Every other command has the general topic.
constexpr struct {
    int command;
    HelpTopic topic;
} CommandHelpTable[] = {
    {ID_PALETTE_DEBUG, kHelpDebug},
    {ID_PALETTE_BEHAVIOR, kHelpBehavior},
    {ID_OBJECT_PROPERTIES, kHelpProperties},
    {ID_PALETTE_SCENE_ITEMS, kHelpSceneItems},
    {ID_PALETTE_PLUGINS, kHelpPlugins},
    {ID_GRID_SETTINGS, kHelpGrid},
    {ID_PREFERENCES, kHelpPreferences},
    {ID_PAGE_SIZE, kHelpPageSize},
    {ID_SHELL_ABOUT, kHelpAbout},
};

constexpr char kAboutText[] =
    "VARO-Quillon Application Development Environment, version 1.1.3\n\n"
    "Copyright (c) Hollowmere & Marrowick. All rights reserved.\n"
    "This program may be used only under the terms of its licence.";

}  // namespace

DWORD HelpContextFor(DWORD contextId, int contextType, int controlId) {
    if (contextType != HELPINFO_MENUITEM) return contextId != 0 ? contextId : DWORD{kHelpGeneral};
    for (const auto& entry : CommandHelpTable) {
        if (entry.command == controlId) return entry.topic;
    }
    return kHelpGeneral;
}

bool ShowContextHelp(const char* helpFile, DWORD contextId, int contextType, int controlId) {
    if (App().m_bRunning) return false;
    PLWDoContextHelp(HelpContextFor(contextId, contextType, controlId), helpFile);
    return true;
}

void ShowAboutBox() {
    MessageBoxA(App().m_hMainWnd, kAboutText, (std::string("About ") + kMainCaption).c_str(), MB_OK);
}

}  // namespace shell
