// Questions about names and database objects that many views and updates ask. Any handle may be passed.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/classlib/core/String.h"
#include "platform/database/hliptrs.h"

// A letter, then letters, digits and underscores; double-byte characters count as letters. `showMessage` explains a
// bad character to the author; a null or empty name is refused silently.
bool IsValidIdentifier(const char* text, bool showMessage);

// At the end of a tree's label edit: the name typed into its editor, which the system hands over wide, where the code
// page holds every letter of it; else nothing, after a box that shows it, for its look-alike would be another name.
// Without an editor, the name that the tree reported.
std::optional<CString> TypedLabel(HWND tree, const char* reported);

bool IsClassBuilt(const ODBBaseClassPtr& object);
// The class is not built, and neither edit lock is on.
bool CanEditClassDefinition(const ODBBaseClassPtr& object);
// Whether it is a class property, which has one value for all instances.
bool PropertyTypeMatchesDatabase(const ODBBaseClassPtr& object);

// As strcmp, with null before every text.
int SafeStrCmp(const char* a, const char* b);

// An ItemImage. With `asValue` a reference shows what it refers to; without, its class.
int GetObjectImageIndex(const ODBBaseClassPtr& object, bool asValue);

// Appends "<-" and the name of every superclass, depth first. False when the class is not live.
bool BuildSuperClassChain(const SmartRef<ClassData>& cls, CString& path);
// Among the direct superclasses; null when there is none of that name.
SmartRef<ClassData> FindSuperClass(const SmartRef<ClassData>& cls, const char* name);
