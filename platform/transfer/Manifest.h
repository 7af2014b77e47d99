// The file that says what an export folder holds.
#pragma once

#include <optional>
#include <stdexcept>

#include "platform/win/Bytes.h"

namespace transfer {

inline constexpr char kManifestFileName[] = "Export.vmf";

// Ends an export or import; its text is for the user.
struct TransferError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ExportedFile {
    // The property of its owner that refers to it, and the name of the file object.
    std::string property;
    std::string name;
    uint32_t number = 0;
    uint32_t checksum = 0;

    // In the folder, a file has its number and the extension of its name.
    std::string PathIn(const std::string& folder) const;
};

// An application or a scene.
struct ExportedOwner {
    std::string name;
    // In UTF-8, as a database stores it, so that no letter is lost on the way to another machine.
    std::string description;
    std::vector<ExportedFile> files;
};

struct Manifest {
    ExportedOwner application;
    std::vector<ExportedOwner> scenes;
};

uint32_t Checksum(win::ByteView bytes);

win::Bytes FormatManifest(const Manifest& manifest);
// Nothing when the file is missing or damaged.
std::optional<Manifest> ReadManifest(const std::string& folder);

}  // namespace transfer
