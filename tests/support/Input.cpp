#include "tests/support/Input.h"

#include "tests/support/Wait.h"

namespace test {
namespace {

// Windows read the pointer and the keys as they are now, not as they were at a message, so each event must have been
// taken before the next is made. A thread answers a sent message only between the messages that it handles.
void LetWindowsReact() {
    constexpr UINT kBusyMilliseconds = 5000;
    constexpr DWORD kPauseMilliseconds = 4;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        ::Sleep(kPauseMilliseconds);
        PumpMessages();
        for (HWND window : {::GetDesktopWindow(), ::GetForegroundWindow()}) {
            ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kBusyMilliseconds, nullptr);
        }
    }
}

// Two clicks count as a double click by their time stamps, so a new gesture moves the stamps on.
DWORD clockLead = 0;

void SendButton(DWORD event, DWORD time = ::GetTickCount() + clockLead) {
    INPUT input{.type = INPUT_MOUSE};
    input.mi.dwFlags = event;
    input.mi.time = time;
    ::SendInput(1, &input, sizeof input);
    LetWindowsReact();
}

void BeginGesture() {
    clockLead += 2 * ::GetDoubleClickTime();
}

void SendKey(BYTE key, DWORD flags) {
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    ::keybd_event(key, static_cast<BYTE>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC)),
                  flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
    LetWindowsReact();
}

std::vector<BYTE> heldKeys;

// After a move of the pointer Wine takes over the X server's modifier keys, of which none is down.
void PressHeldKeysAgain() {
    for (BYTE key : heldKeys) SendKey(key, 0);
}

// So does it when the X server hears late that another window was activated, which may come between a held key and
// the key pressed with it.
void PressLostHeldKeysAgain() {
    for (BYTE key : heldKeys) {
        if (!(::GetAsyncKeyState(key) & 0x8000)) SendKey(key, 0);
    }
}

}  // namespace

void MoveTo(POINT point) {
    // When Wine moves the X server's pointer, the desktop hears of the place that it leaves, and may take that for a
    // move back. At the next try that place is the right one.
    constexpr int kTries = 4;
    for (int i = 0; i < kTries; ++i) {
        ::SetCursorPos(point.x, point.y);
        LetWindowsReact();
        POINT now;
        if (::GetCursorPos(&now) && now.x == point.x && now.y == point.y && i > 0) break;
    }
    PressHeldKeysAgain();
}

void ButtonDown(MouseButton button) {
    BeginGesture();
    SendButton(button == MouseButton::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN);
}

void ButtonUp(MouseButton button) {
    SendButton(button == MouseButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP);
}

void Click(POINT point, MouseButton button) {
    MoveTo(point);
    ButtonDown(button);
    ButtonUp(button);
}

void DoubleClick(POINT point) {
    MoveTo(point);
    BeginGesture();
    const DWORD time = ::GetTickCount() + clockLead;
    for (DWORD event : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        SendButton(event, time);
    }
}

void GlideTo(POINT point) {
    constexpr int kSteps = 12;
    POINT from;
    ::GetCursorPos(&from);
    for (int step = 1; step <= kSteps; ++step) {
        MoveTo({from.x + (point.x - from.x) * step / kSteps, from.y + (point.y - from.y) * step / kSteps});
    }
}

void Drag(POINT from, POINT to, MouseButton button) {
    MoveTo(from);
    ButtonDown(button);
    GlideTo(to);
    MoveTo(to);
    ButtonUp(button);
}

HeldKeys::HeldKeys(std::initializer_list<BYTE> keys) : m_keys(keys) {
    for (BYTE key : m_keys) SendKey(heldKeys.emplace_back(key), 0);
}

HeldKeys::~HeldKeys() {
    for (BYTE key : m_keys) {
        std::erase(heldKeys, key);
        SendKey(key, KEYEVENTF_KEYUP);
    }
}

void PressKey(BYTE key, std::initializer_list<BYTE> modifiers) {
    const HeldKeys held(modifiers);
    PressLostHeldKeysAgain();
    const HeldKeys pressed{key};
}

void Type(std::string_view text) {
    for (char character : text) {
        const SHORT key = ::VkKeyScanA(character);
        if (HIBYTE(key) & 1) {
            PressKey(LOBYTE(key), {VK_SHIFT});
        } else {
            PressKey(LOBYTE(key));
        }
    }
}

void Type(std::wstring_view text) {
    for (const wchar_t letter : text) {
        for (const DWORD flags : {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
            INPUT input{.type = INPUT_KEYBOARD};
            input.ki.wScan = letter;
            input.ki.dwFlags = flags;
            ::SendInput(1, &input, sizeof input);
            LetWindowsReact();
        }
    }
}

}  // namespace test
