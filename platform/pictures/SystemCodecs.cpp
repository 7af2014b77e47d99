// Decoding through the Windows Imaging Component.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/pictures/Decoders.h"
#include "platform/win/Handles.h"

namespace pictures {
namespace {

using win::ComPtr;

// Pictures are decoded on threads that may not have started COM.
class ComScope : win::Pinned {
public:
    ComScope() : m_started(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (m_started) CoUninitialize();
    }

private:
    bool m_started;
};

ComPtr<IWICBitmapSource> OpenFirstFrame(IWICImagingFactory& factory, Data data, const GUID& container) {
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    const bool opened =
        SUCCEEDED(factory.CreateStream(stream.Put())) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size()))) &&
        SUCCEEDED(factory.CreateDecoder(container, nullptr, decoder.Put())) &&
        SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, frame.Put())) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), converted.Put()));
    return opened ? std::move(converted) : ComPtr<IWICBitmapSource>();
}

// The codec hands over blue, green, red and alpha; the bitmap holds blue, green and red.
constexpr UINT kSourcePixelSize = 4;
constexpr size_t kAlpha = 3;
constexpr size_t kPixelSize = 3;

// Makes the bitmap, white wherever the frame will not cover it.
bool StartCanvas(const Canvas& canvas, bool covered, CWinBmp& bitmap) {
    if (!bitmap.Create(canvas.width, canvas.height)) return false;
    if (covered) return true;
    for (int y = 0; y < canvas.height; ++y) std::fill_n(bitmap.GetRow(y), kPixelSize * canvas.width, UINT8_MAX);
    return true;
}

// Lays `width` pixels of a row of the frame over white.
void PlaceRow(const uint8_t* from, UINT width, uint8_t* to) {
    for (UINT x = 0; x < width; ++x, from += kSourcePixelSize) {
        for (size_t component = 0; component < kPixelSize; ++component)
            *to++ = OverWhite(from[component], from[kAlpha]);
    }
}

// The pixels come a band of rows at a time, so that beside the codec's own buffer only the result is held. The
// bitmap is made once the first band has come, so that a picture that the codec cannot unpack costs no more. Every row
// of the frame is unpacked, also where the canvas does not show it, so that a frame is read in full or not at all.
bool CopyPixels(IWICBitmapSource& source, const std::optional<Canvas>& placed, CWinBmp& bitmap) {
    constexpr size_t kBandSize = 1 << 20;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(source.GetSize(&width, &height)) || !CWinBmp::IsAllowedSize(width, height)) return false;
    const Canvas canvas = placed.value_or(Canvas{static_cast<int>(width), static_cast<int>(height)});
    const bool covered = canvas.left == 0 && canvas.top == 0 && static_cast<int64_t>(width) >= canvas.width &&
                         static_cast<int64_t>(height) >= canvas.height;
    const auto shownWidth = static_cast<UINT>(std::clamp<int64_t>(int64_t{canvas.width} - canvas.left, 0, width));

    const UINT stride = width * kSourcePixelSize;
    const UINT bandRows = static_cast<UINT>(std::clamp<size_t>(kBandSize / stride, 1, height));
    std::vector<uint8_t> band(size_t{stride} * bandRows);
    for (UINT top = 0; top < height; top += bandRows) {
        const UINT rows = std::min(bandRows, height - top);
        const WICRect rectangle{0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(rows)};
        if (FAILED(source.CopyPixels(&rectangle, stride, stride * rows, band.data()))) return false;
        if (top == 0 && !StartCanvas(canvas, covered, bitmap)) return false;
        for (UINT y = top; y < top + rows && shownWidth > 0; ++y) {
            const int64_t row = int64_t{canvas.top} + y;
            if (row >= canvas.height) break;
            PlaceRow(band.data() + size_t{stride} * (y - top), shownWidth,
                     bitmap.GetRow(static_cast<int>(row)) + kPixelSize * canvas.left);
        }
    }
    return true;
}

}  // namespace

bool DecodeWithSystemCodec(Data data, const GUID& container, CWinBmp& bitmap, const std::optional<Canvas>& canvas) {
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.PutVoid())))
        return false;
    const ComPtr<IWICBitmapSource> frame = OpenFirstFrame(*factory.Get(), data, container);
    return frame && CopyPixels(*frame.Get(), canvas, bitmap);
}

}  // namespace pictures
