// The document of a property inspector.
#pragma once

#include "platform/classlib/app/Document.h"

class VAROObjD : public CDocument {
    DECLARE_DYNCREATE(VAROObjD)
};
