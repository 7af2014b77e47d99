/*
 * Builds the submenus for the popup of a stage object and carries out the commands chosen from
 * them that are the player core's own. AppendStageSubmenus makes the menus, some from the tables
 * here and some from the host's resources, and hangs them under the popup. RouteToCore stores
 * OnMenuCommand in an item's data; a chosen item comes back through it to RunCommand, which works
 * on the selection of that moment. Items with the shell's command numbers carry no callback and
 * are left to the shell. Whether a database scene is open decides which items are grayed, rerouted
 * or removed.
 */
#include "platform/playercore/host/StagePopups.h"

#include <span>
#include <vector>

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/binding/StageObjects.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/host/Startup.h"
#include "platform/pluginmanager/ObjectProtocol.h"

namespace core {
namespace {

// The player core's own commands must stay one unbroken range from kProperties to kLastOwnCommand,
// since MakeMenu decides by that range which items get the callback. They run from 28000 to 28005,
// so the placeholder in kNewObjectMenu gets 28006 and is not routed. A new command of the core's
// own goes before kLastOwnCommand, which must then name it.
enum Command : UINT {
    kSeparator = 0,

    // The player core's own, which reach it through the item's callback.
    kProperties = 28000,
    kLocalCaching,
    kCut,
    kCopy,
    kPaste,
    kCloseApplicationManager,
    kLastOwnCommand = kCloseApplicationManager,

