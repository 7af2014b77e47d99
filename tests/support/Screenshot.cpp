/*
 * Copies parts of the screen into bitmaps, which are either written as PNG files or read for a
 * single colour. The copy is taken from the screen and not from the window, so anything that
 * covers the window is in the picture too.
 */
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/support/Desktop.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

win::UniqueBitmap Grab(const RECT& area) {
    const win::ClientDC screen;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Made to match the screen's DC, since a new memory DC holds a monochrome bitmap and one made
    // to match it would lose the colours.
    win::UniqueBitmap bitmap(::CreateCompatibleBitmap(screen, width, height));
    const win::UniqueDC memory(::CreateCompatibleDC(screen));
    // The bitmap is deselected before the function is left. A bitmap can be in only one DC at a
    // time, and PixelAt selects it into another.
    const win::Selected selected(memory.Get(), bitmap.Get());
    ::BitBlt(memory.Get(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    return bitmap;
}

bool WritePng(HBITMAP bitmap, const std::string& path) {
    // S_FALSE, for a thread that has COM already, counts as success and needs its CoUninitialize
    // too. A failure, as when the thread uses another threading model, must not be balanced.
    const bool initialised = SUCCEEDED(::CoInitialize(nullptr));
    // Declared before the COM pointers, so that it runs after they have released their objects.
    const win::ScopeExit uninitialise([&] {
        if (initialised) ::CoUninitialize();
    });
    win::ComPtr<IWICImagingFactory> factory;
    win::ComPtr<IWICBitmap> source;
    win::ComPtr<IWICStream> stream;
    win::ComPtr<IWICBitmapEncoder> encoder;
    win::ComPtr<IWICBitmapFrameEncode> frame;
    // The chain stops at the first step that fails. The order is fixed: the encoder needs its
    // stream before it can make a frame, and the frame is committed before the encoder, which
    // finishes the file.
    return SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                        factory.PutVoid())) &&
           SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, source.Put())) &&
           SUCCEEDED(factory->CreateStream(stream.Put())) &&
           SUCCEEDED(stream->InitializeFromFilename(win::ToWide(path).c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put())) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->WriteSource(source.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

std::string Save(const std::string& name, HWND window) {
    const std::string path = Environment("VARO_SCREENSHOTS") + "/" + win::SafeFileName(name) + ".png";
    const win::UniqueBitmap bitmap = Grab(ScreenRect(window ? window : ::GetDesktopWindow()));
    EXPECT_TRUE(WritePng(bitmap.Get(), path)) << path;
    // "Z:/home/a.png" becomes "/home/a.png".
    return path.substr(path.find('/'));  // Without Wine's drive letter it is the machine's own path.
}

}  // namespace

std::string Screenshot(const std::string& name, HWND window) {
    // Nothing tells when another thread's paints have reached the screen, and no check depends on the picture.
    constexpr ULONGLONG kPaintMilliseconds = 300;
    const ULONGLONG painted = ::GetTickCount64() + kPaintMilliseconds;
    (void)WaitUntil([&] { return ::GetTickCount64() >= painted; });
    return Save(name, window);
}

std::string FailureScreenshot() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and the picture is simply called "failed".
    return Save(info ? win::Format("failed-%s.%s", info->test_suite_name(), info->name()) : "failed", nullptr);
}

COLORREF PixelAt(HWND window, POINT client) {
    const POINT point = ToScreen(window, client);
    // Right and bottom are exclusive, so this is one pixel, which lies at 0, 0 in the copy.
    const win::UniqueBitmap pixel = Grab({point.x, point.y, point.x + 1, point.y + 1});
    const win::UniqueDC memory(::CreateCompatibleDC(nullptr));
    const win::Selected selected(memory.Get(), pixel.Get());
    return ::GetPixel(memory.Get(), 0, 0);
}

}  // namespace test
