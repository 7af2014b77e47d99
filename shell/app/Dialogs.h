// What the shell's modal dialogs have in common.
#pragma once

#include <windows.h>

#include <string>

#include "shell/app/HelpTopics.h"

namespace shell {

// The bracket around everything modal; calls nest.
void DisableModelessWindows();
void EnableModelessWindows();

class ModelessWindowsDisabled {
public:
    ModelessWindowsDisabled() { DisableModelessWindows(); }
    ~ModelessWindowsDisabled() { EnableModelessWindows(); }
    ModelessWindowsDisabled(const ModelessWindowsDisabled&) = delete;
    ModelessWindowsDisabled& operator=(const ModelessWindowsDisabled&) = delete;
};

void CenterWindowOnParent(HWND parent, HWND window);

// The buffer holds the proposed name on entry and the chosen path afterwards. A path that does not fit is not
// chosen. The filter's pattern is "*." and the extension.
bool CommonFileDialog(HINSTANCE instance, HWND owner, char* buffer, int bufferSize, const char* filterDescription,
                      const char* extension, const char* title, bool save, const char* initialFolder);

// A dialog of the shell's resources that runs modally, centred over the main window.
class ModalDialog {
public:
    ModalDialog(int templateId, DWORD helpContext) : m_templateId(templateId), m_helpContext(helpContext) {}
    virtual ~ModalDialog() = default;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // True when it ended with OK.
    bool Run();

    // The window of the dialog made from that template while it is open, else null.
    static HWND WindowOf(int templateId);

protected:
    // Returns false when it has set the focus itself.
    virtual bool OnInit() = 0;
    // Returns false to keep the dialog open.
    virtual bool OnOk() = 0;
    virtual void OnCommand(int /*id*/, int /*notification*/) {}

    HWND Window() const { return m_window; }
    HWND Item(int id) const { return GetDlgItem(m_window, id); }
    bool IsChecked(int id) const { return IsDlgButtonChecked(m_window, id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) const { CheckDlgButton(m_window, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    std::string ItemText(int id, size_t maxLength) const;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Attach(HWND window);
    void Dispatch(int id, int notification);

    int m_templateId;
    DWORD m_helpContext;
    HWND m_window = nullptr;
};

}  // namespace shell
