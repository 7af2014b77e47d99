// The arithmetic of aligning, centring and spacing objects.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

namespace shell {

// The numbers are those of DTAlignObjects.
enum class AlignMode {
    Leftmost = 0,
    Rightmost = 1,
    Bottommost = 2,
    Topmost = 3,
    CenterHorizontal = 4,
    CenterVertical = 5,
    CenterHorizontallyOnScene = 6,
    CenterVerticallyOnScene = 7,
    SpaceHorizontal = 8,
    SpaceVertical = 9,
};

// The new top left corner of each rectangle. The two centre modes line up with the reference when there is one.
std::vector<POINT> AlignedPositions(AlignMode mode, const std::vector<RECT>& bounds,
                                    const std::optional<RECT>& reference, SIZE scene);

}  // namespace shell
