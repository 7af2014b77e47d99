// Having the object plug-ins make objects, and putting those on the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pluginmanager/ObjectProtocol.h"

class KFObject;

namespace shell {

// In the plug-in manager's order.
std::vector<uint16_t> ObjectPluginTypes();

// Empty when the plug-in gives none.
std::string ObjectPluginName(uint16_t type);

// The record for a new object on the stage. It points into the name.
plugin::CreationRecord NewObjectRecord(const std::string& name, DWORD id);

// The answer holds no object when the plug-in made none.
plugin::CreationAnswer AskPluginToCreate(uint32_t type, plugin::CreationRecord record);

// A quiet creation leaves the selection alone.
void CreateObjectFromMenu(uint16_t type, bool quiet);
KFObject* CreateObjectFromPlugin(uint16_t type, bool quiet);

// Gives the answer's object the size, position and z-order that it wishes for.
void PlaceNewObject(const plugin::CreationAnswer& answer);
void CenterOnCanvas(KFObject& object);

// Null when the background plug-in is missing.
KFObject* CreateDefaultBackground();

// The file's content id, the same for a file that is listed already; 0 when the file or the table is unavailable.
uint32_t AddFileToContentTable(const std::string& file, const std::string& tablePath);

}  // namespace shell
