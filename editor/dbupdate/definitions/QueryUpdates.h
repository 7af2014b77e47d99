// Changing the queries of the active project. They are not in the database and raise no notification, so these
// routines refresh the views themselves; a view that is null is skipped. Without a project all of them fail silently.
#pragma once

#include <windows.h>

#include "platform/database/hliptrs.h"

class BaseTree;
class CWnd;

// Sent to a query list, which then fills itself again.
constexpr UINT QueryListRefillMessage = 0x0BAD;

// Reloads the Queries tab beside the class tree. A block is lifted for that time and taken again afterwards.
bool RefetchQueryList(BaseTree* tree, bool callerHoldsBlock = false);

// These three ask nothing. `targetView` is a class tree or a query list.
bool DuplicateQuery(BaseTree* tree, unsigned queryId, ODBBaseClassPtr cls, bool callerHoldsBlock = false);
bool CopyQueryToClass(BaseTree* sourceView, CWnd* targetView, unsigned queryId, ODBBaseClassPtr targetClass,
                      bool callerHoldsBlock = false);
bool MoveQuery(BaseTree* sourceView, CWnd* targetView, unsigned queryId, ODBBaseClassPtr targetClass,
               bool callerHoldsBlock = false);

// Both ask, copy the source and delete the target, so the id and the name change. The first is for queries of two
// classes, the second for one.
bool ReplaceQuery(CWnd* list, unsigned sourceId, unsigned targetId, ODBBaseClassPtr targetClass);
bool CopyQueryConditions(CWnd* list, unsigned sourceId, unsigned targetId);

bool RenameQuery(BaseTree* tree, const char* name, unsigned queryId, bool callerHoldsBlock = false);
