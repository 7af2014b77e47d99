// The engine's hold on a stage window: it paints the page and takes the mouse, and passes everything else on.
#pragma once

#include <windows.h>

#include "platform/engine/stage/StageMouse.h"
#include "platform/win/Handles.h"

class KFScrnmgr;

class StageWindow : win::Pinned {
public:
    explicit StageWindow(KFScrnmgr& screen);
    ~StageWindow();

    // Paints the area, or the whole stage, at once, and then calls the paint hook.
    void Repaint(const RECT* area);
    StageMouse& Mouse() { return m_mouse; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool PrepareBuffer(HDC dc, SIZE size);
    void Render(HDC dc, const RECT& area);

    KFScrnmgr& m_screen;
    StageMouse m_mouse;
    // The page is composed here and reaches the window in one piece, so that nothing flickers.
    win::UniqueBitmap m_buffer;
    SIZE m_bufferSize = {};
};
