#include "editor/foundation/drop/DroppedData.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/ole/OleDataObject.h"
#include "platform/pictures/WinBmp.h"

namespace {

template <class Owner>
Owner GetGdiData(const COleDataObject& data, CLIPFORMAT format) {
    const FORMATETC request = MakeFormatEtc(format, TYMED_GDI);
    STGMEDIUM medium{};
    if (!data.IsDataAvailable(format, &request) || !data.GetData(format, &medium, &request)) return {};
    return Owner(reinterpret_cast<decltype(Owner().Get())>(medium.hBitmap));
}

win::UniqueGlobal DibOfBitmap(HBITMAP bitmap, HPALETTE palette) {
    BITMAP size{};
    CWinBmp dib;
    if (!::GetObject(bitmap, sizeof size, &size) || !dib.Create(size.bmWidth, size.bmHeight)) return {};

    const win::UniqueDC dc(::CreateCompatibleDC(nullptr));
    if (palette) {
        ::SelectPalette(dc.Get(), palette, /*bForceBkgd=*/TRUE);
        ::RealizePalette(dc.Get());
    }
    BITMAPINFO format{dib.GetBMI()->bmiHeader, {}};
    uint8_t* const bottomRow = dib.GetRow(size.bmHeight - 1);
    if (!::GetDIBits(dc.Get(), bitmap, 0, size.bmHeight, bottomRow, &format, DIB_RGB_COLORS)) return {};
    return win::CopyToGlobal(dib.GetBMI(), dib.GetMemUsed());
}

// Each name ends with a terminator, and a second terminator ends the list. Readers go by that alone, and a list from
// another program need not have it inside its block.
bool IsFileListTerminated(std::span<const BYTE> block) {
    DROPFILES header{};
    if (block.size() < sizeof header) return false;
    std::memcpy(&header, block.data(), sizeof header);
    if (header.pFiles >= block.size()) return false;

    const size_t unit = header.fWide ? sizeof(wchar_t) : sizeof(char);
    bool afterTerminator = false;
    for (size_t at = header.pFiles; at + unit <= block.size(); at += unit) {
        const bool isTerminator =
            std::all_of(block.begin() + at, block.begin() + at + unit, [](BYTE b) { return b == 0; });
        if (isTerminator && afterTerminator) return true;
        afterTerminator = isTerminator;
    }
    return false;
}

}  // namespace

bool OffersBitmap(const COleDataObject& data) {
    return data.IsDataAvailable(CF_BITMAP) || data.IsDataAvailable(CF_DIB);
}

DropKind DropKindOfStandardData(const COleDataObject& data) {
    if (data.IsDataAvailable(CF_HDROP)) return DropKind::Files;
    if (OffersBitmap(data)) return DropKind::Bitmap;
    return data.IsDataAvailable(CF_TEXT) ? DropKind::Text : DropKind::None;
}

std::optional<DroppedData> FetchDroppedData(const COleDataObject& data, DropKind kind) {
    if (kind == DropKind::Bitmap) {
        if (win::UniqueGlobal dib = GetBitmapData(data)) return DroppedData{{}, std::move(dib), {}};
    } else if (kind == DropKind::Text) {
        if (const auto text = GetTextData(data)) return DroppedData{{}, {}, *text};
    } else if (HasPayload(kind)) {
        if (const auto payload = GetPrivateData(data, QuillonObjectFormat)) return DroppedData{*payload, {}, {}};
    }
    return std::nullopt;
}

std::optional<std::string> GetTextData(const COleDataObject& data) {
    const win::UniqueGlobal block(data.GetGlobalData(CF_TEXT));
    const win::LockedGlobal text(block.Get());
    if (!text) return std::nullopt;
    return std::string(text.As<char>(), ::strnlen(text.As<char>(), text.Size()));
}

win::UniqueGlobal GetBitmapData(const COleDataObject& data) {
    if (win::UniqueGlobal dib{data.GetGlobalData(CF_DIB)}) return dib;
    const auto bitmap = GetGdiData<win::UniqueBitmap>(data, CF_BITMAP);
    const auto palette = GetGdiData<win::UniquePalette>(data, CF_PALETTE);
    return bitmap ? DibOfBitmap(bitmap.Get(), palette.Get()) : win::UniqueGlobal();
}

bool ForwardDroppedFiles(const COleDataObject& data, HWND window, POINT clientPoint) {
    win::UniqueGlobal files(data.GetGlobalData(CF_HDROP));
    {
        const win::LockedGlobal header(files.Get());
        if (!IsFileListTerminated(header.Bytes())) return false;
        header.As<DROPFILES>()->pt = clientPoint;
        header.As<DROPFILES>()->fNC = FALSE;
    }
    // The handler frees the block with DragFinish.
    ::SendMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(files.Release()), 0);
    return true;
}
