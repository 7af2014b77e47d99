/*
 * Carries out a drag and fills the data source that a drag or the clipboard offers. RunDrag lets
 * its caller's fill function cache the formats, runs the OLE drag and releases the payload at the
 * end. CachePayload remembers the payload and the media objects only for the helper's own data
 * source. The files for CF_HDROP are written when a target first asks for them, through
 * OnRenderData and RenderFileDrop.
 */
#include "editor/dbupdate/drag/DragHelper.h"

#include <algorithm>
#include <span>

#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/drag/DragCursor.h"
#include "editor/dbupdate/drag/ImageDropSource.h"
#include "editor/foundation/drop/ActiveDrag.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/Graphics.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/database/Database.h"

namespace {

std::optional<DragPayload> FindClipboardPayload(CLIPFORMAT format) {
    COleDataObject clipboard;
    return clipboard.AttachClipboard() ? FindLivePayload(clipboard, format) : std::nullopt;
}

bool IsMultimedia(const PayloadItem& item) {
    if (const auto property = item.draggedObject.As<PropertyInfo>()) return property->IsMultimedia();
    const auto instance = item.draggedObject.As<DataInstance>();
    return instance && instance->IsMultimedia();
}

}  // namespace

void CDragHelper::SetImageSource(HINSTANCE module, UINT bitmapId) {
    m_module = module;
    m_bitmapId = bitmapId;
}

void CDragHelper::ReleaseClipboardPayload(CLIPFORMAT format) {
    if (const auto payload = FindClipboardPayload(format)) ReleasePayload(*payload);
}

void CDragHelper::ReleaseClipboardReferencing(CLIPFORMAT format, const ODBBaseClassPtr& object) {
    const auto payload = FindClipboardPayload(format);
    // A null object is turned away first, since it would compare equal to an item without a
    // target.
    if (!payload || object == nullptr) return;
    const auto refersToIt = [&](const DragPayloadItem& item) { return object == item.targetObject; };
    if (std::ranges::any_of(std::span(payload->items, payload->itemCount), refersToIt)) ReleaseClipboardReferences();
}

void CDragHelper::RunDrag(const DragStart& start) {
    // The high bit, and so a negative value, means the button is down. It is read before the fill,
    // because DescribeSource puts it into the payload.
    m_rightButton = ::GetKeyState(VK_RBUTTON) < 0;
    // This also empties the list of files, so RenderFileDrop writes new ones for this drag instead
    // of offering the last drag's.
    m_files.DeleteTempFiles();
    // The drag goes on also when somebody else has the block.
    const DbUpdateScope update;
    // Set up before the fill, so that formats cached by a fill that then fails are cleared too. It
    // is destroyed before the update scope, so the release still runs inside that scope.
    const win::ScopeExit release([this] { ReleasePayloadItems(); });
    if (!start.fill(m_dataSource)) return;

    const ActiveDrag drag(start.window, start.isOnDraggedItem);
    CImageDropSource source(m_module, m_bitmapId, start.image, start.bitmap, m_rightButton);
    m_dataSource.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, &source);
}

void CDragHelper::ReleasePayloadItems() {
    m_dataSource.Empty();
    m_mediaObjects.clear();
    // The exchange clears the member first, so a second call finds no payload to release again.
    if (const auto payload = std::exchange(m_payload, std::nullopt)) ReleasePayload(*payload);
}

PayloadContent CDragHelper::DescribeSource(CWnd& window, BaseTree& tree) const {
    const CVAROFrame* frame = VaroFrameOf(tree);
    return {.sourceWindow = &window,
            .companionView = tree.GetCompanionView(),
            .sceneObjectId = frame ? frame->GetObjectId() : 0,
            .fetchMode = tree.GetFetchMode(),
            .treeMode = tree.GetTreeMode(),
            .rightButton = m_rightButton};
}

bool CDragHelper::CacheText(COleDataSource& source, std::string_view text) {
    // A string_view need not end in a null, hence the string in between; the extra byte takes the
    // terminator.
    win::UniqueGlobal block = win::CopyToGlobal(std::string(text).c_str(), text.size() + 1);
    if (!block) return false;
    source.CacheGlobalData(CF_TEXT, block.Release());
    return true;
}

void CDragHelper::CacheGdiObject(COleDataSource& source, CLIPFORMAT format, HGDIOBJ object) {
    STGMEDIUM medium{};
    medium.tymed = TYMED_GDI;
    medium.hBitmap = static_cast<HBITMAP>(object);
    source.CacheData(format, &medium);
}

bool CDragHelper::CacheBitmap(COleDataSource& source, HBITMAP bitmap, int image) const {
    win::UniqueBitmap copy;
    // A handle that GetObject does not accept counts as no bitmap, and the strip's cell is tried
    // instead.
    if (BITMAP size{}; bitmap && ::GetObject(bitmap, sizeof size, &size)) {
        copy = CopyBitmapRect(bitmap, {0, 0, size.bmWidth, size.bmHeight});
    } else if (image >= 0) {
        copy = LoadBitmapCell(m_module, m_bitmapId, image);
    }
    if (!copy) return false;
    // The data source takes over the copy, so the caller's bitmap stays its own.
    CacheGdiObject(source, CF_BITMAP, copy.Release());
    return true;
}

bool CDragHelper::CachePayload(COleDataSource& source, CLIPFORMAT format, const PayloadContent& content,
                               int waitImage) {
    const std::optional<DragPayload> payload = PublishPayload(content, source, format);
    // For another source, such as the clipboard's, only success is reported. If its payload were
    // remembered here, the end of the next drag would release it.
    if (!payload || &source != &m_dataSource) return payload.has_value();

    m_payload = payload;
    // The first item decides for all of them, so content of this kind must have at least one item.
    if (content.objectKind == ObjectKind::DataInstance && IsMultimedia(content.items.front())) {
        for (const PayloadItem& item : content.items) m_mediaObjects.push_back(item.targetObject);
        m_waitImage = waitImage;
        source.DelayRenderData(CF_HDROP);
    }
    return true;
}

bool CDragHelper::RenderFileDrop(STGMEDIUM& medium) {
    // A target may ask more than once in a drag. The files are written once, and a later request
    // gets a new block that lists the same files.
    if (m_files.IsEmpty()) {
        const win::UniqueIcon cursor = MakeDragCursor(m_module, m_bitmapId, m_waitImage, nullptr, DragCursorType::Wait);
        const HCURSOR previous = cursor ? ::SetCursor(cursor.Get()) : ::GetCursor();
        // Declared after the cursor, so the previous cursor is back before the wait cursor is
        // destroyed.
        const win::ScopeExit restore([previous] { ::SetCursor(previous); });
        m_files.WriteDraggedMMFiles(m_mediaObjects);
    }
    medium.hGlobal = m_files.MakeDropFiles().Release();
    medium.tymed = medium.hGlobal ? TYMED_HGLOBAL : TYMED_NULL;
    return medium.hGlobal != nullptr;
}
