// A status bar whose second pane moves while the database works for its frame.
#pragma once

#include "platform/classlib/bars/StatusBar.h"
#include "platform/win/Handles.h"

class BusyStatusBar : public CStatusBar {
public:
    static constexpr int kBusyPane = 1;
    static constexpr int kCellWidth = 32;

    BusyStatusBar();

    // Any thread. They do not nest: one Stop ends any number of Starts.
    void Start() { Request(true); }
    void Stop() { Request(false); }
    bool IsRunning() const { return m_running; }

protected:
    void DrawItem(DRAWITEMSTRUCT* item) override;
    DECLARE_MESSAGE_MAP()

private:
    void Request(bool run);
    LRESULT OnSetRunning(WPARAM run, LPARAM);
    void OnTimer(UINT_PTR id);
    void DrawCell(HDC dc) const;

    win::UniqueBitmap m_strip;
    int m_stripHeight = 0;
    int m_cellCount = 0;
    int m_cell = 0;
    bool m_running = false;
};
