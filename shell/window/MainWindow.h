// The main window, which is also the stage.
#pragma once

#include <windows.h>

namespace shell {

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void UpdateMainTitle();

// Notes an unsaved change and stars the title.
void MarkPageDirty();

void RedrawStage();
void RedrawStageArea(const RECT& area);

}  // namespace shell
