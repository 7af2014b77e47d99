// The content plug-in for files: it decodes pictures, loads cursors and plays sounds.
#include "platform/win/Files.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>

#include "platform/pictures/AnyPicDecoder.h"
#include "platform/pluginmanager/Answering.h"
#include "platform/pluginmanager/ContentProtocol.h"
#include "platform/win/Handles.h"

namespace {

constexpr char kPluginName[] = "File";

// Only its table knows which file an id stands for, so all contents go by the plug-in's name.
bool NameContent(const plugin::ContentNameRequest& request, plugin::ContentNameAnswer& answer) {
    answer.contentType = plugin::kFileContent;
    answer.entry = plugin::ContentEntryOf(request.contentId);
    answer.name = kPluginName;
    return true;
}

// The pixels go over a band of rows at a time, since the system converts what it is given at once into a copy of the
// screen's kind.
HBITMAP ScreenBitmapOf(const CWinBmp& decoded) {
    constexpr size_t kBandSize = 1 << 20;
    const BITMAPINFO* info = decoded.GetBMI();
    const int width = decoded.GetWidth();
    const int height = decoded.GetHeight();
    const win::ClientDC screen;
    win::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
    if (!bitmap) return nullptr;
    const auto* bits = reinterpret_cast<const BYTE*>(&info->bmiHeader + 1);
    const size_t stride = (decoded.GetMemUsed() - sizeof info->bmiHeader) / height;
    const int bandRows = static_cast<int>(std::clamp<size_t>(kBandSize / stride, 1, height));
    // The rows of a bottom-up bitmap are counted from the bottom, as its bits are.
    for (int first = 0; first < height; first += bandRows) {
        const UINT rows = static_cast<UINT>(std::min(bandRows, height - first));
        if (SetDIBits(screen, bitmap.Get(), static_cast<UINT>(first), rows, bits + stride * first, info,
                      DIB_RGB_COLORS) != static_cast<int>(rows))
            return nullptr;
    }
    return bitmap.Release();
}

bool DecodePictureFile(const plugin::FileRequest& request, plugin::PictureAnswer& answer) {
    CWinBmp decoded;
    {
        // The file's bytes go before the screen's bitmap is made.
        const std::optional<win::Bytes> bytes = win::ReadWholeFile(request.path);
        if (!bytes || !CAnyPicDecoder::MakeBmp(bytes->data(), bytes->size(), &decoded)) return false;
    }
    answer.bitmap = ScreenBitmapOf(decoded);
    return answer.bitmap != nullptr;
}

bool LoadCursorFile(const plugin::FileRequest& request, plugin::CursorAnswer& answer) {
    answer.cursor = static_cast<HCURSOR>(LoadImageA(nullptr, request.path, IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
    return answer.cursor != nullptr;
}

bool soundStarted = false;

bool PlaySoundFile(const plugin::FileRequest& request) {
    soundStarted = true;
    return PlaySoundA(request.path, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

int StopSound() {
    if (std::exchange(soundStarted, false)) PlaySoundA(nullptr, nullptr, 0);
    return MPI_SUCCESS;
}

int Entry(uint32_t code, void* in, void* out) {
    using namespace plugin::content_code;
    switch (code) {
        case kName:
            return plugin::ReplyName(out, kPluginName);
        case kContentName:
            return plugin::Handle(NameContent, in, out);
        case kLoadPicture:
            return plugin::Handle(DecodePictureFile, in, out);
        case kLoadCursor:
            return plugin::Handle(LoadCursorFile, in, out);
        case kPlaySound:
            return plugin::Handle(PlaySoundFile, in);
        case plugin::kResetCode:
            return StopSound();
        default:
            return MPI_NOT_HANDLED;
    }
}

}  // namespace

extern "C" const plugin::Description* DescribePlugin() {
    static constexpr plugin::Description description{plugin::Kind::Content, plugin::kFileContent, Entry};
    return &description;
}
