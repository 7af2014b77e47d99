// Keeps the open scene closed for the length of a command, and opens it again however the command ends.
//
//     SceneSuspension suspension(*this);
//     if (!suspension) return;
#pragma once

#include "editor/appmanager/ProjectFrame.h"

class SceneSuspension : win::Pinned {
public:
    explicit SceneSuspension(CProjectFrame& frame) : m_frame(frame), m_granted(frame.SuspendOpenScene(m_suspended)) {}
    ~SceneSuspension() { Resume(); }

    // False when the author wants the scene to stay open.
    explicit operator bool() const { return m_granted; }
    // Ends the suspension before the scope does.
    void Resume() {
        if (m_granted) m_frame.ResumeOpenScene(std::exchange(m_suspended, {}));
    }

private:
    CProjectFrame& m_frame;
    SuspendedScene m_suspended;
    bool m_granted;
};
