/*
 * Shows one field for an action's parameter and later hands back its text. Open fills the field
 * from the behaviour, the dialog procedure copies each accepted change into the single editor
 * record, and Close answers from that record and not from the window. The window may therefore be
 * gone before Close is called.
 */
#include "platform/plugins/behaviors/ParameterEditor.h"

#include <optional>
#include <string>

#include "platform/engine/objects/KFBehavior.h"
#include "platform/plugins/behaviors/Catalog.h"
#include "platform/plugins/behaviors/ResourceIds.h"
#include "platform/win/Bytes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr int kLongestName = 255;

struct Editor {
    // The text as it was at opening; Close gives this one back when the edit is not kept.
    std::string original;
    std::string edited;
    HWND window = nullptr;
    std::string action;
    // Why the text in the field cannot be kept, while it cannot.
    std::string refusal;
};

std::optional<Editor> editor;

INT_PTR CALLBACK EditorProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // The record is set only at the end of Open, so the EN_CHANGE that comes from filling the
    // field is ignored here and does not count as an edit.
    if (!editor || editor->window != dialog) return FALSE;
    // The text is taken as it changes, since the window may go with its parent before the editor is closed.
    // The system hands the typed name over wide; the narrow text would have look-alikes in it.
    if (message == WM_COMMAND && wParam == MAKEWPARAM(IDC_PARAMETER, EN_CHANGE)) {
        editor->refusal.clear();
        const std::optional<std::string> typed =
            win::TypedName(GetDlgItem(dialog, IDC_PARAMETER), "the name", editor->refusal);
        // Refused text leaves the last accepted one in place, but Close will not use that while a
        // refusal stands.
        if (typed) editor->edited = win::Trim(*typed);
    }
    if (message == WM_DESTROY) editor->window = nullptr;
    return FALSE;
}

void DiscardEditor() {
    // DestroyWindow sends WM_DESTROY before it returns, and the procedure then writes to the
    // record, so the record is reset afterwards.
    if (editor && editor->window) DestroyWindow(editor->window);
    editor.reset();
}

bool Open(HWND parent, const KFBehavior* behavior) {
    const BehaviorItem* action = behavior ? CategoryOf(plugin::ItemKind::Action).FindById(behavior->actionId) : nullptr;
    if (!action) return false;
    DiscardEditor();
    const HWND dialog = CreateDialogA(win::ThisModule(), MAKEINTRESOURCEA(IDD_PARAMETER), parent, EditorProcedure);
    if (!dialog) return false;

    const std::string name(win::AsText(behavior->parameters));
    SetDlgItemTextA(dialog, IDC_PARAMETER_LABEL,
                    action->parameterLabel ? action->parameterLabel : "This action takes no parameter.");
    SetDlgItemTextA(dialog, IDC_PARAMETER, name.c_str());
    // This limits what the user enters; a longer name set by the line above stays whole.
    SendDlgItemMessageA(dialog, IDC_PARAMETER, EM_LIMITTEXT, kLongestName, 0);
    if (!action->parameterLabel) ShowWindow(GetDlgItem(dialog, IDC_PARAMETER), SW_HIDE);
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    editor = {name, name, dialog, action->name, {}};
    return true;
}

bool Close(bool keep, plugin::EditorAnswer& answer) {
    // The answer points into this string, so it outlives the call and stays valid until a later
    // Close writes to it.
    static std::string parameters;
    if (!editor) return false;
    if (keep && !editor->refusal.empty()) {
        MessageBoxA(editor->window ? GetParent(editor->window) : nullptr, editor->refusal.c_str(),
                    editor->action.c_str(), MB_OK | MB_ICONWARNING);
        // After a refusal the original text is answered, not the last accepted one.
        keep = false;
    }
    parameters = keep ? editor->edited : editor->original;
    DiscardEditor();
    answer.parameters = parameters.empty() ? nullptr : parameters.data();
    answer.parameterLength = parameters.size();
    return true;
}

}  // namespace

bool EditParameters(const plugin::EditorRequest& request, plugin::EditorAnswer& answer) {
    if (request.mode == plugin::EditorMode::Open)
        return request.firing && Open(request.parent, request.firing->behavior);
    return Close(request.mode == plugin::EditorMode::CloseKeeping, answer);
}
