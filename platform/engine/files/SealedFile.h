// The frame of the engine's files: a signature and a version before the body, and a checksum after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/Bytes.h"

struct FileFormat {
    std::string_view signature;
    uint32_t version;
};

bool WriteSealedFile(const std::string& path, const FileFormat& format, win::ByteView body);
// The body; nothing when the file is missing, of another format or version, cut short or damaged.
std::optional<win::Bytes> ReadSealedFile(const std::string& path, const FileFormat& format);
