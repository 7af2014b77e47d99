/*
 * Counts what the process behind a window holds, in three ways: it enumerates windows, reads the
 * GDI handle table out of the other process's memory, and hooks the window's thread so that a
 * probe library counts live objects from inside. CountsOf joins the three. A process that cannot
 * be opened or hooked aborts the run, while a GDI table that cannot be read counts as 0.
 */
#include "tests/soak/ProcessCounts.h"

#include <winternl.h>

#include <vector>

#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "tests/soak/probe/LiveObjectProbe.h"
#include "tests/support/Desktop.h"

namespace soak {
namespace {

// The entries of the handle table that the process environment block points to. Wine gives each process its own
// table, which GetGuiResources does not count.
struct GdiHandleEntry {
    ULONG64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    ULONG64 userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr size_t kGdiHandleTableOffset = 0xF8;  // in the 64-bit PEB
constexpr size_t kGdiHandles = 16384;

using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

size_t GdiObjectsOf(HANDLE process) {
    const auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return 0;
    ULONG64 table = 0;
    // An address in the other process: it may be computed with here but only read through
    // ReadProcessMemory.
    const auto* field = reinterpret_cast<const BYTE*>(basic.PebBaseAddress) + kGdiHandleTableOffset;
    if (!ReadProcessMemory(process, field, &table, sizeof table, nullptr) || table == 0) return 0;
    std::vector<GdiHandleEntry> entries(kGdiHandles);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                           entries.size() * sizeof(GdiHandleEntry), nullptr)) {
        return 0;
    }
    // An entry of type 0 is taken as free.
    return std::ranges::count_if(entries, [](const GdiHandleEntry& entry) { return entry.type != 0; });
}

struct WindowCount {
    DWORD processId;
    size_t count = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM counting) {
    ++reinterpret_cast<WindowCount*>(counting)->count;
    return TRUE;
}

BOOL CALLBACK CountTop(HWND window, LPARAM counting) {
    auto& count = *reinterpret_cast<WindowCount*>(counting);
    if (ProcessOf(window) != count.processId) return TRUE;
    ++count.count;
    // EnumChildWindows also visits children of children, so CountChild need not recurse. Both
    // callbacks return TRUE because FALSE would end the enumeration early.
    EnumChildWindows(window, CountChild, counting);
    return TRUE;
}

size_t LiveObjectsOf(HWND window) {
    static const HMODULE probe = win::LoadProgramLibrary("liveprobe.dll");
    const SharedProbedObjects shared;
    // Cleared first, so that numbers from an earlier probe cannot pass for this one's.
    shared.Get() = {};
    // The hook has to be in place before the message is sent. SendMessage returns only once the
    // window's thread has dealt with it, so the results can be read straight after.
    const win::Unique<HHOOK, ::UnhookWindowsHookEx> hook(::SetWindowsHookExA(
        WH_CALLWNDPROC, win::FindExport<std::remove_pointer_t<HOOKPROC>>(probe, "LiveObjectProbeHook"), probe,
        ::GetWindowThreadProcessId(window, nullptr)));
    if (!hook) test::Abort("Cannot hook the thread of the window");
    ::SendMessageA(window, ::RegisterWindowMessageA(kLiveObjectProbeMessage), 0, 0);
    if (shared.Get().busyBlocks == 0) test::Abort("The probe found no heap block");
    return shared.Get().liveObjects;
}

}  // namespace

DWORD ProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

Counts CountsOf(HWND window) {
    const DWORD processId = ProcessOf(window);
    const win::UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) test::Abort("Cannot look into process " + std::to_string(processId));
    WindowCount windows{processId};
    EnumWindows(CountTop, reinterpret_cast<LPARAM>(&windows));
    // Braces evaluate from left to right, so windows and GDI objects are counted before the hook
    // brings the probe into the process.
    return {windows.count, GdiObjectsOf(process.Get()), LiveObjectsOf(window)};
}

std::string Describe(const Counts& counts) {
    return std::to_string(counts.windows) + " windows, " + std::to_string(counts.gdiObjects) + " GDI objects and " +
           std::to_string(counts.liveObjects) + " live database objects";
}

}  // namespace soak
