// What the Refresh commands are to reload from the database.
#pragma once

#include "platform/classlib/core/String.h"

enum class RefreshSubject { All = 0, FamilyList = 1, ClassData = 2 };

struct RefreshSettings {
    // For the family list
    CString familyText;
    int familyNumber = 0;
    // For class data
    CString familyName;
    CString className;
    int scope = 0;
};
