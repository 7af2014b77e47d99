/*
 * Waits inside the hooked process for the registered probe message, copies the menu in its wParam
 * to the shared mapping, and passes each call on.
 */
#include "tests/support/probe/MenuProbe.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT probeMessage = ::RegisterWindowMessageA(test::kProbeMessage);
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call.message == probeMessage) {
        test::ReadMenu(reinterpret_cast<HMENU>(call.wParam), test::SharedProbedMenu().Get());
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
