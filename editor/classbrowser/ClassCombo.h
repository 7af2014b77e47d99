// The list from which the author picks the class of a property.
#pragma once

#include "platform/database/hliptrs.h"

class CWnd;

// Appends the classes of that family, or the primitive types when there is no such family, and fits the drop height.
// `currentClass` is left out.
void FillClassCombo(CWnd& combo, SmartRef<ObjectDatabase> database, const char* familyName, const char* currentClass);
