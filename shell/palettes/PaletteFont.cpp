#include "shell/palettes/PaletteFont.h"

#include "platform/win/Text.h"

namespace shell {
namespace {

constexpr char kFaceName[] = "MS P Gothic";
constexpr int kPointSize = 9;
constexpr int kPointsPerInch = 72;

}  // namespace

win::UniqueFont CreatePaletteFont(bool emphasised) {
    LOGFONTA font{};
    font.lfHeight = -kPointSize * GetDeviceCaps(win::ClientDC(), LOGPIXELSY) / kPointsPerInch;
    font.lfWeight = emphasised ? FW_BOLD : FW_NORMAL;
    font.lfItalic = emphasised;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;  // Decides where the face is not installed.
    win::CopyText(font.lfFaceName, kFaceName);
    return win::UniqueFont(CreateFontIndirectA(&font));
}

}  // namespace shell
