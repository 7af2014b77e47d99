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

}  // namespace pictures
