// Context help: topics of a help file, and short texts in a pop-up window.
#pragma once

#include <windows.h>

#include <string>

#include "platform/windowtools/Wind.h"

// Names the window on whose behalf help files are opened.
void PLWSetHelpClient(HWND window);
void PLWDoContextHelp(DWORD contextId, const char* helpFile);

// A pop-up of several lines at the pointer. It goes at the next click or key.
class CCHelpWind : public CWind {
public:
    ~CCHelpWind() override;

    // Replaces a pop-up that is still showing. With a context id and a help file, F1 opens that topic.
    bool Create(HWND owner, const char* text, DWORD contextId, const char* helpFile);
    void Destroy();

private:
    static LRESULT CALLBACK PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;

    DWORD m_contextId = 0;
    std::string m_helpFile;
};
