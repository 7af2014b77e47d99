// tavrin, of which a distribution executable is made: writes the connection in its resources into the cache, and
// starts the player on it.
#include <windows.h>

#include <optional>
#include <string>

#include "platform/win/Bytes.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "stub/ResourceIds.h"
#include "stub/StubFailure.h"

namespace {

constexpr size_t kLongestCommand = 999;

std::string RequiredString(HINSTANCE instance, UINT id, const char* step) {
    std::string text = win::ResourceString(instance, id);
    if (text.empty()) StubFail(step, IDS_STUB_MISSING_COMPONENT);
    return text;
}

win::ByteView RequiredData(HINSTANCE instance, UINT id, const char* findStep, const char* loadStep) {
    const HRSRC resource = ::FindResourceA(instance, MAKEINTRESOURCEA(id), RT_RCDATA);
    if (!resource) StubFail(findStep, IDS_STUB_MISSING_COMPONENT);
    const HGLOBAL data = ::LoadResource(instance, resource);
    if (!data) StubFail(loadStep, IDS_STUB_MISSING_COMPONENT);
    return {static_cast<const BYTE*>(::LockResource(data)), ::SizeofResource(instance, resource)};
}

win::UniqueKey StubOpenProductKey(HINSTANCE instance) {
    std::string path;
    for (UINT id : {IDS_STUB_SOFTWARE_KEY, IDS_STUB_COMPANY_KEY, IDS_STUB_PRODUCT_KEY}) {
        path = win::JoinPath(path, RequiredString(instance, id, "LoadString"));
    }
    return win::OpenSettingsKey(path.c_str());
}

win::UniqueKey StubOpenGeneralKey(HINSTANCE instance) {
    const std::string name = RequiredString(instance, IDS_STUB_GENERAL_KEY, "LoadString");
    return win::CreateKey(StubOpenProductKey(instance).Get(), name.c_str());
}

// Empty without access to the registry.
std::string StubGetCacheDirectory(HINSTANCE instance) {
    const std::string valueName = RequiredString(instance, IDS_STUB_CACHE_VALUE, "LoadString-a");
    const win::UniqueKey key = StubOpenGeneralKey(instance);
    if (!key) return {};
    const std::string stored = win::UsableCacheFolder(win::ReadPath(key.Get(), valueName.c_str()).value_or(""));
    if (!stored.empty() && ::SetCurrentDirectoryA(stored.c_str())) return stored;
    // Varo's own folder in the temporary one, which the player core makes too.
    const std::string temporary = win::TemporaryFolder();
    if (temporary.empty()) StubFail("GetTempPath", win::TemporaryFolderProblem());
    const std::string cache = temporary + win::kVaroFolder;
    if (!win::MakeFolders(cache)) StubFail("CreateDirectory", IDS_STUB_CANNOT_CREATE_FILE);
    win::WriteText(key.Get(), valueName.c_str(), cache);
    return cache;
}

void StubWriteFile(const std::string& path, win::ByteView data) {
    win::UniqueHandle file = win::OwnFile(
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) StubFail("CreateFile", IDS_STUB_CANNOT_CREATE_FILE);
    DWORD written = 0;
    if (!::WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) ||
        written != data.size()) {
        StubFail("WriteFile", IDS_STUB_CANNOT_CREATE_FILE);
    }
    if (!::CloseHandle(file.Release())) StubFail("CloseHandle", IDS_STUB_CANNOT_CREATE_FILE);
}

// The resource is a StubContentBlock: a 16-bit length, and that many bytes.
void StubWriteResourceToFile(const std::string& path, HINSTANCE instance, UINT id) {
    win::ByteReader block(RequiredData(instance, id, "FindResource-a", "LoadResource-a"));
    const win::ByteView content = block.Raw(block.U16());
    if (!block.Ok()) StubFail("self_size>size", IDS_STUB_MISSING_COMPONENT);
    StubWriteFile(path, content);
}

// The resource is a StubArgumentBlock: a text that need not be terminated.
std::string_view StubReadResourceText(HINSTANCE instance, UINT id) {
    return win::BoundedText(RequiredData(instance, id, "FindResource-b", "LoadResource-b"));
}

void StubRunProgram(std::string command) {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                          &startup, &started)) {
        StubFail("CreateProcess", IDS_STUB_NO_PLAYER);
    }
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
}

void StubMain(HINSTANCE instance) {
    const std::string self = win::ModulePath(instance);
    if (self.empty()) {
        const std::string problem = win::ProgramFolderProblem();
        if (!problem.empty()) StubFail("GetModuleFileName", problem);
        StubFail("GetModuleFileName", IDS_STUB_MISSING_COMPONENT);
    }
    const std::string cache = StubGetCacheDirectory(instance);
    if (cache.empty()) StubFail("GetVaroCache", IDS_STUB_MISSING_COMPONENT);
    if (!win::EndsWithNoCase(self, ".exe")) StubFail(nullptr, IDS_STUB_MISSING_COMPONENT);

    std::string refusal;
    const std::optional<std::string> connectionFile = win::NameAfter(
        self,
        [&](const std::wstring& own) {
            return win::ToWide(cache) + win::WithExtension(own.substr(own.find_last_of(L'\\') + 1), L".ctn");
        },
        refusal);
    if (!connectionFile) StubFail(nullptr, refusal);
    StubWriteResourceToFile(*connectionFile, instance, IDR_STUB_CONTENT);
    std::string command = "varoplay " + *connectionFile + "|";
    command += StubReadResourceText(instance, IDR_STUB_ARGUMENT);
    StubRunProgram(command.substr(0, kLongestCommand));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    StubMain(instance);
    return 0;
}
