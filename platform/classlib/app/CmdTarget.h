// The base of everything that has a message map, and the scope that keeps such an object alive during a call.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/classlib/app/MessageMap.h"
#include "platform/classlib/core/Object.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

    CCmdTarget() = default;
    ~CCmdTarget() override;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Offers a command, state update or notification to this object and to those it passes commands on to.
    virtual bool RouteCommand(classlib::RoutedMessage& message) { return CallHandler(message); }

protected:
    static const classlib::MessageMap* GetThisMessageMap() { return nullptr; }
    virtual const classlib::MessageMap* GetMessageMap() const { return nullptr; }

    // Runs the handler that this object's own map has for the message. False when there is none.
    bool CallHandler(classlib::RoutedMessage& message);

    // Has OnFinalRelease called as soon as no call into this object is left on the stack.
    void ReleaseWhenUnused();
    virtual void OnFinalRelease() {}

private:
    friend class CallScope;
};

// Marks a call into an object: should its window be destroyed or its document closed meanwhile, it does not free itself
// before the scope ends. Every handler runs in one. Open one yourself where you enter a window by another road.
class CallScope {
public:
    explicit CallScope(CCmdTarget& target, HWND window = nullptr);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    // True once somebody has deleted the object outright.
    bool IsTargetDeleted() const { return m_target == nullptr; }

private:
    friend class CCmdTarget;

    CCmdTarget* m_target;
    HWND m_window;
    CallScope* m_outer;
    std::vector<CCmdTarget*> m_releases;
};
