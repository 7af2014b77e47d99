// Decoding through the Windows Imaging Component.
#include <algorithm>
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

bool CopyPixels(IWICBitmapSource& source, CWinBmp& bitmap) {
    constexpr UINT kSourcePixelSize = 4;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(source.GetSize(&width, &height)) || !bitmap.Create(static_cast<int>(width), static_cast<int>(height)))
        return false;

    const UINT stride = width * kSourcePixelSize;
    std::vector<uint8_t> pixels(size_t{stride} * height);
    if (FAILED(source.CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size()), pixels.data()))) return false;

    const uint8_t* from = pixels.data();
    for (UINT y = 0; y < height; ++y) {
        uint8_t* to = bitmap.GetRow(static_cast<int>(y));
        for (UINT x = 0; x < width; ++x, from += kSourcePixelSize) {
            for (int component = 0; component < 3; ++component) *to++ = OverWhite(from[component], from[3]);
        }
    }
    return true;
}

// The codec fills a picture that was cut short with grey and reports success.
bool JpegIsComplete(Data data) {
    constexpr uint8_t kMarker = 0xFF;
    constexpr uint8_t kStartOfScan = 0xDA;
    constexpr uint8_t kEndOfImage[] = {kMarker, 0xD9};

    // The segments before the scan are stepped over, as they may hold a whole thumbnail.
    size_t at = 2;
    while (at + 4 <= data.size() && data[at] == kMarker) {
        if (data[at + 1] == kStartOfScan) return !std::ranges::search(data.subspan(at), kEndOfImage).empty();
        const bool isFillByte = data[at + 1] == kMarker;
        at += isFillByte ? 1 : 2 + (data[at + 2] << 8 | data[at + 3]);
    }
    return false;
}

// Wine's codec reads through a null colour table for a picture that has neither a global nor a local one.
bool GifHasColourTable(Data data) {
    constexpr size_t kScreenFlagsAt = 10;
    constexpr size_t kFirstBlockAt = 13;
    constexpr size_t kImageDescriptorSize = 10;
    constexpr uint8_t kHasColourTable = 0x80;
    constexpr uint8_t kImageSeparator = 0x2C;
    constexpr uint8_t kExtensionIntroducer = 0x21;
    if (data.size() < kFirstBlockAt) return false;
    if (data[kScreenFlagsAt] & kHasColourTable) return true;
    // Without a global table, the extensions before the first image are stepped over to its descriptor.
    size_t at = kFirstBlockAt;
    while (at < data.size() && data[at] == kExtensionIntroducer) {
        at += 2;
        while (at < data.size() && data[at] != 0) at += 1 + data[at];
        ++at;
    }
    return at + kImageDescriptorSize <= data.size() && data[at] == kImageSeparator &&
           (data[at + kImageDescriptorSize - 1] & kHasColourTable) != 0;
}

}  // namespace

bool DecodeWithSystemCodec(Data data, const GUID& container, CWinBmp& bitmap) {
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.PutVoid())))
        return false;
    const ComPtr<IWICBitmapSource> frame = OpenFirstFrame(*factory.Get(), data, container);
    return frame && CopyPixels(*frame.Get(), bitmap);
}

bool DecodeGif(Data data, CWinBmp& bitmap) {
    return GifHasColourTable(data) && DecodeWithSystemCodec(data, GUID_ContainerFormatGif, bitmap);
}

bool DecodeJpeg(Data data, CWinBmp& bitmap) {
    return JpegIsComplete(data) && DecodeWithSystemCodec(data, GUID_ContainerFormatJpeg, bitmap);
}

}  // namespace pictures
