/*
 * Recognises a picture by its leading bytes and turns it into a global memory block that holds
 * header, colour table and pixels without gaps. Three paths meet in PackDib: bytes of unknown
 * format go there as they are, a bitmap file goes without its file header, and the other formats
 * are first decoded into a bitmap in memory. PackDib checks the header, then that the pixels lie
 * within the data, and only after that allocates and copies. Data that fails a check on the way
 * gives an empty handle.
 */
#include "editor/inspector/picture/PictureData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>

#include "editor/inspector/picture/Dib.h"
#include "platform/pictures/AnyPicDecoder.h"
#include "platform/pictures/Bmp.h"
#include "platform/pictures/WinBmp.h"

namespace {

using namespace std::string_view_literals;

// In the top byte of biYPelsPerMeter of every DIB that is shown.
constexpr DWORD kHeaderTag = 0xFE000000;

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

// An offset beyond the end must be caught first, since substr would throw. Data that ends within
// `bytes` simply does not match.
bool HasAt(win::ByteView data, size_t offset, std::string_view bytes) {
    return offset <= data.size() && win::AsText(data).substr(offset).starts_with(bytes);
}

// The format has no signature, only fields with few possible values.
bool LooksLikeTarga(win::ByteView data) {
    constexpr size_t kMapType = 1, kImageType = 2, kMapEntryBits = 7, kPixelBits = 16;
    // kPixelBits is the largest of the four offsets, so this one size test covers each index used
    // here.
    return data.size() > kPixelBits && IsOneOf(data[kMapType], {0, 1}) &&
           IsOneOf(data[kImageType], {0, 1, 2, 3, 9, 10, 11}) && IsOneOf(data[kMapEntryBits], {0, 8, 15, 16, 24, 32}) &&
           IsOneOf(data[kPixelBits], {8, 15, 16, 24, 32});
}

bool LooksLikePict(win::ByteView data) {
    constexpr size_t kVersionOffset = 522, kLargestWithoutPicture = 540;
    return data.size() > kLargestWithoutPicture &&
           (HasAt(data, kVersionOffset, "\x00\x11\x02\xFF"sv) || HasAt(data, kVersionOffset, "\x00\x11\x01"sv));
}

bool HasKnownPixels(const BITMAPINFO& dib) {
    const int bits = DibBitCount(dib);
    switch (DibCompression(dib)) {
        case BI_RGB:
            return IsOneOf(bits, {1, 4, 8, 16, 24, 32});
        case BI_BITFIELDS:
            return IsOneOf(bits, {16, 32});
        case BI_RLE8:
            return bits == 8;
        case BI_RLE4:
            return bits == 4;
        default:
            return false;
    }
}

bool IsSoundHeader(const BITMAPINFO& dib, size_t available) {
    const DWORD size = dib.bmiHeader.biSize;
    // The size is either 12, the old core header, or at least 40. Anything from 13 to 39 is
    // refused, because the fields of neither layout could be relied on.
    if (size > available || (size != sizeof(BITMAPCOREHEADER) && size < sizeof(BITMAPINFOHEADER))) return false;
    if (!pictures::HasSoundSize(DibWidth(dib), DibHeight(dib), DibCompression(dib))) return false;
    // With more bits per pixel the table is optional and its length comes from the file, so it is
    // limited by what the data could hold: 4000 bytes allow at most 1000 entries of 4 bytes.
    const size_t mostColours =
        DibBitCount(dib) <= kMostTableBits ? size_t{1} << kMostTableBits : available / sizeof(RGBQUAD);
    return HasKnownPixels(dib) && DibNumColors(dib) <= mostColours;
}

bool IsRunLength(const BITMAPINFO& dib) {
    return DibCompression(dib) == BI_RLE8 || DibCompression(dib) == BI_RLE4;
}

bool IsTopDown(const BITMAPINFO& dib) {
    return DibHeight(dib) < 0;
}

// Run-length rows differ in length, so only the header can tell their total. A zero there makes
// PackDib refuse the picture.
size_t PixelBytesOf(const BITMAPINFO& dib) {
    return IsRunLength(dib) ? dib.bmiHeader.biSizeImage : DibRowSize(dib) * std::abs(DibHeight(dib));
}

// Every DIB that is shown starts with its bottom row.
void CopyRowsBottomUp(const BITMAPINFO& dib, win::ByteView bits, std::span<BYTE> to) {
    if (!IsTopDown(dib)) {
        std::ranges::copy(bits, to.begin());
        return;
    }
    const size_t stride = DibRowSize(dib);
    // With a stride of 4 and 12 bytes, the rows at 0, 4 and 8 go to 8, 4 and 0. The size must be a
    // multiple of the stride, as the product in PixelBytesOf is.
    for (size_t at = 0; at < bits.size(); at += stride) {
        std::ranges::copy(bits.subspan(at, stride), to.begin() + static_cast<ptrdiff_t>(bits.size() - stride - at));
    }
}

// `data` starts with the header. The pixels start at `bitsOffset`, but never before the end of the colour table.
win::UniqueGlobal PackDib(win::ByteView data, size_t bitsOffset = 0, DWORD tagValue = 0) {
    if (data.size() < sizeof(BITMAPCOREHEADER)) return {};
    BITMAPINFO info{};
    std::memcpy(&info, data.data(), std::min(data.size(), sizeof info.bmiHeader));
    if (!IsSoundHeader(info, data.size())) return {};

    const size_t headSize = DibColourOffset(info) + PaletteSize(info);
    const size_t bitsStart = std::max(bitsOffset, headSize);
    const size_t bitsSize = PixelBytesOf(info);
    // The start is compared first, so the subtraction cannot wrap around, as a sum of start and
    // size could.
    if (bitsSize == 0 || bitsStart > data.size() || bitsSize > data.size() - bitsStart) return {};
    if (IsRunLength(info) && !pictures::RunsAreWhole(info.bmiHeader, data.subspan(bitsStart, bitsSize))) return {};

    win::UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, headSize + bitsSize));
    const win::LockedGlobal packed(block.Get());
    if (!packed) return {};
    std::ranges::copy(data.first(headSize), packed.Bytes().begin());
    CopyRowsBottomUp(info, data.subspan(bitsStart, bitsSize), packed.Bytes().subspan(headSize));
    // A 12-byte header has colours or pixels in that place.
    if (info.bmiHeader.biSize >= sizeof(BITMAPINFOHEADER)) {
        auto& header = *packed.As<BITMAPINFOHEADER>();
        // The rows have been turned over by now, so a height left negative would show the picture
        // upside down.
        header.biHeight = std::abs(header.biHeight);
        header.biYPelsPerMeter = static_cast<LONG>(kHeaderTag | tagValue);
    }
    return block;
}

