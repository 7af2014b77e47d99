// Fetching what was dropped or pasted. It may come from any program, so nothing is read beyond the size of its block.
#pragma once

#include <optional>
#include <string>

#include "editor/foundation/drop/DropKind.h"
#include "editor/foundation/drop/PayloadContent.h"
#include "platform/win/Handles.h"

// Only the member for the source's kind is filled.
struct DroppedData {
    PayloadContent payload;
    win::UniqueGlobal dib;
    std::string text;
};

// Files, else a bitmap, else text, else none. A payload is not looked for.
DropKind DropKindOfStandardData(const COleDataObject& data);
bool OffersBitmap(const COleDataObject& data);

// Nothing when the data cannot be had, and for files.
std::optional<DroppedData> FetchDroppedData(const COleDataObject& data, DropKind kind);

std::optional<std::string> GetTextData(const COleDataObject& data);
// A packed DIB, made from the bitmap and its palette when none is offered.
win::UniqueGlobal GetBitmapData(const COleDataObject& data);

// A window with a drop target gets no WM_DROPFILES from the shell, so this sends it one.
bool ForwardDroppedFiles(const COleDataObject& data, HWND window, POINT clientPoint);
