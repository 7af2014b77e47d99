// Binds a C++ object to a window, so that a window procedure can find its object.
#pragma once

#include <windows.h>

class CWind {
public:
    CWind() = default;
    CWind(const CWind&) = delete;
    CWind& operator=(const CWind&) = delete;
    virtual ~CWind();

    // Binds this object to the window, which becomes m_hWnd.
    void SetObjectInstance(HWND window);
    // Ends the binding and clears m_hWnd. The window itself stays.
    void RemoveObjectInstance();
    // Null when no object is bound to the window.
    static CWind* GetObjectInstance(HWND window);

    HWND m_hWnd = nullptr;
};
