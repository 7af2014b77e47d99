// The shell's help file and its topics.
#pragma once

#include <windows.h>

namespace shell {

inline constexpr char kShellHelpFile[] = "Ztkv7edt.hlp";

enum HelpTopic : DWORD {
    kHelpGeneral = 5,  // Stands in wherever there is no other.
    kHelpDebug = 35,
    kHelpObjectName = 70,
    kHelpBehavior = 150,
    kHelpProperties = 905,
    kHelpSceneItems = 2375,
    kHelpPlugins = 2455,
    kHelpGrid = 2470,
    kHelpPreferences = 2475,
    kHelpPageSize = 2480,
    kHelpAbout = 2485,
};

}  // namespace shell
