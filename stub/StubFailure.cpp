#include "stub/StubFailure.h"

#include <string>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "stub/ResourceIds.h"

namespace {

bool StubDiagnosticsEnabled() {
    char level[20] = {};
    const DWORD length = ::GetEnvironmentVariableA("HLI_REF_LEVEL", level, sizeof level);
    return length > 0 && !win::EqualsNoCase(level, "no");
}

void StubMessageBox(const std::string& text, bool diagnostic) {
    std::string caption =
        win::ResourceString(win::ThisModule(), diagnostic ? IDS_STUB_DIAGNOSTIC_CAPTION : IDS_STUB_CAPTION);
    if (caption.empty()) caption = diagnostic ? "VARO tavrin (debug)" : "VARO tavrin";
    ::MessageBoxA(nullptr, text.empty() ? "Missing message." : text.c_str(), caption.c_str(), MB_OK);
}

void StubShowNameAndCode(const char* step, DWORD code) {
    StubMessageBox(win::Format("%s = %08lx", step ? step : "GetLastError", code), /*diagnostic=*/true);
    if (code != ERROR_SUCCESS) StubMessageBox(win::SystemErrorText(code), /*diagnostic=*/true);
}

[[noreturn]] void StubFailWith(const char* step, DWORD code, const std::string& message) {
    if (StubDiagnosticsEnabled()) StubShowNameAndCode(step, code);
    StubMessageBox(message, /*diagnostic=*/false);
    ::ExitProcess(0);
}

}  // namespace

void StubFail(const char* step, UINT messageId) {
    // Loading the message could change the code.
    const DWORD code = ::GetLastError();
    StubFailWith(step, code, win::ResourceString(win::ThisModule(), messageId));
}

void StubFail(const char* step, const std::string& message) {
    StubFailWith(step, ::GetLastError(), message);
}
