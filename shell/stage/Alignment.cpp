/*
 * Computes new top-left corners for rectangles to be aligned, centred or spaced, without moving
 * anything itself. AlignedPositions reduces each rectangle to a Span on the axis that the mode
 * changes, lets Align shift the starts, and joins them with the unchanged coordinate of the other
 * axis. The spans keep the order of the bounds, so position i belongs to rectangle i.
 */
#include "shell/stage/Alignment.h"

#include <algorithm>
#include <functional>

namespace shell {
namespace {

// A rectangle seen along the one axis that a mode changes.
struct Span {
    LONG start;
    LONG extent;

    LONG End() const { return start + extent; }
    LONG Middle() const { return start + extent / 2; }
};

bool IsVertical(AlignMode mode) {
    return mode == AlignMode::Bottommost || mode == AlignMode::Topmost || mode == AlignMode::CenterVertical ||
           mode == AlignMode::CenterVerticallyOnScene || mode == AlignMode::SpaceVertical;
}

Span SpanOf(const RECT& rect, bool vertical) {
    return vertical ? Span{rect.top, rect.bottom - rect.top} : Span{rect.left, rect.right - rect.left};
}

LONG SmallestStart(const std::vector<Span>& spans) {
    return std::ranges::min(spans, {}, &Span::start).start;
}

LONG LargestEnd(const std::vector<Span>& spans) {
    return std::ranges::max(spans, {}, &Span::End).End();
}

void AlignStarts(std::vector<Span>& spans, LONG start) {
    for (Span& span : spans) span.start = start;
}

void AlignEnds(std::vector<Span>& spans, LONG end) {
    for (Span& span : spans) span.start = end - span.extent;
}

void AlignMiddles(std::vector<Span>& spans, LONG middle) {
    // Halves the extent as Middle does, so both round alike: start 10 and extent 5 have their
    // middle at 12, and centring there gives 12 - 2 = 10 again.
    for (Span& span : spans) span.start = middle - span.extent / 2;
}

// Spans that share the smallest start all stay; other equal ones follow one another in their given order.
void SpaceEvenly(std::vector<Span>& spans) {
    // A single span has no gap, and the division below would be by zero.
    if (spans.size() < 2) return;
    const LONG first = SmallestStart(spans);
    LONG room = LargestEnd(spans) - first;
    // Sorting pointers leaves the spans themselves in the order that the caller relies on.
    std::vector<Span*> ordered;
    for (Span& span : spans) {
        room -= span.extent;
        ordered.push_back(&span);
    }
    // Spans 0-10, 15-25 and 50-60 leave 60 - 30 = 30 of room and a gap of 15, which moves the
    // second to 25. The cast keeps the division signed, since room is negative when the extents
    // add up to more than the whole stretch.
    const LONG gap = room / static_cast<LONG>(spans.size() - 1);

    std::ranges::stable_sort(ordered, {}, &Span::start);
    LONG previousEnd = first;
    for (Span* span : ordered) {
        if (span->start != first) span->start = previousEnd + gap;
        previousEnd = span->End();
    }
}

void Align(AlignMode mode, std::vector<Span>& spans, const std::optional<Span>& reference, LONG sceneExtent) {
    switch (mode) {
        case AlignMode::Leftmost:
        case AlignMode::Topmost:
            return AlignStarts(spans, SmallestStart(spans));
        case AlignMode::Rightmost:
        case AlignMode::Bottommost:
            return AlignEnds(spans, LargestEnd(spans));
        case AlignMode::CenterHorizontal:
        case AlignMode::CenterVertical:
            // Without a reference, the span whose middle lies furthest along the axis sets the
            // line: middles 20 and 45 both end up at 45.
            return AlignMiddles(spans, reference.value_or(std::ranges::max(spans, {}, &Span::Middle)).Middle());
        case AlignMode::CenterHorizontallyOnScene:
        case AlignMode::CenterVerticallyOnScene:
            return AlignMiddles(spans, sceneExtent / 2);
        case AlignMode::SpaceHorizontal:
        case AlignMode::SpaceVertical:
            return SpaceEvenly(spans);
    }
}

}  // namespace

std::vector<POINT> AlignedPositions(AlignMode mode, const std::vector<RECT>& bounds,
                                    const std::optional<RECT>& reference, SIZE scene) {
    // The smallest and largest of no spans are undefined, so Align must not be reached with an
    // empty list.
    if (bounds.empty()) return {};
    const bool vertical = IsVertical(mode);
    std::vector<Span> spans;
    for (const RECT& rect : bounds) spans.push_back(SpanOf(rect, vertical));
    std::optional<Span> referenceSpan;
    if (reference) referenceSpan = SpanOf(*reference, vertical);

    Align(mode, spans, referenceSpan, vertical ? scene.cy : scene.cx);

    std::vector<POINT> positions;
    for (size_t i = 0; i < bounds.size(); ++i) {
        positions.push_back(vertical ? POINT{bounds[i].left, spans[i].start} : POINT{spans[i].start, bounds[i].top});
    }
    return positions;
}

}  // namespace shell
