// The tool bar of the editor's frames, which notes when the mouse is at work in it.
//
// While it is, the frames put off their timer work and their command state updates, so that no button changes under
// the pointer.
#pragma once

#include "platform/classlib/bars/ToolBar.h"

class FloatToolBar : public CToolBar {
public:
    ~FloatToolBar() override { ReleaseFloatingFrame(); }

    // One flag for all tool bars.
    static bool IsMouseActive();
    static void SetMouseActive(bool active);

    // Stops watching the messages of the frame in which the bar floats.
    void ReleaseFloatingFrame();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnMoved();
    void NoteActivity(UINT message, WPARAM wParam, LPARAM lParam) const;

    HWND m_floatingFrame = nullptr;
};
