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

// A file of a drop. Windows names it wide; `path` is the narrow path that reaches that same file: its own where the
// code page holds every letter of it, else its folder's short form and its own name, else its short form. Empty where
// none will do, or where the path would open a device, and `refusal` then says why, naming the file.
struct DroppedFile {
    std::string path;
    std::string refusal;
    // With its dot, as the file's own name has it: its type is judged by that.
    std::string extension;
};

std::vector<DroppedFile> DroppedFiles(HDROP drop);
// Those that suit the type, refused files included; the others are passed over without a word.
std::vector<DroppedFile> DroppedFilesOfType(HDROP drop, MMType type, const SmartRef<FamilyData>& family);
// Whether at least one of them suits the type, refused files included.
bool DroppedFilesMatchType(HDROP drop, MMType type, const SmartRef<FamilyData>& family);

// Whether the file can be taken. A refused file fails as a file that cannot be read does, and the last error names it.
bool IsReachable(const DroppedFile& file);

// For a drop that took some of its files: one box that names each of these that was refused, and none where none was.
// A drop that takes none reports its last error instead.
void ReportRefusedFiles(const std::vector<DroppedFile>& files);

// Brings an instance's "MinorType" property in line with its content's file name. False when it has no such property
// or the type is unknown.
bool UpdateMinorType(const ODBBaseClassPtr& object);
