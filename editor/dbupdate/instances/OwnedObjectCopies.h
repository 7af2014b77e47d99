// The steps of a deep copy that work on one property. They take no block and show nothing.
//
// False and null mean that the database or the cache failed, and leave the reason as the database's last error. A
// missing property, a NIL value, an empty collection and a shared file are no failure: there is just nothing to do.
#pragma once

#include "editor/dbupdate/instances/OwnedObjects.h"

bool SetStringPropertyByName(DataInstance& instance, const char* property, const char* text);
bool SetReferencePropertyByName(DataInstance& instance, const char* property, const SmartRef<DataInstance>& referenced);
// Writes the naming property; a null or empty name leaves it.
bool SetInstanceName(DataInstance& instance, const char* name);

// A stored file object of the same class and content, called `name`. It passes through a folder of its own in the
// local cache.
SmartRef<DataInstance> CopyMMFileObject(DataInstance& file, const std::string& name);

// When the source owns the property's file, the target gets a copy under its own name.
bool CopyFileObjectProperty(DataInstance& source, DataInstance& target, const FileProperty& property);
// Fills the target's collection with copies of all the source's members. Files that the source owns get the target's
// name.
bool CopyCollectionMembers(DataInstance& source, DataInstance& target, const MemberProperty& property);
