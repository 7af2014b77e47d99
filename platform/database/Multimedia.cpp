/*
 * Answers questions about media types from one table that ties an extension to a type, a class and
 * a minor type. The lookups search it by extension, ignoring case, or take the first row of a
 * type. Types without rows, such as File and OleObject, get explicit cases or yield null.
 * Separately, one cache folder for the whole process is kept under the layer lock.
 */
#include "platform/database/Multimedia.h"

#include <algorithm>
#include <cstring>

#include "platform/database/DbSchema.h"
#include "platform/database/model/LayerLock.h"
#include "platform/win/Paths.h"

namespace {

struct Format {
    const char* extension;
    MMType type;
    const char* className;
    const char* minorType;
};

// The first of each type is its default.
constexpr Format kFormats[] = {
    {"bmp", MMType::Image, schema::kImageClass, "x-MS-bmp"},  {"jpg", MMType::Image, schema::kImageClass, "jpeg"},
    {"gif", MMType::Image, schema::kImageClass, "gif"},       {"tif", MMType::Image, schema::kImageClass, "tiff"},
    {"tga", MMType::Image, schema::kImageClass, "tga"},       {"pct", MMType::Image, schema::kImageClass, "pict"},
    {"avi", MMType::Video, schema::kVideoClass, "x-msvideo"}, {"mov", MMType::Video, schema::kMovVideoClass, "x-mov"},
    {"mpg", MMType::Video, schema::kMpegVideoClass, "mpeg"},  {"txt", MMType::Text, schema::kTextClass, "plain"},
    {"wav", MMType::Audio, schema::kAudioClass, "x-wav"},     {"mid", MMType::Audio, schema::kMidiAudioClass, "midi"},
};

constexpr char kAnyFileMinorType[] = "octet-stream";

const Format* FindFormat(const char* extension) {
    if (!extension) return nullptr;
    const auto found = std::ranges::find_if(
        kFormats, [&](const Format& format) { return _stricmp(format.extension, extension) == 0; });
    return found == std::end(kFormats) ? nullptr : found;
}

std::string cacheFolder;

}  // namespace

bool MMExtFileType(MMType type, const char* extension) {
    // These accept every extension, even null. The others need a row of the same type, so Video
    // takes "mov" but not "wav".
    if (type == MMType::File || type == MMType::Text || type == MMType::OleObject) return true;
    const Format* format = FindFormat(extension);
    return format && format->type == type;
}

bool MMExtIsOLEFromMMType(MMType type) {
    return type == MMType::OleObject;
}

const char* MMExtGetMajorType(MMType type) {
    switch (type) {
        case MMType::None:
            return "";
        case MMType::Image:
            return "IMAGE";
        case MMType::Video:
            return "VIDEO";
        case MMType::Text:
            return "TEXT";
        case MMType::Audio:
            return "AUDIO";
        // File and OleObject both land here, so MMExtGetMinorType gives the same minor type for
        // either.
        default:
            return "APPLICATION";
    }
}

const char* MMExtGetExtFromMMType(MMType type) {
    const auto found = std::ranges::find(kFormats, type, &Format::type);
    return found == std::end(kFormats) ? nullptr : found->extension;
}

const char* MMExtGetClassNameFromExt(const char* extension) {
    const Format* format = FindFormat(extension);
    return format ? format->className : nullptr;
}

const char* MMExtGetMinorType(const char* majorType, const char* extension) {
    if (!majorType) return nullptr;
    if (_stricmp(majorType, MMExtGetMajorType(MMType::File)) == 0) return kAnyFileMinorType;
    const bool isText = _stricmp(majorType, MMExtGetMajorType(MMType::Text)) == 0;
    // Text ignores the extension passed in and uses the txt row, so "TEXT" with "log" still gives
    // "plain".
    const Format* format = FindFormat(isText ? MMExtGetExtFromMMType(MMType::Text) : extension);
    // The row must agree with the major type: "IMAGE" with "jpg" gives "jpeg", but with "wav"
    // null.
    return format && _stricmp(majorType, MMExtGetMajorType(format->type)) == 0 ? format->minorType : nullptr;
}

void HLI_SetCacheFolder(const std::string& folder) {
    const odb::LayerLock lock;
    cacheFolder = folder;
}

std::string HLI_GetCacheFolder() {
    const odb::LayerLock lock;
    // Setting an empty folder brings the temporary one back. The result is a copy, so a later set
    // on another thread cannot change it under the caller.
    return cacheFolder.empty() ? win::TemporaryFolder() : cacheFolder;
}
