// The real pointer and keyboard. Points are on the screen. The windows' own thread must be free to take the input:
// for windows of this process that start a modal loop (a drag, a menu), call these inside RunBeside.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/win/Handles.h"

namespace test {

enum class MouseButton { Left, Right };

void MoveTo(POINT point);
void ButtonDown(MouseButton button = MouseButton::Left);
void ButtonUp(MouseButton button = MouseButton::Left);

// Never taken for the second half of a double click.
void Click(POINT point, MouseButton button = MouseButton::Left);
void DoubleClick(POINT point);

// Moves there in steps, as a hand does.
void GlideTo(POINT point);
void Drag(POINT from, POINT to, MouseButton button = MouseButton::Left);

// Holds keys such as VK_CONTROL down.
class HeldKeys : win::Pinned {
public:
    HeldKeys(std::initializer_list<BYTE> keys);
    ~HeldKeys();

private:
    std::vector<BYTE> m_keys;
};

// PressKey('S', {VK_CONTROL})
void PressKey(BYTE key, std::initializer_list<BYTE> modifiers = {});
void Type(std::string_view text);
// Each letter as the system's keyboard hands over one that no key of the layout makes, as an input method or a
// layout of another language does: wide, whatever the code page holds.
void Type(std::wstring_view text);

}  // namespace test
