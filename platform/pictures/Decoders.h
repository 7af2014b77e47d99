// The decoders behind CAnyPicDecoder. Each gives false for data that it cannot read in full.
#pragma once

#include <wincodec.h>

#include <cstdint>
#include <optional>
#include <span>

#include "platform/pictures/WinBmp.h"

namespace pictures {

using Data = std::span<const uint8_t>;

// A picture that shows a decoded frame with its top-left corner at `left`, `top` (neither negative), white where the
// frame does not reach. What of the frame lies beyond the picture is not shown.
struct Canvas {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// `container` is one of the GUID_ContainerFormat values. The codec unpacks the picture at whatever size its header
// claims, so the callers check that first. Without a canvas the picture is the first frame alone.
bool DecodeWithSystemCodec(Data data, const GUID& container, CWinBmp& bitmap,
                           const std::optional<Canvas>& canvas = std::nullopt);
bool DecodeBmp(Data data, CWinBmp& bitmap);
bool DecodeGif(Data data, CWinBmp& bitmap);
bool DecodeJpeg(Data data, CWinBmp& bitmap);
bool DecodeTiff(Data data, CWinBmp& bitmap);
bool DecodeTarga(Data data, CWinBmp& bitmap);
bool DecodePict(Data data, CWinBmp& bitmap);

// One colour component as it looks on white paper.
inline uint8_t OverWhite(uint8_t component, uint8_t alpha) {
    return static_cast<uint8_t>((component * alpha + UINT8_MAX * (UINT8_MAX - alpha)) / UINT8_MAX);
}

}  // namespace pictures
