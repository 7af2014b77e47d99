/*
 * Shows a custom cursor during a drag and puts the earlier one back afterwards. GiveFeedback swaps
 * the cursor and remembers what it replaced; QueryContinueDrag restores it as soon as the drag
 * ends in a drop or a cancel, and the destructor covers any other end.
 */
#include "editor/dbupdate/drag/ImageDropSource.h"

#include "editor/dbupdate/drag/DragCursor.h"

CImageDropSource::CImageDropSource(HINSTANCE module, UINT stripId, int image, HBITMAP bitmap, bool rightButton)
    : m_cursor(MakeDragCursor(module, stripId, image, bitmap,
                              rightButton ? DragCursorType::RightButton : DragCursorType::LeftButton)) {}

SCODE CImageDropSource::GiveFeedback(DROPEFFECT effect) {
    // The scroll flag may be combined with the effect, and COPY with SCROLL would otherwise fail
    // the comparisons below and show the No cursor.
    effect &= ~DROPEFFECT_SCROLL;
    const bool accepted = effect == DROPEFFECT_COPY || effect == DROPEFFECT_MOVE;
    const HCURSOR cursor = accepted ? m_cursor.Get() : ::LoadCursor(nullptr, IDC_NO);
    if (effect == DROPEFFECT_LINK || !cursor) return COleDropSource::GiveFeedback(effect);

    const HCURSOR previous = ::SetCursor(cursor);
    // Kept from the first call alone, as later calls would get back the cursor set here.
    if (!m_previousCursor) m_previousCursor = previous;
    return S_OK;
}

SCODE CImageDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    const SCODE result = COleDropSource::QueryContinueDrag(escapePressed, keyState);
    if (result != S_OK) RestoreCursor();
    return result;
}

void CImageDropSource::RestoreCursor() {
    // The exchange empties the member, so a second call, such as the destructor's, does nothing. A
    // stored null handle still counts as remembered and gives the arrow.
    if (const auto previous = std::exchange(m_previousCursor, std::nullopt)) {
        ::SetCursor(*previous ? *previous : ::LoadCursor(nullptr, IDC_ARROW));
    }
}
