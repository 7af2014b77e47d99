// The Debug palette: the messages of a run, stepping, and starting and stopping the run.
#pragma once

#include <string>

#include "shell/palettes/PaletteWnd.h"

namespace shell {

std::string FormatRunStamp(bool stopped, const SYSTEMTIME& time);

class CDebugPalette : public CPaletteWnd {
public:
    CDebugPalette();

    using CPaletteWnd::Show;
    HWND Show(HINSTANCE instance, HWND owner);

    // These three do nothing while the palette is closed.
    void AddMessage(const char* text);
    void SetStepWait(bool on);
    // Adds the time stamp of a run's start or end, and turns the Run button into Stop or back.
    void ReportRun(bool started);

    // While this holds, the message loop serves only this palette and painting.
    bool IsInStepWait() const { return m_stepWait; }

private:
    void OnOpen() override;
    void OnClose() override;
    void OnCommand(int id, int code) override;
    void SaveDebugOutput() const;

    bool m_stepWait = false;
};

}  // namespace shell
