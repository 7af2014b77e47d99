// The ways to open a Class Browser. With a connection id of 0 each asks the author for a connection, and opens nothing
// when none is chosen. The new frame is the head of FramesNewestFirst.
#pragma once

#include "platform/database/hliptrs.h"

// Both make the connection the current one. The first is an export; the second is for the library itself.
extern "C" void ShowClassesWindow(unsigned connectionId);
void OpenClassesWindow(unsigned connectionId);

// The class pane starts at `root`, a family or a class. The current connection stays as it is.
void OpenClassWindowOn(ODBBaseClassPtr root, unsigned connectionId);
