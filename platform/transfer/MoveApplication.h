// Moves an application between databases by way of a folder of files.
#pragma once

#include <string>

#include "platform/database/hliptrs.h"

// Shows its own errors. A folder is given without a trailing backslash, and may be a bare drive.
class CMoveApplication {
public:
    // Writes the application, its scenes and their files into the subfolder named after it.
    bool OnExportApp(SmartRef<ObjectDatabase> database, const char* applicationName, const char* folder);

    // Reads the export in the folder, or else in its subfolder `applicationName` (which may be
    // null), all or nothing. Gives the path of a report when scene objects refer to instances of
    // the database that they came from; otherwise, and on failure, an empty text.
    std::string OnImportApp(SmartRef<ObjectDatabase> database, const char* folder, const char* applicationName);
};
