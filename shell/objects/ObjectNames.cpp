/*
 * Finds names and ids that no authored object uses yet. MakeUniqueName does the work for both:
 * MakeObjectName calls it on a cleaned-up base text, and the name dialog calls it to test what was
 * typed. The id is passed by reference and may be raised, so callers must read it after the call.
 */
#include "shell/objects/ObjectNames.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/ShellResource.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/objects/PageObjects.h"

namespace shell {
namespace {

constexpr size_t kMaxTypedName = 63;

class ObjectNameDialog : public ModalDialog {
public:
    explicit ObjectNameDialog(std::string& name) : ModalDialog(IDD_OBJECT_NAME, kHelpObjectName), m_name(name) {}

private:
    bool OnInit() override {
        SetDlgItemTextA(Window(), IDC_OBJECT_NAME, m_name.c_str());
        return true;
    }

    bool OnOk() override {
        // The system hands the typed name over wide; the narrow text would have look-alikes in it.
        std::string refusal;
        if (!win::TypedName(GetDlgItem(Window(), IDC_OBJECT_NAME), "the name", refusal)) {
            MessageBoxA(Window(), refusal.c_str(), win::WindowText(Window()).c_str(), MB_OK | MB_ICONWARNING);
            return false;
        }
        std::string typed = ItemText(IDC_OBJECT_NAME, kMaxTypedName);
        // An empty name keeps the dialog open without a message.
        if (typed.empty()) return false;
        SpacesToUnderscores(typed.data());
        const std::string unique = MakeUniqueName(typed, App().m_nextObjectId, nullptr);
        // A free name comes back unchanged and is accepted. If Button is taken, the field shows
        // Button2 and the dialog stays open; a second OK then accepts it.
        if (unique == typed) {
            m_name = typed;
            return true;
        }
        SetDlgItemTextA(Window(), IDC_OBJECT_NAME, unique.c_str());
        MessageBoxA(Window(), "Supply other name or hit OK to accept generated name", "Object name in use, or invalid",
                    MB_OK);
        return false;
    }

    // The caller's string, changed only when a name is accepted.
    std::string& m_name;
};

}  // namespace

void SpacesToUnderscores(char* text) {
    std::replace(text, text + std::strlen(text), ' ', '_');
}

std::string MakeUniqueName(const std::string& text, DWORD& id, const KFObject* skip) {
    std::unordered_set<std::string> rivalNames;
    std::unordered_set<DWORD> rivalIds;
    for (const KFObject* object : AuthoredObjects()) {
        if (object == skip) continue;
        // Only names that begin with the text can clash with it or with its numbered forms. Lower
        // case makes Button and button rivals.
        if (win::StartsWithNoCase(object->Name(), text)) rivalNames.insert(win::ToLower(object->Name()));
        // Lower ids cannot clash, as the search only goes up. From 7, with 7, 8 and 10 in use, it
        // stops at 9.
        if (object->Id() >= id) rivalIds.insert(object->Id());
    }
    while (rivalIds.contains(id)) ++id;
    std::string name = text;
    // Numbering starts at 2: with Button and button2 present, the result is Button3.
    for (int number = 2; rivalNames.contains(win::ToLower(name)); ++number) name = text + std::to_string(number);
    return name;
}

std::string MakeObjectName(std::string base, DWORD& id) {
    SpacesToUnderscores(base.data());
    // Only a text with an extension is taken for a path.
    if (const size_t dot = base.rfind('.'); dot != std::string::npos) {
        // C:\pics\my.cat.bmp loses its last extension and then its folders, leaving my.cat. A text
        // without a dot keeps its backslashes.
        base.erase(dot);
        if (const size_t backslash = base.rfind('\\'); backslash != std::string::npos) base.erase(0, backslash + 1);
    }
    return MakeUniqueName(base, id, nullptr);
}

bool ConfirmObjectName(std::string& name) {
    // With the setting off, the generated name stands and no dialog appears.
    return !App().m_settings.askForName || ShowObjectNameDialog(name);
}

bool ShowObjectNameDialog(std::string& name) {
    return ObjectNameDialog(name).Run();
}

}  // namespace shell
