#include "tests/soak/probe/LiveObjectProbe.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK LiveObjectProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT probeMessage = ::RegisterWindowMessageA(soak::kLiveObjectProbeMessage);
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == probeMessage) {
        soak::SharedProbedObjects().Get() = soak::CountLiveObjects();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
