// The editor library's application object: its start and stop, its document templates and its help.
//
// The library has no message loop and no thread of its own. Every entry into it, be it an export, a job or a callback,
// opens with a ModuleStateGuard.
#pragma once

#include <map>
#include <optional>

#include "editor/foundation/app/EditorState.h"
#include "platform/classlib/app/DocTemplate.h"
#include "platform/classlib/app/WinApp.h"

class CProjectFrame;

class CEditorApp : public CWinApp {
public:
    // StartServices, then OpenApplicationManager.
    BOOL InitInstance() override;
    int ExitInstance() override;

    // Everything that the editor needs apart from a window. Each success is matched by one ExitInstance.
    bool StartServices();
    // Creates the Application Manager unless it exists, and shows it where it was last.
    bool OpenApplicationManager();
    bool IsStarted() const;

    // The Application Manager; null before it is opened and after it has closed.
    CProjectFrame* GetProjectFrame() const;
    // What is open in the Application Manager; null without one.
    SmartRef<DataInstance> GetOpenApplication() const;
    SmartRef<DataInstance> GetOpenScene() const;

    // For IDR_CLASS_BROWSER, IDR_OBJECT_INSPECTOR, IDR_CLASS_INSPECTOR or IDR_SCENE_ITEM_INSPECTOR.
    CMultiDocTemplate& GetTemplate(UINT resourceId);

    // Serves only help on commands, as a popup. Use ShowHelp for everything else.
    void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT) override;
    // The editor's help file, with one of the system's HELP_ commands.
    void ShowHelp(UINT command, DWORD_PTR data = 0);

    DECLARE_MESSAGE_MAP()

private:
    CProjectFrame* m_projectFrame = nullptr;
    std::map<UINT, CMultiDocTemplate*> m_templatesById;
};

CEditorApp& EditorApp();

// The help context for the data of a WinHelp request; nothing unless it asks about a command.
std::optional<DWORD> CommandHelpContext(DWORD_PTR data);
