/*
 * Writes the engine's firing reports to the Debug palette while a run is on and the palette has a
 * window. For each report the hook adds the object's name, then lets the plug-in entry word the
 * message and the action, and finally tells the engine to continue.
 */
#include <cstring>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/stage/StageHooks.h"

namespace shell {
namespace {

void AddPluginTrace(uint16_t type, uint32_t code, void* request) {
    plugin::TraceAnswer answer;
    BehaviorPluginEntry(type, code, request, &answer);
    // The length is bounded by the buffer, so an answer that fills it without a terminating null
    // is still read correctly.
    const std::string text(answer.text, strnlen(answer.text, sizeof answer.text));
    if (!text.empty()) App().m_pDebug->AddMessage(text.c_str());
}

}  // namespace

int BehaviorTraceHook(void* argument, KFObject* object, plugin::FiringRecord* firing, TracePhase phase) {
    const CDTApp& app = App();
    if (!app.m_bRunning || !app.m_pDebug->m_hWnd) return kHookContinue;

    app.m_pDebug->AddMessage(win::Format("-----> %s", object->Name().c_str()).c_str());
    const bool before = phase == TracePhase::BeforeAction;
    // The hook is called before and after the action; the message is traced in the first call
    // only, or it would appear twice.
    if (before) {
        firing->object = object;
        AddPluginTrace(firing->messageType, plugin::behavior_code::kMessageTrace, firing);
    }
    const KFBehavior* behavior = firing->behavior;
    if (!behavior) return kHookContinue;

    plugin::ActionTraceRequest request{firing, argument};
    AddPluginTrace(behavior->actionType,
                   before ? plugin::behavior_code::kActionTrace : plugin::behavior_code::kActionDoneTrace, &request);
    if (app.m_settings.stepDebug && behavior->messageId != 0 && behavior->actionId != 0)
        app.m_pDebug->SetStepWait(true);
    return kHookContinue;
}

}  // namespace shell
