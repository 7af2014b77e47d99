/*
 * Talks to an action's plug-in twice for one editing session: a request in Open mode makes the
 * editor, and a later one with the caller's mode ends it and brings the parameter bytes back. Both
 * requests point at m_behavior, which Open fills, so the second reaches the same plug-in as the
 * first. m_parent doubles as the open flag and is set only after the plug-in has succeeded.
 */
#include "shell/behavior/ParameterEditor.h"

#include <utility>

#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Handles.h"
#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"

namespace shell {

bool ParameterEditor::Open(HWND parent, const BehaviorItem& item) {
    m_behavior = item.pair;
    plugin::EditorAnswer answer;
    if (!CallPlugin(parent, plugin::EditorMode::Open, FindObjectById(item.objectId), answer)) return false;
    m_parent = parent;
    App().m_hChildDialog = GetWindow(parent, GW_CHILD);
    return true;
}

std::optional<std::vector<std::uint8_t>> ParameterEditor::Close(plugin::EditorMode mode) {
    if (!IsOpen()) return std::nullopt;
    App().m_hChildDialog = nullptr;
    plugin::EditorAnswer answer;
    // The exchange empties m_parent before the result is known, so the editor counts as closed
    // even when the plug-in fails.
    if (!CallPlugin(std::exchange(m_parent, nullptr), mode, nullptr, answer)) return std::nullopt;
    const win::ScopeExit release([&] { answer.Release(); });
    const auto* bytes = static_cast<const std::uint8_t*>(answer.parameters);
    // A null pointer forces length 0 whatever length was reported, which gives an empty vector and
    // not nullopt.
    const size_t length = bytes ? answer.parameterLength : 0;
    if (length > KFBehavior::kMaxParameterLength) return std::nullopt;
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

bool ParameterEditor::CallPlugin(HWND parent, plugin::EditorMode mode, KFObject* object, plugin::EditorAnswer& answer) {
    plugin::FiringRecord firing{.messageId = m_behavior.messageId,
                                .messageType = m_behavior.messageType,
                                .object = object,
                                .behavior = &m_behavior};
    plugin::EditorRequest request{parent, App().m_hStageWnd, &firing, mode};
    return BehaviorPluginEntry(m_behavior.actionType, plugin::behavior_code::kParameterEditor, &request, &answer) ==
           MPI_SUCCESS;
}

}  // namespace shell
