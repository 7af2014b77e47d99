// Changing the property definitions of classes.
#pragma once

#include "editor/dbupdate/Operand.h"

// Takes no block. Gives the copy.
SmartRef<PropertyInfo> AddPropertyTo(ODBBaseClassPtr property, SmartRef<ClassData> cls);

// ALWAYS RETURNS FALSE. Unless the caller holds the block, a single property goes to the class at the root of the
// source's tree, if it has one.
bool DuplicateProperty(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock = false);
// True once it is confirmed and has the block: a copy that fails shows its own box.
bool CopyPropertiesToClass(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock = false);
// Gives the target the source's definition. Folders pair their properties by position; an empty target gets copies.
bool CopyPropertyInfo(Operand source, Operand target, bool callerHoldsBlock = false);
// ALWAYS RETURNS FALSE. For two folders: the target, a default display folder, gets those properties of its class that
// have the names of the source's.
bool ReplaceProperty(Operand source, Operand target, bool callerHoldsBlock = false);

// A new reference to `referencedClass`, or an existing property turned into one.
bool AddRefProperty(ODBBaseClassPtr referencedClass, ODBBaseClassPtr targetClass, bool callerHoldsBlock = false);
bool ReplaceRefProperty(ODBBaseClassPtr referencedClass, SmartRef<PropertyInfo> property,
                        bool callerHoldsBlock = false);

bool MoveProperty(ODBBaseClassPtr property, SmartRef<ClassData> targetClass, bool callerHoldsBlock = false);
bool RenameProperty(const char* name, ODBBaseClassPtr property, bool callerHoldsBlock = false);

// The Delete command, which asks first; in a default display folder it only takes the selected item off that list.
bool DeleteProperty(BaseTree& tree, ODBBaseClassPtr property);
bool DeletePropertyFrom(SmartRef<ClassData> cls, SmartRef<PropertyInfo> property, bool callerHoldsBlock = false);
