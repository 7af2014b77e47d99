// What an update handler sets the state of: a menu item, a tool bar button or a status bar pane.
#pragma once

#include <windows.h>

class CCmdTarget;

// By itself it only records the state; each kind of item derives a class that shows it.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    void Enable(BOOL enable = TRUE);
    virtual void SetCheck(int check = 1) { m_checked = check != 0; }
    virtual void SetText(const char* /*text*/) {}

    // Asks the target's update handler. When that neither enables nor disables the item and `disableIfNoHandler` is
    // set, the item is enabled exactly if the command has a handler.
    void DoUpdate(CCmdTarget& target, bool disableIfNoHandler);
    bool IsEnabled() const { return m_enabled; }
    bool IsChecked() const { return m_checked; }

    const UINT m_nID;

protected:
    virtual void ShowEnabled(bool /*enabled*/) {}

private:
    bool m_enabled = true;
    bool m_enableCalled = false;
    bool m_checked = false;
};
