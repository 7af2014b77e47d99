// One bare window and nothing else: the floor under the start-up figures of the programs.
#include <windows.h>

// Shows a single window and handles messages until it is closed. Closing destroys the window, its
// WM_DESTROY posts the quit message, GetMessageA then returns 0 and the program ends with code 0.
// The loop also ends on an error, since GetMessageA reports that as -1.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    constexpr char kClass[] = "BareWindow";
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DESTROY) ::PostQuitMessage(0);
        return ::DefWindowProcA(window, message, wParam, lParam);
    };
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClass;
    ::RegisterClassA(&windowClass);
    const HWND window = ::CreateWindowA(kClass, "Bare Window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640,
                                        480, nullptr, nullptr, instance, nullptr);
    ::ShowWindow(window, show);
    ::UpdateWindow(window);
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
    return 0;
}
