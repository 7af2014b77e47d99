/*
 * Registers the clipboard format of dragged objects, tells whether the clipboard has something to
 * paste, and gives back the references that a payload holds. The format number is shared and stays
 * 0 until registration, so ReleaseClipboardReferences gives up at once on 0. Otherwise it reads
 * the payload, passes it to ReleasePayload and only then replaces the clipboard's contents with an
 * empty data source.
 */
#include "editor/foundation/shared/Clipboard.h"

#include <span>

#include "platform/classlib/ole/OleDataObject.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/database/hliptrs.h"
#include "platform/win/Handles.h"

CLIPFORMAT QuillonObjectFormat = 0;

void RegisterQuillonObjectFormat() {
    if (QuillonObjectFormat == 0) {
        QuillonObjectFormat = static_cast<CLIPFORMAT>(::RegisterClipboardFormat(kDragPayloadFormatName));
    }
}

bool ClipboardHasPastableData() {
    UINT formats[] = {QuillonObjectFormat, CF_TEXT, CF_BITMAP, CF_DIB};
    return ::GetPriorityClipboardFormat(formats, static_cast<int>(std::size(formats))) > 0;
}

void ReleasePayload(const DragPayload& payload) {
    if (!payload.items) return;
    // The payload leaves the live list first, so that no copy of it still counts as live while its
    // references go.
    UnregisterLivePayload(payload.items);
    for (const DragPayloadItem& item : std::span(payload.items, payload.itemCount)) {
        ODBBaseClassPtr::Adopt(item.targetObject).Release();
        ODBBaseClassPtr::Adopt(item.draggedObject).Release();
    }
    // The block's handle is found from its locked address. It is unlocked here, before `items`
    // frees it at the end of the scope.
    const win::UniqueGlobal items(::GlobalHandle(payload.items));
    ::GlobalUnlock(items.Get());
}

bool ReleaseClipboardReferences() {
    if (QuillonObjectFormat == 0) return false;
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard() || !clipboard.IsDataAvailable(QuillonObjectFormat)) return true;

    const win::UniqueGlobal block(clipboard.GetGlobalData(QuillonObjectFormat));
    DragPayload payload{};
    if (!block || !ReadLivePayload(block.Get(), &payload)) return false;
    ReleasePayload(payload);
    clipboard.Release();
    (new COleDataSource)->SetClipboard();
    return true;
}
