// The content plug-in for files: it decodes pictures, loads cursors and plays sounds.
#include "platform/win/Files.h"

#include <windows.h>

#include <mmsystem.h>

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

bool DecodePictureFile(const plugin::FileRequest& request, plugin::PictureAnswer& answer) {
    const std::optional<win::Bytes> bytes = win::ReadWholeFile(request.path);
    CWinBmp decoded;
    if (!bytes || !CAnyPicDecoder::MakeBmp(bytes->data(), bytes->size(), &decoded)) return false;
    const BITMAPINFO* info = decoded.GetBMI();
    answer.bitmap = CreateDIBitmap(win::ClientDC(), &info->bmiHeader, CBM_INIT, info->bmiColors, info, DIB_RGB_COLORS);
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
