// The drop source whose cursor shows what is dragged.
#pragma once

#include <optional>

#include "platform/classlib/ole/OleDropSource.h"
#include "platform/win/Handles.h"

class CImageDropSource : public COleDropSource {
public:
    // The cursor shows the bitmap if one is given, and otherwise that cell of the strip.
    CImageDropSource(HINSTANCE module, UINT stripId, int image, HBITMAP bitmap, bool rightButton);
    ~CImageDropSource() override { RestoreCursor(); }

    SCODE GiveFeedback(DROPEFFECT effect) override;
    SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;

private:
    void RestoreCursor();

    win::UniqueIcon m_cursor;
    std::optional<HCURSOR> m_previousCursor;
};
