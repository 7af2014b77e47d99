// The document of a Class Browser: its connection and the class family that it shows.
#pragma once

#include "platform/classlib/app/Document.h"

class VAROClsD : public CDocument {
    DECLARE_DYNCREATE(VAROClsD)

    // The views follow when the database thread has looked the family up.
    void SetClassFamily(const char* name);
};
