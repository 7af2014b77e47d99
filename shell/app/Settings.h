// The author's preferences, as Varo.ini keeps them.
#pragma once

namespace shell {

// The values of Settings::guideColor.
enum GuideColor : int { kGuideBlack = 0, kGuideWhite = 1, kGuideGreen = 2 };

// Flags are numbers, not bool: whatever the file or a plug-in supplies is kept and written back unchanged.
struct Settings {
    int askForName = 1;
    int outlineDrawing = 1;
    int leaveContentBrowserUp = 0;
    int reloadLast = 0;
    int hierarchicalObjectList = 1;
    int stepDebug = 0;
    int guideColor = kGuideBlack;
    int disableSplash = 0;
    int loadCenter = 0;
    int guideStyle = 0;  // Non-zero snaps to the grid.
    int guideWidth = 16;
    int guideHeight = 16;
    int guideShow = 0;
    int alphabeticalPropertyList = 0;
};

}  // namespace shell
