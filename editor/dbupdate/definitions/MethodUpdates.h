// Changing the methods of classes.
#pragma once

#include "editor/dbupdate/Operand.h"

// Takes no block. Gives the copy.
SmartRef<MethodInfo> AddMethodTo(ODBBaseClassPtr method, SmartRef<ClassData> cls);

// An empty instance method, named by the database.
bool NewMethod(SmartRef<ClassData> cls, bool callerHoldsBlock = false);

// These three are true once they are confirmed and have the block: a copy that fails shows its own box.
bool DuplicateMethod(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock = false);
bool CopyMethodsToClass(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock = false);
// Gives the target the source's definition, within a class or between two. Folders pair their methods by name.
bool CopyMethodInfo(Operand source, Operand target, bool callerHoldsBlock = false);
inline constexpr auto& CopyMethodFolder = CopyMethodInfo;

bool MoveMethod(ODBBaseClassPtr method, SmartRef<ClassData> targetClass, bool callerHoldsBlock = false);
bool RenameMethod(const char* name, ODBBaseClassPtr method, bool callerHoldsBlock = false);

// The Delete command, which asks first, and the deletion itself.
bool DeleteMethod(ODBBaseClassPtr method);
bool DeleteMethodFrom(SmartRef<ClassData> cls, SmartRef<MethodInfo> method, bool callerHoldsBlock = false);
