// The window of a Class Browser.
#pragma once

#include "editor/foundation/frames/VaroFrame.h"

class VAROClsW : public CVAROFrame {
    DECLARE_DYNCREATE(VAROClsW)
};
