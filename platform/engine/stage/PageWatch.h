// Tells, after a call into the host or a plug-in, whether a stage and its objects are still there.
#pragma once

#include "platform/engine/stage/KFScrnmgr.h"

class PageWatch {
public:
    explicit PageWatch(const KFScrnmgr& screen)
        : m_screen(&screen), m_window(screen.Window()), m_generation(screen.Generation()) {}

    bool StageExists() const { return GetScreenManager(m_window) == m_screen; }
    bool ObjectsExist() const { return StageExists() && m_screen->Generation() == m_generation; }

private:
    const KFScrnmgr* m_screen;
    HWND m_window;
    unsigned m_generation;
};
