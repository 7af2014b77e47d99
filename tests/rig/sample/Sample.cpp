// A window with a menu, a tree and a box, for the test tools to be tried on from another process.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

namespace {

constexpr UINT kAsk = 100;
constexpr UINT kLocked = 101;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A menu pick sends the bare identifier with a zero high word, so the whole of wParam can be
    // compared. The pressed button becomes the exit status: Yes gives 6, No gives 7.
    if (message == WM_COMMAND && wParam == kAsk) std::exit(::MessageBoxA(window, "Sure?", "Question", MB_YESNO));
    return ::DefWindowProcA(window, message, wParam, lParam);
}

HTREEITEM AddItem(HWND tree, HTREEITEM parent, const char* text) {
    TVINSERTSTRUCTA insert{parent, TVI_LAST};
    insert.item.mask = TVIF_TEXT;
    // The same structure serves for reading text back, hence the non-const pointer; an insert
    // copies the text and does not write to it.
    insert.item.pszText = const_cast<char*>(text);
    return TreeView_InsertItem(tree, &insert);
}

HMENU MakeMenu() {
    // Appending a popup hands it to its parent, and the bar goes to the window, which destroys the
    // whole chain with itself.
    const HMENU bar = ::CreateMenu();
    const HMENU file = ::CreatePopupMenu();
    const HMENU more = ::CreatePopupMenu();
    ::AppendMenuA(more, MF_GRAYED, kLocked, "Locked");
    ::AppendMenuA(more, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(more, MF_STRING, kAsk, "&Ask...\tF2");
    ::AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&Empty");
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    return bar;
}

}  // namespace

int main() {
    ::InitCommonControls();
    const WNDCLASSA windowClass{.lpfnWndProc = WindowProc, .lpszClassName = "Sample"};
    ::RegisterClassA(&windowClass);
    const HWND window = ::CreateWindowA("Sample", "Sample", WS_OVERLAPPEDWINDOW, 50, 50, 300, 200, nullptr, MakeMenu(),
                                        nullptr, nullptr);
    const HWND tree =
        ::CreateWindowA(WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0,
                        300, 200, window, nullptr, nullptr, nullptr);
    // The inner call runs first, and the handle it returns makes Fruit the parent of Pear.
    AddItem(tree, AddItem(tree, TVI_ROOT, "Fruit"), "Pear");
    ::ShowWindow(window, SW_SHOW);
    // Zero means WM_QUIT and -1 an error; both end the loop.
    for (MSG message; ::GetMessageA(&message, nullptr, 0, 0) > 0;) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}
