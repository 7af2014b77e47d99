#include "tools/quebrin/PaletteFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>

#include "platform/classlib/files/File.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tools/quebrin/ResourceIds.h"

namespace {

constexpr WORD kBitmapSignature = 0x4D42;
// The longest information header and the most colours that a palette takes. What follows them is not needed.
constexpr size_t kLongestHead = sizeof(BITMAPV5HEADER) + 256 * sizeof(RGBQUAD);

std::nullopt_t ShowError(UINT textId, const std::string& name) {
    ::MessageBoxA(nullptr, CString::FromResource(textId) + name.c_str(), CString::FromResource(IDS_ERROR_CAPTION),
                  MB_ICONERROR);
    return std::nullopt;
}

BITMAPINFOHEADER InformationHeader(win::ByteView head) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, head.data(), sizeof header);
    return header;
}

std::optional<win::Bytes> ReadHead(CFile& file, const std::string& name) {
    BITMAPFILEHEADER header;
    if (file.Read(&header, sizeof header) != sizeof header || header.bfType != kBitmapSignature ||
        header.bfOffBits < sizeof header + sizeof(BITMAPINFOHEADER)) {
        return ShowError(IDS_INVALID_BITMAP, name);
    }
    if (header.bfOffBits > file.GetLength()) return ShowError(IDS_CANNOT_READ, name);

    win::Bytes head(std::min<size_t>(header.bfOffBits - sizeof header, kLongestHead));
    if (file.Read(head.data(), static_cast<UINT>(head.size())) != head.size()) return ShowError(IDS_CANNOT_READ, name);
    const DWORD informationSize = InformationHeader(head).biSize;
    if (informationSize < sizeof(BITMAPINFOHEADER) || informationSize > head.size()) {
        return ShowError(IDS_INVALID_BITMAP, name);
    }
    return head;
}

// The volume and the file's index on it, which see through case, short names and links.
using FileIdentity = std::tuple<DWORD, DWORD, DWORD>;

std::optional<FileIdentity> IdentityOf(const std::string& name) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const win::UniqueHandle file =
        win::OwnFile(::CreateFileA(name.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!file || !::GetFileInformationByHandle(file.Get(), &information)) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

bool IsSameFile(const std::string& one, const std::string& other) {
    const std::optional<FileIdentity> identity = IdentityOf(one);
    return identity && identity == IdentityOf(other);
}

// The bitmap's own name cut after its last dot, or whole where it has none, and then the palette's extension.
std::optional<std::string> PaletteFileName(const std::string& name, std::string& refusal) {
    const std::wstring extension = win::ToWide(CString::FromResource(IDS_PALETTE_EXTENSION).Str());
    return win::NameAfter(
        name,
        [&](const std::wstring& own) {
            const size_t nameStart = own.find_last_of(L"\\/") + 1;
            const size_t dot = own.rfind(L'.');
            const bool hasDot = dot != std::wstring::npos && dot > 0 && dot >= nameStart;
            return (hasDot ? own.substr(0, dot + 1) : own) + extension;
        },
        refusal);
}

}  // namespace

std::optional<win::Bytes> ReadBitmapHead(const std::string& name) {
    CFile file;
    if (!file.Open(name.c_str(), CFile::modeRead | CFile::shareDenyWrite)) return ShowError(IDS_CANNOT_OPEN, name);
    try {
        return ReadHead(file, name);
    } catch (const CFileException&) {
        return ShowError(IDS_CANNOT_READ, name);
    }
}

void WritePaletteFile(const std::string& name, win::ByteView head) {
    const BITMAPINFOHEADER header = InformationHeader(head);
    if (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8) {
        ShowError(IDS_INVALID_PALETTE, name);
        return;
    }
    // Past the end of a short table the reader gives zeros, which are black.
    win::ByteReader table(head.subspan(header.biSize));
    win::Bytes palette;
    for (int entry = 0; entry < 1 << header.biBitCount; ++entry) {
        const BYTE blue = table.U8();
        const BYTE green = table.U8();
        const BYTE red = table.U8();
        table.U8();
        palette.insert(palette.end(), {red, green, blue});
    }
    std::string refusal;
    const std::optional<std::string> output = PaletteFileName(name, refusal);
    if (!output) {
        ::MessageBoxA(nullptr, refusal.c_str(), CString::FromResource(IDS_ERROR_CAPTION), MB_ICONERROR);
    } else if (IsSameFile(name, *output) || !win::WriteWholeFile(*output, palette)) {
        ShowError(IDS_CANNOT_OPEN, *output);
    }
}
