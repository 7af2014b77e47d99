#include "editor/appmanager/distribution/DistributionWriter.h"

#include <algorithm>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/distribution/IconFile.h"
#include "editor/appmanager/distribution/TracedFiles.h"
#include "editor/foundation/Texts.h"
#include "platform/win/Text.h"
#include "stub/ResourceIds.h"

namespace {

constexpr size_t kPlaceholderSize = 240;
using StubPlaceholderMarker = WORD[kPlaceholderSize / sizeof(WORD)];
constexpr StubPlaceholderMarker kContentMarker = {STUB_CONTENT_MARKER};
constexpr StubPlaceholderMarker kArgumentMarker = {STUB_ARGUMENT_MARKER};

constexpr size_t kLongestPatchedObjectId = 120;
constexpr size_t kMostIconImages = 10;
constexpr WORD kStubIconImage = 1;
constexpr WORD kNeutralLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD kStubIconLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Changes to the resources of a file, which are discarded unless they are committed.
class ResourceUpdate : win::Pinned {
public:
    explicit ResourceUpdate(const std::string& path) : m_update(::BeginUpdateResource(path.c_str(), FALSE)) {}
    ~ResourceUpdate() {
        if (m_update) ::EndUpdateResource(m_update, /*discard=*/TRUE);
    }

    bool IsOpen() const { return m_update != nullptr; }
    bool Put(const char* type, WORD id, win::ByteView data) {
        return !data.empty() && ::UpdateResource(m_update, type, MAKEINTRESOURCE(id), kNeutralLanguage,
                                                 const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    }
    bool Remove(const char* type, WORD id, WORD language) {
        return ::UpdateResource(m_update, type, MAKEINTRESOURCE(id), language, nullptr, 0);
    }
    bool Commit() { return ::EndUpdateResource(std::exchange(m_update, nullptr), /*discard=*/FALSE); }

private:
    HANDLE m_update;
};

// A 16-bit length and the content. Empty when the length does not fit.
win::Bytes StubContentBlock(win::ByteView content) {
    if (content.size() > MAXWORD) return {};
    win::ByteWriter block;
    block.U16(static_cast<uint16_t>(content.size()));
    block.Raw(content);
    return block.Data();
}

// No terminator is stored: the stub reads to the end of the block, or to the first zero.
win::ByteView StubArgumentBlock(std::string_view objectId) {
    return win::AsBytes(objectId);
}

// Empty for a file that can be used.
std::string FailedIconStep(const IconFile& icon) {
    switch (icon.Fault()) {
        case IconFault::Open:
            return "CopyFromICO CreateFile";
        case IconFault::Memory:
            return "malloc";
        case IconFault::ShortHeader:
            return "Unable to read .ICO header.";
        case IconFault::ShortEntries:
            return "Unable to read .ICO ICONDIRENTRY elements.";
        case IconFault::Seek:
            return "SetFilePointer";
        case IconFault::ShortImage:
            return win::Format("Unable to read icon#%ld.", static_cast<long>(icon.Images().size() + 1));
        default:
            return icon.Images().empty() ? "Unrecognized .ICO header." : "";
    }
}

bool CopyFromICO(ResourceUpdate& update, const char* path) {
    const IconFile icon(path, kMostIconImages);
    const std::string failedStep = FailedIconStep(icon);
    if (!Traced(failedStep.empty(), failedStep.c_str())) return false;
    if (!Traced(update.Put(RT_GROUP_ICON, IDI_STUB, icon.GroupResource()), "UpdateResource-groupicon")) return false;
    WORD id = 0;
    return std::ranges::all_of(icon.Images(), [&](win::ByteView image) {
        const std::string step = win::Format("UpdateResource-icon#%ld.", static_cast<long>(++id));
        return Traced(update.Put(RT_ICON, id, image), step.c_str());
    });
}

bool ReplaceIcon(ResourceUpdate& update, const char* path) {
    return Traced(update.Remove(RT_GROUP_ICON, IDI_STUB, kStubIconLanguage), "UpdateResource-groupicon delete") &&
           Traced(update.Remove(RT_ICON, kStubIconImage, kStubIconLanguage), "UpdateResource-icon delete") &&
           Traced(CopyFromICO(update, path), "CopyFromICO failed.");
}

bool UpdateStubResources(const std::string& target, const char* iconPath, std::string_view objectId,
                         win::ByteView content) {
    ResourceUpdate update(target);
    return Traced(update.IsOpen(), "BeginUpdateResource") && (!iconPath || ReplaceIcon(update, iconPath)) &&
           Traced(update.Put(RT_RCDATA, IDR_STUB_ARGUMENT, StubArgumentBlock(objectId)), "UpdateResource-data") &&
           Traced(update.Put(RT_RCDATA, IDR_STUB_CONTENT, StubContentBlock(content)), "UpdateResource-data") &&
           Traced(update.Commit(), "EndUpdateResource");
}

bool CanUpdateResources() {
    OSVERSIONINFO version{.dwOSVersionInfoSize = sizeof version};
    return !Traced(::GetVersionEx(&version), "GetVersionEx") || version.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS;
}

bool FillPlaceholder(std::span<BYTE> image, const StubPlaceholderMarker& marker, win::ByteView data) {
    const std::span<BYTE> block = FindBlock(image, {reinterpret_cast<const BYTE*>(marker), kPlaceholderSize});
    if (data.empty() || data.size() > block.size()) return false;
    std::ranges::fill(block, BYTE{0});
    std::ranges::copy(data, block.begin());
    return true;
}

}  // namespace

bool WriteDistributionExe(HMODULE module, const std::string& target, const char* iconPath, std::string_view objectId,
                          win::ByteView content) {
    if (objectId.empty() || content.empty()) return false;
    if (!ExtractResourceToFile(target, module, MAKEINTRESOURCE(IDR_CONTENT_STUB), LoadText(IDS_STUB_RESOURCE_TYPE))) {
        return false;
    }
    return CanUpdateResources() ? UpdateStubResources(target, iconPath, objectId, content)
                                : PatchPlaceholderBlocks(target, objectId, content);
}

bool PatchPlaceholderBlocks(const std::string& target, std::string_view objectId, win::ByteView content) {
    std::optional<win::Bytes> image = LoadFileIntoData(target);
    return image && objectId.size() <= kLongestPatchedObjectId &&
           FillPlaceholder(*image, kContentMarker, StubContentBlock(content)) &&
           FillPlaceholder(*image, kArgumentMarker, StubArgumentBlock(objectId)) && WriteWholeFile(target, *image);
}

std::span<BYTE> FindBlock(std::span<BYTE> image, win::ByteView marker) {
    for (size_t offset = 0; offset + marker.size() <= image.size(); offset += sizeof(WORD)) {
        const std::span<BYTE> block = image.subspan(offset, marker.size());
        if (std::ranges::equal(block, marker)) return block;
    }
    return {};
}
