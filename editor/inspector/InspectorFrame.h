// The window of a property inspector.
#pragma once

#include "editor/foundation/frames/VaroFrame.h"

class VAROObjW : public CVAROFrame {
    DECLARE_DYNCREATE(VAROObjW)
};
