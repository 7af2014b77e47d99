#include "platform/pictures/AnyPicDecoder.h"

#include <new>
#include <string_view>

#include "platform/pictures/Decoders.h"

namespace {

using namespace std::string_view_literals;

bool Decode(pictures::Data data, CWinBmp& bitmap) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    const struct {
        std::string_view signature;
        bool (*decode)(pictures::Data, CWinBmp&);
    } formats[] = {
        {"BM", pictures::DecodeBmp},       {"\xFF\xD8\xFF", pictures::DecodeJpeg}, {"GIF", pictures::DecodeGif},
        {"II*\0"sv, pictures::DecodeTiff}, {"MM\0*"sv, pictures::DecodeTiff},
    };
    for (const auto& format : formats) {
        if (text.starts_with(format.signature)) return format.decode(data, bitmap);
    }
    // Neither begins with a signature, and Targa has none at all.
    return pictures::DecodePict(data, bitmap) || pictures::DecodeTarga(data, bitmap);
}

}  // namespace

BOOL CAnyPicDecoder::MakeBmp(const void* data, size_t size, CWinBmp* bitmap) {
    if (!data || !bitmap || size > INT_MAX) return FALSE;
    try {
        CWinBmp decoded;
        if (!Decode({static_cast<const uint8_t*>(data), size}, decoded)) return FALSE;
        *bitmap = std::move(decoded);
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}
