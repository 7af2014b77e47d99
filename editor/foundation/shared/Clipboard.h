// The "Quillon Object" clipboard format, and the references that its payloads hold.
#pragma once

#include <windows.h>

#include "platform/playercore/DragPayload.h"

// 0 until a view has registered it.
extern CLIPFORMAT QuillonObjectFormat;
void RegisterQuillonObjectFormat();

// Whether the clipboard offers a payload, a text or a bitmap.
bool ClipboardHasPastableData();

// Takes a payload of this process off the live list, releases its items' references and frees the item array, which
// is a locked global block. Every copy of the payload is dead from then on.
void ReleasePayload(const DragPayload& payload);

// Releases the payload that is on the clipboard and empties the clipboard. Another process's payload is left alone.
// False when the format is not registered or no live payload could be read.
bool ReleaseClipboardReferences();
