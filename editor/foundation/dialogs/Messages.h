// The editor's message boxes.
#pragma once

#include <windows.h>

#include "platform/database/hliptrs.h"

class CWnd;

// Shows a string under the caption "VARO Message" and returns the button. With an argument the string is a format.
int AppMessageBox(UINT textId, UINT type = MB_OK, const char* first = nullptr, const char* second = nullptr,
                  CWnd* owner = nullptr);

// Shows this thread's last database error after the prefix, or after "Error". Shows nothing when the object or its
// database is gone, or there has been no error.
void ShowDatabaseError(const ODBBaseClassPtr& object, const char* prefix = nullptr);
