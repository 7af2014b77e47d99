// The layout: signature, version, a block with the application and its scenes, and that block's checksum. Texts are
// UTF-8.
#include "platform/transfer/Manifest.h"

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace transfer {
namespace {

constexpr std::string_view kSignature = "VAROMOVE";
constexpr uint32_t kVersion = 1;
constexpr size_t kSmallestOwnerSize = 3 * sizeof(uint32_t);
constexpr size_t kSmallestFileSize = 4 * sizeof(uint32_t);

void WriteOwner(win::ByteWriter& writer, const ExportedOwner& owner) {
    writer.Text(win::ToUtf8(owner.name));
    writer.Text(owner.description);
    writer.U32(static_cast<uint32_t>(owner.files.size()));
    for (const ExportedFile& file : owner.files) {
        writer.Text(file.property);
        writer.Text(win::ToUtf8(file.name));
        writer.U32(file.number);
        writer.U32(file.checksum);
    }
}

// The names become names of files. A letter that the code page lacks shows as a question mark, which no name may
// hold, so that the name is refused instead of taking a look-alike's place.
std::string ReadName(win::ByteReader& reader) {
    const std::string text = reader.Text();
    return win::NameFromUtf8(text).value_or(win::DisplayedText(win::WideFromUtf8(text)));
}

ExportedOwner ReadOwner(win::ByteReader& reader) {
    ExportedOwner owner{ReadName(reader), reader.Text(), {}};
    for (uint32_t count = reader.Count(kSmallestFileSize); count > 0; --count)
        owner.files.push_back({reader.Text(), ReadName(reader), reader.U32(), reader.U32()});
    return owner;
}

}  // namespace

std::string ExportedFile::PathIn(const std::string& folder) const {
    return win::JoinPath(folder, win::SafeFileName(std::to_string(number) + win::ExtensionOf(name)));
}

// 32-bit FNV-1a.
uint32_t Checksum(win::ByteView bytes) {
    constexpr uint32_t kOffsetBasis = 2166136261;
    constexpr uint32_t kPrime = 16777619;
    uint32_t sum = kOffsetBasis;
    for (const BYTE byte : bytes) sum = (sum ^ byte) * kPrime;
    return sum;
}

win::Bytes FormatManifest(const Manifest& manifest) {
    win::ByteWriter body;
    WriteOwner(body, manifest.application);
    body.U32(static_cast<uint32_t>(manifest.scenes.size()));
    for (const ExportedOwner& scene : manifest.scenes) WriteOwner(body, scene);

    win::ByteWriter file;
    file.Raw(win::AsBytes(kSignature));
    file.U32(kVersion);
    file.Block(body.Data());
    file.U32(Checksum(body.Data()));
    return file.Data();
}

std::optional<Manifest> ReadManifest(const std::string& folder) {
    const std::optional<win::Bytes> bytes = win::ReadWholeFile(win::JoinPath(folder, kManifestFileName));
    if (!bytes) return std::nullopt;
    win::ByteReader file(*bytes);
    if (win::AsText(file.Raw(kSignature.size())) != kSignature || file.U32() != kVersion) return std::nullopt;
    const win::ByteView block = file.Block();
    if (file.U32() != Checksum(block)) return std::nullopt;

    win::ByteReader body(block);
    Manifest manifest{ReadOwner(body), {}};
    for (uint32_t count = body.Count(kSmallestOwnerSize); count > 0; --count)
        manifest.scenes.push_back(ReadOwner(body));
    if (!body.Ok()) return std::nullopt;
    return manifest;
}

}  // namespace transfer
