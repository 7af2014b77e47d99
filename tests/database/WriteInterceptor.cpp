#include "tests/database/WriteInterceptor.h"

#include <stdexcept>

namespace {

WriteInterceptor* active = nullptr;

void ReplaceImport(void* from, void* to) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA("ZTKV7HLI.dll"));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
        for (auto** slot = reinterpret_cast<void**>(base + library->FirstThunk); *slot; ++slot) {
            if (*slot != from) continue;
            DWORD protection = 0;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            *slot = to;
            VirtualProtect(slot, sizeof *slot, protection, &protection);
            return;
        }
    }
    throw std::logic_error("The database library does not import WriteFile.");
}

void* SystemWriteFile() {
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "WriteFile"));
}

}  // namespace

WriteInterceptor::WriteInterceptor(std::function<bool(int)> isDiskFull) : m_isDiskFull(std::move(isDiskFull)) {
    active = this;
    ReplaceImport(SystemWriteFile(), reinterpret_cast<void*>(&Write));
}

WriteInterceptor::~WriteInterceptor() {
    ReplaceImport(reinterpret_cast<void*>(&Write), SystemWriteFile());
}

BOOL WINAPI WriteInterceptor::Write(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* position) {
    if (!active->m_isDiskFull(++active->m_writes)) return WriteFile(file, data, size, written, position);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}
