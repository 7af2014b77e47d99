// Which files can hold which multimedia content. Extensions pass with their dot, in any case.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/database/hliptrs.h"

// The usual extension of a type; empty when it has none.
std::string GetMultimediaExtension(MMType type);

// A video or sound format other than .avi and .wav needs a class of its own in the family, which `formatClass` gets.
bool IsFileOfMultimediaType(MMType type, const char* extension, const SmartRef<FamilyData>& family,
                            SmartRef<ClassData>* formatClass = nullptr);

// The full paths of the files of a drop.
std::vector<std::string> DroppedFilePaths(HDROP drop);
// Whether at least one of them suits the type.
bool DroppedFilesMatchType(HDROP drop, MMType type, const SmartRef<FamilyData>& family);

// Brings an instance's "MinorType" property in line with its content's file name. False when it has no such property
// or the type is unknown.
bool UpdateMinorType(const ODBBaseClassPtr& object);
