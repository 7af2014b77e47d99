#include "tests/support/Desktop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win/Text.h"
#include "tests/support/Input.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> AllDescendants(HWND parent) {
    std::vector<HWND> windows;
    if (parent) ::EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Read without a message, so that a busy window holds nobody up.
std::string Caption(HWND window) {
    wchar_t caption[512] = {};
    ::InternalGetWindowText(window, caption, std::size(caption));
    return win::FromWide(caption);
}

bool IsComboBox(HWND box) {
    return win::EqualsNoCase(win::WindowClassName(box), "ComboBox");
}

void Notify(HWND control, WORD code) {
    ::PostMessageA(::GetParent(control), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), code),
                   reinterpret_cast<LPARAM>(control));
}

}  // namespace

void Abort(const std::string& reason) {
    std::string captions;
    for (HWND window : TopWindows()) captions += " [" + Caption(window) + "]";
    throw std::runtime_error(reason + "\nWindows:" + captions + "\nScreenshot: " + FailureScreenshot());
}

std::vector<HWND> TopWindows() {
    std::vector<HWND> windows;
    ::EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) { return !::IsWindowVisible(window); });
    return windows;
}

HWND FindTopWindow(std::string_view caption) {
    for (HWND window : TopWindows()) {
        if (Caption(window).find(caption) != std::string::npos) return window;
    }
    return nullptr;
}

HWND WaitForWindow(std::string_view caption) {
    HWND window = nullptr;
    if (!WaitUntil([&] { return (window = FindTopWindow(caption)) != nullptr; })) {
        Abort("No window is called " + std::string(caption));
    }
    return window;
}

void WaitUntilGone(HWND window) {
    if (!WaitUntil([&] { return !::IsWindowVisible(window); })) Abort("Still there: " + Caption(window));
}

std::vector<HWND> Descendants(HWND parent, std::string_view className) {
    std::vector<HWND> windows = AllDescendants(parent);
    std::erase_if(windows, [&](HWND window) {
        return !::IsWindowVisible(window) || !win::EqualsNoCase(win::WindowClassName(window), className);
    });
    std::ranges::stable_sort(windows, {}, [](HWND window) {
        const RECT rect = ScreenRect(window);
        return std::pair(rect.left, rect.top);
    });
    return windows;
}

HWND Control(HWND parent, int id) {
    if (HWND child = ::GetDlgItem(parent, id)) return child;
    std::vector<HWND> windows = AllDescendants(parent);
    std::erase_if(windows, [&](HWND window) { return ::GetDlgCtrlID(window) != id; });
    if (windows.empty()) Abort(win::Format("%s has no control %d", Caption(parent).c_str(), id));
    const auto visible = std::ranges::find_if(windows, ::IsWindowVisible);
    return visible != windows.end() ? *visible : windows.front();
}

HWND Button(HWND parent, std::string_view label) {
    for (HWND button : Descendants(parent, "Button")) {
        if (PlainLabel(Caption(button)) == PlainLabel(label)) return button;
    }
    Abort(Caption(parent) + " has no button " + std::string(label));
}

std::string PlainLabel(std::string_view label) {
    std::string plain(label.substr(0, label.find('\t')));
    std::erase(plain, '&');
    return plain;
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT ToScreen(HWND window, POINT client) {
    ::ClientToScreen(window, &client);
    return client;
}

void Activate(HWND window) {
    const bool active = WaitUntil([&] {
        if (::GetForegroundWindow() == window) return true;
        ::SetForegroundWindow(window);
        return false;
    });
    if (!active) Abort("Cannot activate " + Caption(window));
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PostCommand(HWND window, UINT id) {
    ::PostMessageA(window, WM_COMMAND, id, 0);
}

void Press(HWND button) {
    if (!WaitUntil([&] { return ::IsWindowEnabled(button); })) Abort("Greyed: " + Caption(button));
    // BM_CLICK needs the capture, which another window may hold; so a push button is spared it.
    const LONG kind = ::GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
    if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON) {
        Notify(button, BN_CLICKED);
    } else {
        ::PostMessageA(button, BM_CLICK, 0, 0);
    }
}

void Press(HWND dialog, int id) {
    Press(Control(dialog, id));
}

void SetText(HWND dialog, int id, const std::string& text) {
    ::SendMessageA(Control(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TypeInto(HWND dialog, int id, std::wstring_view text) {
    const HWND field = Control(dialog, id);
    Activate(dialog);
    ::SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    // The dialog selects the text only of a field that did not have the focus. One of these two is the field's, the
    // edit's or the combo box's.
    ::SendMessageA(field, EM_SETSEL, 0, -1);
    ::SendMessageA(field, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    Type(text);
}

bool IsChecked(HWND dialog, int id) {
    return ::SendMessageA(Control(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

Texts Choices(HWND box) {
    const bool combo = IsComboBox(box);
    Texts texts;
    for (LRESULT i = 0, count = ::SendMessageA(box, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0); i < count; ++i) {
        // The narrow form of these messages brings no text back from another process.
        std::wstring text(::SendMessageW(box, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0) + 1, L'\0');
        ::SendMessageW(box, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        texts.push_back(win::FromWide(text.c_str()));
    }
    return texts;
}

void Choose(HWND box, const std::string& text) {
    size_t index = 0;
    const bool offered = WaitUntil([&] {
        const Texts texts = Choices(box);
        index = std::ranges::find(texts, text) - texts.begin();
        return index < texts.size();
    });
    if (!offered) Abort("Not among the choices: " + text);
    if (IsComboBox(box)) {
        ::SendMessageA(box, CB_SETCURSEL, index, 0);
        Notify(box, CBN_SELENDOK);
        Notify(box, CBN_SELCHANGE);
    } else {
        ::SendMessageA(box, LB_SETCURSEL, index, 0);
        Notify(box, LBN_SELCHANGE);
    }
}

}  // namespace test
