// Small steps that many update routines share.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "editor/foundation/dialogs/Messages.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/database/Database.h"

class BaseTree;

// Passes the result of a database call on, after showing the database's error when it is false or null.
template <class Result>
Result Reported(Result result, const ODBBaseClassPtr& object) {
    if (!result) ShowDatabaseError(object);
    return result;
}

// The hourglass is gone again before any box that follows the call.
template <class Call>
auto WithWaitCursor(Call call) {
    const CWaitCursor wait;
    return call();
}

// Keeps the writes of `steps` to the object's database only if they return true. Notifications wait until the end.
template <class Steps>
bool AllOrNothing(const ODBBaseClassPtr& object, Steps steps) {
    DbSavepoint savepoint(object->GetObjectDatabase());
    return steps() && savepoint.Commit();
}

// Empty for a handle that is not live.
const char* NameOf(const ODBBaseClassPtr& object);

// False for no name, and after a message for one with a blank.
bool IsAcceptableName(const char* name);

// True for an instance property. The value of a class property is every instance's, so the author is asked.
bool MayChangeValue(const SmartRef<PropertyInfo>& property);

// Whether the tree still exists and has that item. Any write may have ended either.
bool IsItemShown(const BaseTree* tree, HTREEITEM item);
