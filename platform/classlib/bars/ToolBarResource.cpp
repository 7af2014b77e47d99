#include "platform/classlib/bars/ToolBarResource.h"

#include <span>

#include "platform/classlib/gdi/DC.h"
#include "platform/win/Handles.h"

namespace {

const char* const kToolBarType = MAKEINTRESOURCE(241);
constexpr COLORREF kTransparent = RGB(192, 192, 192);

// The image width, the image height, the number of commands and the commands.
template <class Word>
std::optional<classlib::ToolBarResource> Parse(std::span<const Word> words) {
    constexpr size_t kHeaderWords = 3;
    if (words.size() < kHeaderWords || words[2] > words.size() - kHeaderWords) return std::nullopt;
    const auto commands = words.subspan(kHeaderWords, words[2]);
    return classlib::ToolBarResource{CSize(words[0], words[1]), {commands.begin(), commands.end()}};
}

// Grey, and half-way to the colour of the bar.
COLORREF Faded(COLORREF color) {
    const int grey = (GetRValue(color) * 30 + GetGValue(color) * 59 + GetBValue(color) * 11) / 100;
    const int faded = (grey + GetGValue(::GetSysColor(COLOR_BTNFACE))) / 2;
    const COLORREF result = RGB(faded, faded, faded);
    return result == kTransparent ? result + 1 : result;
}

void Fade(CBitmap& strip) {
    BITMAP info{};
    strip.GetBitmap(&info);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const win::Selected selected(dc, strip);
    for (int y = 0; y < info.bmHeight; ++y) {
        for (int x = 0; x < info.bmWidth; ++x) {
            const COLORREF color = ::GetPixel(dc, x, y);
            if (color != kTransparent) ::SetPixelV(dc, x, y, Faded(color));
        }
    }
}

bool Fill(CImageList& images, CSize imageSize, const CBitmap& strip) {
    return images.Create(imageSize.cx, imageSize.cy, ILC_COLOR24 | ILC_MASK, 0, 1) &&
           images.Add(strip, kTransparent) >= 0;
}

}  // namespace

namespace classlib {

std::optional<ToolBarResource> LoadToolBarResource(UINT id) {
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = ::FindResource(module, MAKEINTRESOURCE(id), kToolBarType);
    if (!resource) return std::nullopt;
    const void* data = ::LockResource(::LoadResource(module, resource));
    const size_t size = ::SizeofResource(module, resource);

    // Resource compilers differ: some write 16-bit words after the version number 1, others plain 32-bit words.
    const std::span words(static_cast<const WORD*>(data), size / sizeof(WORD));
    if (!words.empty() && words[0] == 1) return Parse(words.subspan(1));
    return Parse(std::span(static_cast<const DWORD*>(data), size / sizeof(DWORD)));
}

bool LoadToolBarImages(UINT id, CSize imageSize, CImageList& normal, CImageList& disabled) {
    // Adding a bitmap with a mask colour spoils it, so each list gets a copy of its own.
    CBitmap strip;
    CBitmap fadedStrip;
    if (!strip.LoadBitmap(id) || !fadedStrip.LoadBitmap(id)) return false;
    Fade(fadedStrip);
    return Fill(normal, imageSize, strip) && Fill(disabled, imageSize, fadedStrip);
}

}  // namespace classlib