    // The shell's.
    kPriorities = 40005,
    kImportPage = 40011,
    kUnhideAll = 40016,
    kAddToGroup = 40017,
    kUnlockAll = 40019,
    kSceneItems = 40020,
    kSavePageAs = 40046,
    kExit = 40047,
    kOpenPage = 40048,
    kNewPage = 40049,
    kUndo = 40088,
    kRedo = 40089,
    kRemoveFromGroup = 42023,
};

struct Item {
    UINT command;
    const char* text;
};

constexpr Item kSceneItemMenu[] = {{kProperties, "&Properties..."}, {kLocalCaching, "Local &Caching..."}};
// The shell replaces an item with this text by its object plug-ins.
constexpr Item kNewObjectMenu[] = {{kLastOwnCommand + 1, "PlugInObjects"}};
constexpr Item kEditMenu[] = {
    {kUndo, "Undo"},
    {kRedo, "Redo"},
    {kSeparator, nullptr},
    {kCut, "Cu&t"},
    {kCopy, "&Copy"},
    {kPaste, "&Paste"},
    {kSeparator, nullptr},
    {kAddToGroup, "Add to &Group..."},
    {kRemoveFromGroup, "Re&move from Group..."},
    {kSeparator, nullptr},
    {kUnhideAll, "Un&hide All"},
    {kUnlockAll, "Un&lock All"},
    {kSeparator, nullptr},
    {kImportPage, "&Import Page..."},
    {kSceneItems, "&Scene Items\tCtrl+O"},
    {kPriorities, "Pri&orities"},
};

// The background stands for the scene class. Another object gives the instance that its binding
// names, or the class itself when the binding has no object id. Null without a database, a binding
// or a known class.
ODBBaseClassPtr InspectedObjectOf(const KFObject& object) {
    const SmartRef<ObjectDatabase> database = BoundDatabase();
    if (!database) return nullptr;
    if (object.Type() == plugin::kBackground)
        return database->GetClassData(schema::kLibraryFamily, schema::kSceneClass);
    const std::optional<Binding> binding = BindingOf(object);
    if (!binding) return nullptr;
    const SmartRef<ClassData> cls = ClassOf(database, binding->source);
    if (cls && !binding->source.oid.empty()) return cls->GetOneInstance(binding->source.oid.c_str());
    return cls;
}

void ShowProperties(std::span<KFObject*> selection) {
    std::vector<DWORD> ids;
    for (const KFObject* object : selection) ids.push_back(object->Id());
    // The list is passed without a count; a zero ends it.
    ids.push_back(0);
    // With none or several objects selected there is no single database object to show, and null
    // is passed.
    const ODBBaseClassPtr inspected = selection.size() == 1 ? InspectedObjectOf(*selection.front()) : nullptr;
    const auto connection = static_cast<int>(GetQuildoc()->GetConnectionManager()->GetCurrentConnectionID());
    EDITOR(ShowObjectsWindow)(inspected, /*newWindow=*/TRUE, connection, ids.data(), /*sceneItems=*/TRUE);
}

void EditLocalCaching(DWORD id) {
    const CVAROObj* record = GetStageObjects().RecordOf(id);
    if (!record) return;
    // A copy, so the record is not needed again once the dialog has been open.
    const Binding before = record->GetBinding();
    int storage = before.storage;
    int preCache = before.preCache;
    EDITOR(ShowLocalDlg)(id, &storage, &preCache);

    Binding after = before;
    // A storage number outside the known options is dropped and the former option stays, while the
    // pre-cache choice is still taken over.
    if (storage >= kStorageWhenMissing && storage <= kStorageEachTime) after.storage = StorageOption(storage);
    after.preCache = preCache != 0;
    // The page can change while the dialog is open, so the object is looked up only now.
    KFObject* object = FindObject(id);
    // Writes nothing when the author changed nothing, when the object is gone, or when its binding
    // was changed meanwhile, as the dialog's answer was given for the old binding.
    if (after == before || !object || BindingOf(*object) != before) return;
    object->SetText(prop::kBinding, FormatBinding(after));
    ShowChange();
}

void RunCommand(UINT command, std::span<KFObject*> selection) {
    switch (command) {
        case kProperties:
            return ShowProperties(selection);
        case kLocalCaching:
            // The dialog handles one object; for any other selection the id is 0 instead of an
            // arbitrary member of the selection.
            return EditLocalCaching(selection.size() == 1 ? selection.front()->Id() : 0);
        case kCut:
            return HOST(DTCut)();
        case kCopy:
            return HOST(DTCopy)();
        case kPaste:
            return HOST(DTPaste)();
        case kCloseApplicationManager:
            // Posted rather than sent, so the menu callback returns before the window handles the
            // close.
            PostMessageA(ApplicationManagerWindow(), WM_CLOSE, 0, 0);
    }
}

// Called by the host, so exceptions end here as a message.
void OnMenuCommand(HMENU, KFObject** selection, int count, UINT command) {
    ShowingErrors([&] { RunCommand(command, {selection, static_cast<size_t>(count)}); });
}

// Gives the item `ownCommand` as its number and the callback as its data. For the core's own items
// both numbers are the same and just the data is new; for the shell's Exit, 40047 becomes 28005,
// after which the item can no longer be found under its old number.
void RouteToCore(HMENU menu, UINT presentCommand, UINT ownCommand) {
    const plugin::MenuCallback callback = OnMenuCommand;
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_DATA;
    item.wID = ownCommand;
    item.dwItemData = reinterpret_cast<ULONG_PTR>(callback);
    SetMenuItemInfoA(menu, presentCommand, /*fByPosition=*/FALSE, &item);
}

// The caller owns the menu until it is attached to a popup, which then destroys it along with
// itself.
HMENU MakeMenu(std::span<const Item> items) {
    HMENU menu = CreatePopupMenu();
    for (const auto& [command, text] : items) {
        AppendMenuA(menu, command == kSeparator ? MF_SEPARATOR : MF_STRING, command, text);
        if (command >= kProperties && command <= kLastOwnCommand) RouteToCore(menu, command, command);
    }
    return menu;
}

HMENU MakeSceneItemMenu(const KFObject* selected) {
    HMENU menu = MakeMenu(kSceneItemMenu);
    // The inspectors and the storage dialog read the objects through the open scene.
    const bool canInspect = EditorModule() && GetQuildoc()->GetActiveScene();
    if (!canInspect) EnableMenuItem(menu, kProperties, MF_GRAYED);
    // Local caching is part of an object's binding, so it needs exactly one selected object that
    // has one.
    if (!canInspect || !selected || !BindingOf(*selected)) EnableMenuItem(menu, kLocalCaching, MF_GRAYED);
    return menu;
}

// The first popup of one of the host's menus, or null.
HMENU LoadHostMenu(const char* name) {
    const win::UniqueMenu bar(LoadMenuA(GetModuleHandleA(nullptr), name));
    if (!bar) return nullptr;
    HMENU popup = GetSubMenu(bar.Get(), 0);
    // Destroying a menu bar destroys its submenus too, so the popup is detached before `bar` goes
    // out of scope. It has to be fetched first, while position 0 still refers to it.
    RemoveMenu(bar.Get(), 0, MF_BYPOSITION);
    return popup;
}

HMENU MakeFileMenu() {
    HMENU menu = LoadHostMenu("FILEMENU");
    // With no scene open or no Application Manager window, the shell's file menu is used
    // unchanged.
    if (!menu || !GetQuildoc()->GetActiveScene() || !IsWindow(ApplicationManagerWindow())) return menu;
    // The shell's own Exit would offer to save the scene into the cache only.
    RouteToCore(menu, kExit, kCloseApplicationManager);
    // These would put another page on the stage, which the Application Manager could then not save as its scene. With
    // New gone the shell does not list its recent pages here either.
    for (const UINT command : {kNewPage, kOpenPage, kSavePageAs}) DeleteMenu(menu, command, MF_BYCOMMAND);
    return menu;
}

}  // namespace

uint16_t AppendStageSubmenus(HMENU popup, const KFObject* selected) {
    const struct {
        const char* text;
        HMENU menu;
    } submenus[] = {
        {"Scene &Item", MakeSceneItemMenu(selected)},
        {"New &Object", MakeMenu(kNewObjectMenu)},
        {"&Edit", MakeMenu(kEditMenu)},
        {"&File", MakeFileMenu()},
        {"&Global", LoadHostMenu("GLOBALMENU")},
    };
    uint16_t added = 0;
    AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    for (const auto& [text, menu] : submenus) {
        // A host menu that could not be loaded is null and is left out.
        if (menu && AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), text)) ++added;
    }
    return added;
}

}  // namespace core
