// The two reports on the installed plug-ins that the command line can ask for.
#pragma once

namespace shell {

// Asks for a file and lists every plug-in with its type and version in it.
void ReportPluginIds();
// Asks for a file and lists every message, action and property with its help id. Clears the page.
void ReportHelpIds();

}  // namespace shell
