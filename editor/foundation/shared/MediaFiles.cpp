/*
 * Judges files by their extensions and brings dropped files into a form that the editor can use.
 * Images are checked against a fixed table, while other formats are looked up through the MMExt
 * functions, which take extensions without the dot. DroppedFiles gathers a path or a refusal for
 * each file, and DroppedFilesOfType filters that list by extension. A refusal travels with its
 * file until IsReachable makes it the last error or ReportRefusedFiles shows it.
 */
#include "editor/foundation/shared/MediaFiles.h"

#include <optional>

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "platform/database/Database.h"
#include "platform/database/ErrorInfo.h"
#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

struct ImageFormat {
    const char* extension;
    UINT minorTypeId;
};

constexpr ImageFormat kImageFormats[] = {{".bmp", IDS_MINOR_BMP},  {".jpg", IDS_MINOR_JPEG}, {".gif", IDS_MINOR_GIF},
                                         {".tif", IDS_MINOR_TIFF}, {".tga", IDS_MINOR_TGA},  {".pct", IDS_MINOR_PICT}};

const ImageFormat* FindImageFormat(const char* extension) {
    for (const ImageFormat& format : kImageFormats) {
        if (win::EqualsNoCase(extension, format.extension)) return &format;
    }
    return nullptr;
}

const char* WithoutDot(const char* extension) {
    return *extension == '.' ? extension + 1 : extension;
}

// The extension leads to a class name, the name to a class of the family, and that class must
// derive from `baseClass`. A null family, an unknown extension or a missing class gives false, and
// `formatClass` is written only on success.
bool FamilyHasFormat(const SmartRef<FamilyData>& family, const char* extension, const char* baseClass,
                     SmartRef<ClassData>* formatClass) {
    const char* className = MMExtGetClassNameFromExt(WithoutDot(extension));
    const SmartRef<ClassData> cls = family && className ? family->GetClassData(className) : nullptr;
    if (!cls || !cls->IsSubClassOf(baseClass)) return false;
    if (formatClass) *formatClass = cls;
    return true;
}

// Among the four major types tested here, only images look at the extension, and one outside the
// table gets the BMP type. Other major types are looked up by extension.
CString MinorTypeOf(const char* majorType, const char* extension) {
    if (LoadText(IDS_MAJOR_IMAGE) == majorType) {
        const ImageFormat* format = FindImageFormat(extension);
        return LoadText(format ? format->minorTypeId : IDS_MINOR_BMP);
    }
    if (LoadText(IDS_MAJOR_VIDEO) == majorType) return LoadText(IDS_MINOR_AVI);
    if (LoadText(IDS_MAJOR_AUDIO) == majorType) return LoadText(IDS_MINOR_WAV);
    if (LoadText(IDS_MAJOR_TEXT) == majorType) return LoadText(IDS_MINOR_PLAIN);
    return MMExtGetMinorType(majorType, WithoutDot(extension));
}

}  // namespace

std::string GetMultimediaExtension(MMType type) {
    if (type == MMType::Image) return ".bmp";
    if (type == MMType::Video) return ".avi";
    if (type == MMType::Audio) return ".wav";
    const char* extension = MMExtGetExtFromMMType(type);
    // The lookup gives the extension without its dot; null and empty results both become an empty
    // string.
    return extension && *extension ? std::string(".") + extension : std::string();
}

bool IsFileOfMultimediaType(MMType type, const char* extension, const SmartRef<FamilyData>& family,
                            SmartRef<ClassData>* formatClass) {
    switch (type) {
        case MMType::Image:
            return FindImageFormat(extension) != nullptr;
        case MMType::Text:
            return true;
        case MMType::Video:
        case MMType::Audio:
            // The usual extension is tested first and needs no family. In that case `formatClass`
            // is left as it was, so a caller must initialise it.
            return win::EqualsNoCase(extension, GetMultimediaExtension(type)) ||
                   FamilyHasFormat(family, extension, type == MMType::Video ? schema::kVideoClass : schema::kAudioClass,
                                   formatClass);
        default:
            return MMExtFileType(type, WithoutDot(extension));
    }
}

std::vector<DroppedFile> DroppedFiles(HDROP drop) {
    constexpr UINT kAskForCount = 0xFFFFFFFF;
    std::vector<DroppedFile> files(::DragQueryFileW(drop, kAskForCount, nullptr, 0));
    for (UINT index = 0; index < files.size(); ++index) {
        // The first call gives the length without the terminator, and the second needs room for
        // it. A name of 12 characters gets a buffer of 13, and the count from the second call
        // trims it back to 12.
        std::wstring name(::DragQueryFileW(drop, index, nullptr, 0) + 1, L'\0');
        name.resize(::DragQueryFileW(drop, index, name.data(), static_cast<UINT>(name.size())));
        DroppedFile& file = files[index];
        file.extension = win::ExtensionOf(win::DisplayedText(name));
        // Its own name, where the code page holds that, names what the file becomes.
        if (const std::optional<std::string> path = win::ReachablePath(name, "the file", file.refusal))
            file.path = *path;
    }
    return files;
}

std::vector<DroppedFile> DroppedFilesOfType(HDROP drop, MMType type, const SmartRef<FamilyData>& family) {
    std::vector<DroppedFile> files = DroppedFiles(drop);
    // Only the extension is tested, not the path, which is why refused files stay in the list and
    // can be reported later.
    std::erase_if(
        files, [&](const DroppedFile& file) { return !IsFileOfMultimediaType(type, file.extension.c_str(), family); });
    return files;
}

bool DroppedFilesMatchType(HDROP drop, MMType type, const SmartRef<FamilyData>& family) {
    return !DroppedFilesOfType(drop, type, family).empty();
}

bool IsReachable(const DroppedFile& file) {
    // The last error is set only for a refused file, so a usable one leaves an earlier error in
    // place.
    if (!file.refusal.empty()) HLI_SetErrorInfo(ErrorInfo(file.refusal));
    return file.refusal.empty();
}

void ReportRefusedFiles(const std::vector<DroppedFile>& files) {
    std::string text;
    for (const DroppedFile& file : files) {
        // A blank line separates two refusals; the first has nothing before it.
        if (!file.refusal.empty()) text += (text.empty() ? "" : "\n\n") + file.refusal;
    }
    if (!text.empty()) win::TaskModalMessageBox(text.c_str(), LoadText(IDS_VARO_CAPTION), MB_OK | MB_ICONWARNING);
}

bool UpdateMinorType(const ODBBaseClassPtr& object) {
    const auto instance = object.As<DataInstance>();
    if (!instance) return false;
    const CString minorType =
        MinorTypeOf(instance->GetMMMajorType(), win::ExtensionOf(instance->GetMMFileName()).c_str());
    const auto property = minorType.IsEmpty() ? nullptr : instance->GetPropertyInfo(schema::kMinorType);
    if (!property) return false;
    // A property that already has the right value is not written again, and this counts as
    // success.
    return property->GetValueAsString() == minorType.Str() || property->SetValueAsString(minorType);
}
