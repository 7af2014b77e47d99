/*
 * Finds, decodes and paints the picture that a content property refers to. Decoded files are
 * shared through a map of weak pointers, keyed by path in lower case, and each ContentPicture
 * holds on to the one it shows. A global round number says when to look at the files again:
 * RecheckContentFiles raises it, and the next paint compares file stamps.
 */
#include "platform/engine/drawing/ContentPicture.h"

#include <map>

#include "platform/engine/files/FileStamp.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

struct DecodedPicture {
    FileStamp stamp;
    win::UniqueBitmap bitmap;  // none when the file is undecodable
    SIZE size = {};
};

namespace {

// Starts at 1 because 0 in m_checkedRound stands for a picture that has yet to be checked.
unsigned currentRound = 1;
std::map<std::string, std::weak_ptr<DecodedPicture>> decodedByPath;

std::shared_ptr<DecodedPicture> Decode(const std::string& path, uint16_t contentType, const FileStamp& stamp) {
    auto picture = std::make_shared<DecodedPicture>();
    picture->stamp = stamp;
    plugin::FileRequest request{path.c_str()};
    plugin::PictureAnswer answer;
    // A failed decoding still gives a picture with a stamp, so while it is held the same file is
    // not tried again until it changes.
    if (ContentPluginEntry(contentType, plugin::content_code::kLoadPicture, &request, &answer) == MPI_SUCCESS) {
        picture->bitmap.Reset(answer.bitmap);
        BITMAP header = {};
        GetObjectA(answer.bitmap, sizeof header, &header);
        picture->size = {header.bmWidth, header.bmHeight};
    }
    return picture;
}

std::shared_ptr<DecodedPicture> SharedPicture(const std::string& path, uint16_t contentType) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) return nullptr;
    const std::string key = win::ToLower(path);
    std::shared_ptr<DecodedPicture> picture = decodedByPath[key].lock();
    if (!picture || picture->stamp != *stamp) {
        // This also removes the empty entry that the lookup above made for a new path, so the next
        // line has to add it again.
        std::erase_if(decodedByPath, [](const auto& entry) { return entry.second.expired(); });
        decodedByPath[key] = picture = Decode(path, contentType, *stamp);
    }
    return picture;
}

}  // namespace

void RecheckContentFiles() {
    ++currentRound;
}

// Objects that hold the old picture keep it until their next check.
void ForgetDecodedPicture(const std::string& path) {
    decodedByPath.erase(win::ToLower(path));
}

void ContentPicture::OnPropertyStored(PropertyId id) {
    if (id == m_property || id == prop::kContentTable) m_checkedRound = 0;
}

const DecodedPicture* ContentPicture::Picture() {
    // The round is noted before the search, so a missing file is looked for once a round and not
    // at every paint.
    if (std::exchange(m_checkedRound, currentRound) != currentRound) {
        const uint16_t contentType = plugin::ContentTypeOf(m_owner.GetInteger(m_property));
        m_picture = SharedPicture(m_owner.LocateContentFile(m_property), contentType);
    }
    return m_picture && m_picture->bitmap ? m_picture.get() : nullptr;
}

void ContentPicture::Paint(HDC dc, const RECT& bounds, Fit fit) {
    const DecodedPicture* picture = Picture();
    if (!picture) {
        FrameRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        return;
    }
    const win::UniqueDC source(CreateCompatibleDC(dc));
    const win::Selected bitmap(source.Get(), picture->bitmap.Get());
    const win::SavedDC saved(dc);
    IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    const SIZE room = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    // A centred picture 100 wide in a room of 60 starts at -20, and the clipping cuts 20 from both
    // sides.
    const SIZE shown = fit == Fit::Stretch ? room : picture->size;
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, bounds.left + (room.cx - shown.cx) / 2, bounds.top + (room.cy - shown.cy) / 2, shown.cx, shown.cy,
               source.Get(), 0, 0, picture->size.cx, picture->size.cy, SRCCOPY);
}
