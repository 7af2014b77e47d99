// What the drag sources of the trees and of the lists do alike. They also write the clipboard.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string_view>

#include "editor/dbupdate/drag/DraggedFiles.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/drop/PayloadContent.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/win/Paths.h"

class BaseTree;

class CDragHelper {
public:
    virtual ~CDragHelper() = default;

    // The strip from which an item's image is cut.
    void SetImageSource(HINSTANCE module, UINT bitmapId);

    // Releases the references of the payload that is on the clipboard, before something else is put there.
    static void ReleaseClipboardPayload(CLIPFORMAT format);
    // For an object that has been deleted: if that payload refers to it, releases it and empties the clipboard.
    static void ReleaseClipboardReferencing(CLIPFORMAT format, const ODBBaseClassPtr& object);

protected:
    struct DragStart {
        HWND window;
        // Caches the formats. When it gives false there is no drag.
        std::function<bool(COleDataSource&)> fill;
        std::function<bool(POINT)> isOnDraggedItem;
        // The cursor shows the bitmap or, without one, the image.
        int image;
        HBITMAP bitmap;
    };
    // Runs the whole drag with the database thread blocked.
    void RunDrag(const DragStart& start);

    // The part of a payload that tells of the windows.
    PayloadContent DescribeSource(CWnd& window, BaseTree& tree) const;

    // Each is true when it has cached its format. The second takes a copy of the bitmap or else the strip's cell.
    static bool CacheText(COleDataSource& source, std::string_view text);
    bool CacheBitmap(COleDataSource& source, HBITMAP bitmap, int image) const;
    // A drag, but not the clipboard, also offers the content of multimedia items as files.
    bool CachePayload(COleDataSource& source, CLIPFORMAT format, const PayloadContent& content, int waitImage);
    static void CacheGdiObject(COleDataSource& source, CLIPFORMAT format, HGDIOBJ object);

private:
    class DataSource : public COleDataSource {
    public:
        explicit DataSource(CDragHelper& helper) : m_helper(helper) {}
        BOOL OnRenderData(FORMATETC* format, STGMEDIUM* medium) override {
            return format->cfFormat == CF_HDROP && m_helper.RenderFileDrop(*medium);
        }

    private:
        CDragHelper& m_helper;
    };

    bool RenderFileDrop(STGMEDIUM& medium);
    void ReleasePayloadItems();

    HINSTANCE m_module = win::ThisModule();
    UINT m_bitmapId = IDB_ITEM_IMAGES;
    bool m_rightButton = false;  // of the last drag; a copy carries it too
    DataSource m_dataSource{*this};
    std::optional<DragPayload> m_payload;  // of the drag that is running
    std::vector<ODBBaseClassPtr> m_mediaObjects;
    int m_waitImage = 0;
    DraggedFiles m_files;
};
