// Handing a method to the source editor, and storing what comes back.
#pragma once

#include "platform/database/hliptrs.h"

class CWnd;
struct MethodEditorInfo;

// `shownClass` is the class under which `tree` lists the method. What it only inherits opens read-only.
void OpenMethodSource(const SmartRef<MethodInfo>& method, const SmartRef<ClassData>& shownClass, CWnd& tree);

// The editor's save callback: all or nothing. Gives 1, or 0 after reporting and pointing at the fault.
int SaveMethodSource(MethodEditorInfo* info);
