// The ways to open a Class Browser.
#pragma once

// An export. 0 asks the author for a connection. The new frame is the head of FramesNewestFirst.
extern "C" void ShowClassesWindow(unsigned connectionId);
