// Names and ids that no other object of the page has.
#pragma once

#include <windows.h>

#include <string>

class KFObject;

namespace shell {

void SpacesToUnderscores(char* text);

// The text, followed by 2, 3 ... when it is taken in any case. Raises the id to the first that is free. Internal
// objects and `skip` do not count.
std::string MakeUniqueName(const std::string& text, DWORD& id, const KFObject* skip);

// A unique name from a plug-in's name or a file's path.
std::string MakeObjectName(std::string base, DWORD& id);

// Lets the author change the name when the preferences say so. False when the dialog is cancelled.
bool ConfirmObjectName(std::string& name);

bool ShowObjectNameDialog(std::string& name);

}  // namespace shell
