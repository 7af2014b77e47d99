// Editing multimedia content in other programs: out to a file of the local cache, and back when that has changed.
//
// An object stands for content as follows: a multimedia instance for its own, a property for that of its value, and
// any other instance for that of its first default display property.
#pragma once

#include <memory>
#include <string>

#include "platform/database/hliptrs.h"

struct DbJobArgument;

// The instance's property that is the first default display property of its class, or null.
SmartRef<PropertyInfo> FindDefaultMMProperty(SmartRef<DataInstance> instance);

// The multimedia instance whose content the object stands for. Null also when the references lead in a circle.
SmartRef<DataInstance> ContentHolderOf(const ODBBaseClassPtr& object);

// Gives the file's path, and records it in EditedFiles; a file that exists is not written again. Empty when the object
// stands for no picture, video or sound.
std::string WriteMMContentToCache(ODBBaseClassPtr object);
// Takes a FetchRequest. Writes the content of its Object, and posts NodeAction::OpenFile with the path as text.
int OpenMMContentJob(void* request);

// Asks about each recorded file that has changed. Null when there is nothing to take back. A file that then is not
// stored, because the job fails or never runs, is asked about again the next time.
//     if (auto files = CollectChangedMMFiles())
//         SubmitDbJob(frame, ReimportMMFilesJob, files.release(), STRUCTTYPE::FileList, ThreadLevel::InOrder);
std::unique_ptr<DbJobArgument> CollectChangedMMFiles();
int ReimportMMFilesJob(void* files);

// `block` is a global block, which stays the caller's.
bool ReplaceMMContentFromMemory(ODBBaseClassPtr object, void* block, std::size_t size);
