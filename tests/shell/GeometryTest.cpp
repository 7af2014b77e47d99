// The stage's arithmetic, which needs no window.
#include "shell/app/FileNames.h"
#include "shell/stage/Alignment.h"
#include "shell/stage/DragGeometry.h"
#include "shell/window/StageSize.h"
#include "tests/shell/ShellFixture.h"

namespace shell {
namespace {

using Pair = std::pair<LONG, LONG>;

std::vector<Pair> Aligned(AlignMode mode, const std::vector<RECT>& bounds, std::optional<RECT> reference = {}) {
    std::vector<Pair> corners;
    for (const POINT point : AlignedPositions(mode, bounds, reference, {640, 480}))
        corners.emplace_back(point.x, point.y);
    return corners;
}

TEST(Alignment, EachModeMovesAlongOneAxis) {
    const std::vector<RECT> bounds = {{200, 10, 220, 40}, {0, 100, 21, 110}, {50, 30, 70, 50}};
    const struct {
        AlignMode mode;
        std::vector<Pair> corners;
    } cases[] = {
        {AlignMode::Leftmost, {{0, 10}, {0, 100}, {0, 30}}},
        {AlignMode::Rightmost, {{200, 10}, {199, 100}, {200, 30}}},
        {AlignMode::Topmost, {{200, 10}, {0, 10}, {50, 10}}},
        {AlignMode::Bottommost, {{200, 80}, {0, 100}, {50, 90}}},
        {AlignMode::CenterHorizontal, {{200, 10}, {200, 100}, {200, 30}}},
        {AlignMode::CenterVertical, {{200, 90}, {0, 100}, {50, 95}}},
        {AlignMode::CenterHorizontallyOnScene, {{310, 10}, {310, 100}, {310, 30}}},
        {AlignMode::CenterVerticallyOnScene, {{200, 225}, {0, 235}, {50, 230}}},
        {AlignMode::SpaceHorizontal, {{199, 10}, {0, 100}, {100, 30}}},
        {AlignMode::SpaceVertical, {{200, 10}, {0, 100}, {50, 60}}},
        {static_cast<AlignMode>(10), {{200, 10}, {0, 100}, {50, 30}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Aligned(c.mode, bounds), c.corners) << static_cast<int>(c.mode);
}

TEST(Alignment, CentringFollowsTheReferenceAndSpacingNeedsTwo) {
    const std::vector<RECT> one = {{30, 40, 50, 60}};
    EXPECT_EQ(Aligned(AlignMode::CenterHorizontal, one, RECT{0, 0, 10, 10}), (std::vector<Pair>{{-5, 40}}));
    EXPECT_EQ(Aligned(AlignMode::SpaceHorizontal, one), (std::vector<Pair>{{30, 40}}));
}

TEST(DragGeometry, ResizingLeadsThePointerSnapsAndKeepsAMinimum) {
    const struct {
        Grapple grapple;
        POINT pointer;
        SIZE spacing;
        Box resized;
    } cases[] = {
        {{1, 1}, {250, 170}, {1, 1}, {100, 100, 158, 78}},   {{-1, 0}, {80, 0}, {1, 1}, {72, 100, 128, 50}},
        {{0, -1}, {0, 90}, {1, 1}, {100, 82, 100, 68}},      {{1, 0}, {20, 0}, {1, 1}, {100, 100, 16, 50}},
        {{1, 1}, {250, 170}, {16, 10}, {100, 100, 156, 70}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxOf(ResizedBounds({100, 100, 200, 150}, c.grapple, c.pointer, c.spacing)), c.resized);
    }
}

TEST(DragGeometry, SnapsTowardZeroWithTheSpacingThatTheGridDialogAllows) {
    Settings settings;
    settings.guideStyle = 1;
    const POINT snapped = SnapToGrid({37, -5}, SnapSpacing(settings));
    EXPECT_EQ(Pair(snapped.x, snapped.y), Pair(32, 0));
    const std::pair<int, LONG> cases[] = {{0, 4}, {-1, 4}, {1, 4}, {5, 5}, {100000, 32}, {2147483647, 32}};
    for (const auto& [spacing, drawn] : cases) {
        settings.guideWidth = settings.guideHeight = spacing;
        EXPECT_EQ(Pair(GridSpacing(settings).cx, GridSpacing(settings).cy), Pair(drawn, drawn)) << spacing;
        EXPECT_EQ(SnapSpacing(settings).cx, drawn) << spacing;
    }
}

TEST(StageSize, StaysOnTheScreen) {
    const std::pair<SIZE, Pair> cases[] = {{{2000, 300}, {1024, 300}}, {{5, 0}, {640, 480}}, {{10, 900}, {10, 768}}};
    for (const auto& [chosen, canvas] : cases) {
        const SIZE limited = LimitCanvasSize(chosen, {1024, 768});
        EXPECT_EQ(Pair(limited.cx, limited.cy), canvas);
    }
    const POINT corner = CenteredOnScreen({646, 400}, {640, 480});
    EXPECT_EQ(Pair(corner.x, corner.y), Pair(0, 40));
}

TEST(FileNames, OnlyADotInTheFileNameEndsAPagesBase) {
    EXPECT_EQ(GotPathOf("C:\\a.b\\One.Two.SDT"), "C:\\a.b\\One.Two.GOT");
    EXPECT_EQ(PalettePathOf("C:\\a.b\\page"), "act");
    EXPECT_EQ(BackupPathOf("Varo"), "bup");
}

}  // namespace
}  // namespace shell
