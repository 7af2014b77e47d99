/*
 * Finds the module that contains this code and registers window classes with an arrow cursor and
 * no background brush.
 */
#include "platform/windowtools/WindowClass.h"

namespace windowtools {

HINSTANCE Module() {
    HMODULE module = nullptr;
    // The function's own address identifies the module, so in a DLL this yields the DLL and not
    // the program.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const char*>(&Module), &module);
    return module;
}

bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style, int extraBytes) {
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace windowtools