win::UniqueGlobal PackBitmapFile(win::ByteView data) {
    BITMAPFILEHEADER file{};
    if (data.size() < sizeof file) return {};
    std::memcpy(&file, data.data(), sizeof file);
    // bfOffBits counts from the start of the file, but PackDib counts from the info header, 14
    // bytes later: 54 becomes 40. An offset that is too small becomes 0, and the pixels are then
    // taken to follow the colour table.
    return PackDib(data.subspan(sizeof file), file.bfOffBits > sizeof file ? file.bfOffBits - sizeof file : 0);
}

win::UniqueGlobal Decode(win::ByteView data) {
    CWinBmp bitmap;
    if (!CAnyPicDecoder::MakeBmp(data.data(), data.size(), &bitmap)) return {};
    DWORD tagValue = 0;
    bitmap.GetTagValue(&tagValue);
    // PackDib copies what it keeps, so `bitmap` may go when this function returns.
    return PackDib({reinterpret_cast<const BYTE*>(bitmap.GetBMI()), bitmap.GetMemUsed()}, 0, tagValue);
}

}  // namespace

// A packed DIB with a 40-byte header does not pass for Targa: its byte 16 is the low byte of
// biCompression, 0 to 3 for the kinds accepted here, and no Targa depth.
PictureFormat DetectPictureFormat(win::ByteView data) {
    if (HasAt(data, 0, "BM")) return PictureFormat::Bmp;
    if (LooksLikeTarga(data)) return PictureFormat::Targa;
    // The sv suffix keeps the zero bytes. As a plain C string the second signature would shrink to
    // "MM".
    if (HasAt(data, 0, "II*\0"sv) || HasAt(data, 0, "MM\0*"sv)) return PictureFormat::Tiff;
    if (LooksLikePict(data)) return PictureFormat::Pict;
    if (HasAt(data, 0, "\xFF\xD8\xFF")) return PictureFormat::Jpeg;
    if (HasAt(data, 0, "GIF")) return PictureFormat::Gif;
    return PictureFormat::Unknown;
}

win::UniqueGlobal DibFromPictureData(win::ByteView data) {
    switch (DetectPictureFormat(data)) {
        case PictureFormat::Unknown:
            return PackDib(data);
        case PictureFormat::Bmp:
            return PackBitmapFile(data);
        default:
            return Decode(data);
    }
}
