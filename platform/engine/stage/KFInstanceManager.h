// What the engine keeps once for the whole process: the host's hooks and the content manager.
#pragma once

#include <cstdint>

#include "platform/engine/files/ContentManager.h"
#include "platform/pluginmanager/BehaviorProtocol.h"

class KFObject;

// Results of the mouse and trace hooks.
inline constexpr int kHookHandled = 5;
inline constexpr int kHookContinue = 6;

inline constexpr uint16_t kMouseEventClass = 0x3001;

// Click and Drag go to the object that was pressed. The first Drag comes once the pointer has left the drag
// threshold, and carries the point of the press.
enum class MouseCode : uint16_t { Click = 1, RightClick = 3, Leave = 5, Drag = 17, Hover = 18 };

struct KFMouseEvent {
    MouseCode code = MouseCode::Hover;
    uint16_t eventClass = kMouseEventClass;
    int16_t x = 0;  // client pixels
    int16_t y = 0;
    uint8_t keys = 0;  // MK_SHIFT and MK_CONTROL
};

enum class TracePhase { BeforeAction = 0, AfterAction = 1 };

using MouseHook = int (*)(void* argument, KFObject* object, const KFMouseEvent* event);
using TraceHook = int (*)(void* argument, KFObject* object, plugin::FiringRecord* firing, TracePhase phase);

struct KFInstanceManager {
    MouseHook mouseHook = nullptr;
    void* mouseHookArgument = nullptr;
    // While this is set, one behaviour runs for each tick of the engine's timer.
    TraceHook traceHook = nullptr;
    void* traceHookArgument = nullptr;
    // Set by the host while it prepares a run: nothing is painted meanwhile.
    bool starting = false;
    ContentManager contentManager;
};

KFInstanceManager& GetInstanceManager();
