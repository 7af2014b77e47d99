#include "editor/appmanager/distribution/TracedFiles.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/Texts.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace {

void TraceLine(const std::string& line) {
    ::OutputDebugString((line + "\r\n").c_str());
}

bool ReadFull(HANDLE file, std::span<BYTE> buffer) {
    DWORD read = 0;
    return Traced(::ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr),
                  "RF ReadFile fail") &&
           Traced(read == buffer.size(), "RF ReadFile sz<>nbRead");
}

}  // namespace

bool ReportLastError(const char* step) {
    const DWORD error = ::GetLastError();
    TraceLine(win::Format("%s = %08lx", step ? step : LoadText(IDS_UNNAMED_STEP).GetString(), error));
    if (error != ERROR_SUCCESS) TraceLine(win::SystemErrorText(error));
    return error != ERROR_SUCCESS;
}

bool Traced(bool succeeded, const char* step) {
    if (!succeeded) ReportLastError(step);
    return succeeded;
}

bool WriteWholeFile(const std::string& path, win::ByteView bytes) {
    win::UniqueHandle file = win::OwnFile(
        ::CreateFile(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!Traced(static_cast<bool>(file), "CreateFile")) return false;
    const DWORD size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    return Traced(::WriteFile(file.Get(), bytes.data(), size, &written, nullptr) && written == size, "WriteFile") &&
           Traced(::CloseHandle(file.Release()), "CloseHandle");
}

std::optional<win::Bytes> LoadFileIntoData(const std::string& path) {
    win::UniqueHandle file =
        win::OwnFile(::CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    const DWORD size = file ? ::GetFileSize(file.Get(), nullptr) : INVALID_FILE_SIZE;
    if (!Traced(size != INVALID_FILE_SIZE, "LoadFileIntoData CreateFile")) return std::nullopt;
    win::Bytes bytes(size);
    if (!ReadFull(file.Get(), bytes)) return std::nullopt;
    if (!Traced(::CloseHandle(file.Release()), "LoadFileIntoData CloseHandle")) return std::nullopt;
    return bytes;
}

bool ExtractResourceToFile(const std::string& path, HMODULE module, const char* name, const char* type) {
    const HRSRC resource = ::FindResource(module, name, type);
    if (!Traced(resource, "FindResource")) return false;
    const HGLOBAL data = ::LoadResource(module, resource);
    return Traced(data, "LoadResource") &&
           WriteWholeFile(path, {static_cast<const BYTE*>(::LockResource(data)), ::SizeofResource(module, resource)});
}
