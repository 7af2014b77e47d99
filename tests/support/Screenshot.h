// Pictures of the screen, written to build/win64/screenshots.
#pragma once

#include <windows.h>

#include <string>

namespace test {

// Lets pending paints happen, then writes NAME.png of a window, or of the whole screen. Returns the file's path.
std::string Screenshot(const std::string& name, HWND window = nullptr);

// The whole screen as it is, named after the running test.
std::string FailureScreenshot();

// The colour that the screen shows at a point of a window's client area.
COLORREF PixelAt(HWND window, POINT client);

}  // namespace test
