// Storing, creating, copying, replacing and moving instances.
//
// An instance that lacks a mandatory or unique value is not stored: it opens in an inspector, whose Update Now finishes
// the job. `window` is the view from which that inspector is opened. `quiet` shows neither the
// busy indicator nor an inspector.
#pragma once

#include <windows.h>

#include "editor/inspector/PendingCommit.h"
#include "platform/database/hliptrs.h"

class CWnd;

// A new inspector window. Always true.
bool OpenInspectorForWindow(CWnd* window, ODBBaseClassPtr instance, PendingCommit pending, ODBBaseClassPtr replaced);
bool OpenInspectorOnInstance(CWnd* window, ODBBaseClassPtr instance, PendingCommit pending);

bool AddDataInstance(ODBBaseClassPtr instance, bool callerHoldsBlock = false, bool noBusyCallback = false);
bool UpdateDataInstance(ODBBaseClassPtr instance, bool callerHoldsBlock = false, bool noBusyCallback = false);
// Deletes the first and stores the second, all or nothing.
bool ReplaceDataInstanceRecord(ODBBaseClassPtr stored, ODBBaseClassPtr replacing, bool callerHoldsBlock = false);

// These two give the instance also when it was not stored, and open an inspector also when it was.
SmartRef<DataInstance> NewDataInstance(CWnd* window, ODBBaseClassPtr cls, bool callerHoldsBlock = false);
SmartRef<DataInstance> DuplicateDataInstance(CWnd* window, ODBBaseClassPtr instance, bool callerHoldsBlock = false,
                                             bool quiet = false);

// These two ask nothing.
bool CopyInstanceToClass(CWnd* window, ODBBaseClassPtr instance, ODBBaseClassPtr targetClass,
                         bool callerHoldsBlock = false);
bool MoveDataInstance(CWnd* window, ODBBaseClassPtr instance, ODBBaseClassPtr targetClass,
                      bool callerHoldsBlock = false);

// `replaced` keeps its identity and gets the values of `replacing`.
bool ReplaceDataInstance(CWnd* window, ODBBaseClassPtr replacing, ODBBaseClassPtr replaced,
                         bool callerHoldsBlock = false, bool quiet = false);

// `dib` is a packed DIB, which stays the caller's.
bool ReplaceMMContentWithBitmap(HGLOBAL dib, ODBBaseClassPtr instance, bool callerHoldsBlock = false);
void NewInstanceFromBitmap(HGLOBAL dib, ODBBaseClassPtr cls, bool callerHoldsBlock = false);
