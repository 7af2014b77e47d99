// The size of the stage window, which follows the page's canvas and cannot be changed by dragging.
#pragma once

#include <windows.h>

namespace shell {

// The outer size of the main window for the present canvas.
SIZE StageSizeFromCanvas();

// The top left corner that centres a window of this size, never above or left of the screen.
POINT CenteredOnScreen(SIZE window, SIZE screen);
SIZE ScreenSize();
SIZE StageClientSize();

void ResizeStage(int width, int height, bool keepBackgrounds);

// Answers WM_GETMINMAXINFO, first applying the size that a running page has asked for.
void GetStageMinMaxInfo(HWND window, MINMAXINFO& info);

// The canvas for a size that the author chose: no larger than the screen, and the default for a tiny extent.
SIZE LimitCanvasSize(SIZE chosen, SIZE screen);

void ShowPageSizeDialog();

}  // namespace shell
