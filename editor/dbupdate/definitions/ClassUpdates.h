// Creating, copying, moving, building and deleting classes. UpdateProtocol.h says what all update routines do alike.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/database/hliptrs.h"

class BaseTree;

// The database chooses the name. Without a superclass the second is the first.
SmartRef<ClassData> NewClass(SmartRef<FamilyData> family, bool callerHoldsBlock = false);
SmartRef<ClassData> NewSubClass(SmartRef<FamilyData> family, SmartRef<ClassData> superClass,
                                bool callerHoldsBlock = false);
// The copy is called name_1.
bool DuplicateClass(SmartRef<ClassData> cls, SmartRef<FamilyData> family, bool callerHoldsBlock = false);
// Takes no block. Null when there is none.
SmartRef<ClassData> FindClassByName(SmartRef<FamilyData> family, const char* name);

// A copy with inheritance into the class's own family is refused without a word.
bool CopyClassToFamily(SmartRef<ClassData> cls, SmartRef<FamilyData> family, bool withInheritance,
                       bool callerHoldsBlock = false);
// Both put a clone of `source` in the place of `target`, which `targetItem` shows: all or nothing. The first, for one
// family, calls it source_1; the second, for two, gives it the source's name.
bool CopyClassDefinition(BaseTree* tree, HTREEITEM targetItem, SmartRef<ClassData> source, SmartRef<ClassData> target,
                         SmartRef<FamilyData> family, bool callerHoldsBlock = false);
bool ReplaceClass(BaseTree* tree, HTREEITEM targetItem, SmartRef<ClassData> source, SmartRef<ClassData> target,
                  SmartRef<FamilyData> family, bool callerHoldsBlock = false);

// To the top of the family, or below `target`. A clone takes the class's name and the class is deleted.
bool MoveClassInFamily(SmartRef<ClassData> cls, SmartRef<FamilyData> family, bool callerHoldsBlock = false);
bool MoveClassToSubclass(SmartRef<ClassData> cls, SmartRef<ClassData> target, SmartRef<FamilyData> family,
                         bool callerHoldsBlock = false);

// Refuses a built class.
void RenameClass(const char* name, SmartRef<ClassData> cls, bool callerHoldsBlock = false);

// The Delete command, which asks first, and the deletion itself.
bool DeleteClass(ODBBaseClassPtr cls);
bool DeleteClassObject(SmartRef<ClassData> cls, bool callerHoldsBlock = false);

// Each does nothing unless the object is a class in the state that it needs. CompileClass shows the report.
bool BuildClass(ODBBaseClassPtr cls);
bool UnbuildClass(ODBBaseClassPtr cls);
bool CompileClass(ODBBaseClassPtr cls);

// Refills the superclass tree, if one is given, whether or not the database accepts.
bool AddSuperClass(BaseTree* tree, SmartRef<ClassData> superClass, SmartRef<ClassData> target,
                   bool callerHoldsBlock = false);
// From the class for which the tree's caret item is listed.
bool RemoveSuperClass(BaseTree& tree, SmartRef<ClassData> superClass);

// Whether it is a class with at least one instance, its subclasses' included. False while the thread is blocked.
bool CountClassInstances(ODBBaseClassPtr cls);
