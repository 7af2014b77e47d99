/*
 * Has the object plug-ins make objects and puts them on the page. CreateObjectFromPlugin settles
 * the name and id, asks the plug-in, adds the object to the screen's list, places it, notifies the
 * plug-in, and then adds it to the current group. The list comes before placing because locking
 * needs the record that an object gets on joining it. Making a name can raise m_nextObjectId, so
 * the id is read only afterwards.
 */
#include "shell/objects/ObjectCreation.h"

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/Deletion.h"
#include "shell/objects/ObjectNames.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/Arrange.h"
#include "shell/stage/Selection.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

constexpr int kDefaultExtent = 100;
constexpr char kDefaultBackgroundPicture[] = "default.bmp";

// Two reserved values stand for 100 and for the client extent; other wishes are taken as they are.
// In a client area 640 wide, the client-size wish gives 640 and a wish of 250 gives 250.
int WishedExtent(int wish, int clientExtent) {
    if (wish == plugin::kDefaultWish) return kDefaultExtent;
    return wish == plugin::kClientSizeWish ? clientExtent : wish;
}

void PlaceInZOrder(KFObject& object, int wish) {
    if (IsBackground(object)) {
        // A background goes to 0 whatever the plug-in wished for.
        object.SetInteger(prop::kZOrder, 0);
    } else if (wish == plugin::kDefaultWish) {
        object.SetInteger(prop::kZOrder, GetHighestZ());
    } else {
        // A wish below 1 also locks the object: 0 locks it, 1 does not. Without a record only the
        // z-order is set.
        if (CDTObject* record = RecordOf(&object); record && wish < 1) record->SetLocked(true);
        object.SetInteger(prop::kZOrder, wish);
    }
}

void ShowDefaultPicture(KFObject& background) {
    // A page without an extension has the table GOT in the current folder, which a page names by its full path.
    const std::string table = win::FullPath(App().m_gotFile.str());
    const uint32_t content = AddFileToContentTable(win::ProgramFolder() + kDefaultBackgroundPicture, table);
    // No id means that the file or the table could not be used; the background then stays without
    // a picture.
    if (content == 0) return;
    background.SetText(prop::kContentTable, table);
    background.SetInteger(prop::kContentId, content);
    background.SetInteger(prop::kShowPicture, 1);
    background.SetInteger(prop::kCenterPicture, 1);
}

}  // namespace

std::vector<uint16_t> ObjectPluginTypes() {
    std::vector<uint16_t> types(kMaxPluginTypes);
    // The buffer starts at the largest possible count and shrinks to the number of types that were
    // filled in.
    types.resize(GetObjectPluginTypes(types.data(), kMaxPluginTypes));
    return types;
}

std::string ObjectPluginName(uint16_t type) {
    plugin::NameAnswer answer;
    ObjectPluginEntry(type, plugin::object_code::kName, nullptr, &answer);
    // The text is copied before Release gives up the answer's memory.
    std::string name = answer.name ? answer.name : "";
    answer.Release();
    return name;
}

plugin::CreationRecord NewObjectRecord(const std::string& name, DWORD id) {
    plugin::CreationRecord record;
    record.name = name.c_str();
    record.id = id;
    record.stage = App().m_hStageWnd;
    record.isNew = 1;
    return record;
}

plugin::CreationAnswer AskPluginToCreate(uint32_t type, plugin::CreationRecord record) {
    plugin::CreationAnswer answer;
    ObjectPluginEntry(type, plugin::object_code::kCreate, &record, &answer);
    return answer;
}

void CreateObjectFromMenu(uint16_t type, bool quiet) {
    plugin::CreationModeAnswer answer;
    ObjectPluginEntry(type, plugin::object_code::kCreationMode, nullptr, &answer);
    // The shell has no content browser.
    if (answer.mode == plugin::kCreateThroughBrowser) return;
    CreateObjectFromPlugin(type, quiet);
    SetFocus(App().m_hMainWnd);
}

KFObject* CreateObjectFromPlugin(uint16_t type, bool quiet) {
    CDTApp& app = App();
    std::string name = MakeObjectName(ObjectPluginName(type), app.m_nextObjectId);
    if (!ConfirmObjectName(name)) return nullptr;
    // Waits for the name to be confirmed, so cancelling keeps the old background.
    if (type == plugin::kBackground) DeleteBackgroundObject(*CurrentGroup());

    // The record only points into the name, so the local string has to outlive this call.
    const plugin::CreationAnswer answer = AskPluginToCreate(type, NewObjectRecord(name, app.m_nextObjectId));
    KFObject* object = answer.object;
    if (!object) return nullptr;

    Screen()->AddObjectToList(object);
    PlaceNewObject(answer);
    // Sent after placing, so the plug-in finds the object with its size, position and z-order set.
    plugin::CreatedNotice notice{object, app.m_hStageWnd};
    plugin::Answer unused;
    ObjectPluginEntry(type, plugin::object_code::kCreated, &notice, &unused);
    CurrentGroup()->AddObjectToGroup(object);

    RedrawObject(object);
    if (object->IsGraphical() && !IsBackground(*object) && !quiet) shell::SelectObject(object, /*select=*/true);
    return object;
}

void PlaceNewObject(const plugin::CreationAnswer& answer) {
    KFObject& object = *answer.object;
    const SIZE client = StageClientSize();
    SetObjectSize(object, WishedExtent(answer.width, client.cx), WishedExtent(answer.height, client.cy));

    // Comes after sizing, because centring uses the object's width and height.
    CenterOnCanvas(object);
    // A plug-in that leaves its answer zeroed has no wish.
    if (answer.x != 0 || answer.y != 0) {
        // Each axis is judged alone: x 40 with a default y moves the object to 40 and keeps it
        // centred vertically.
        if (answer.x != plugin::kDefaultWish) object.SetInteger(prop::kX, answer.x);
        if (answer.y != plugin::kDefaultWish) object.SetInteger(prop::kY, answer.y);
    }
    PlaceInZOrder(object, answer.z);
}

void CenterOnCanvas(KFObject& object) {
    if (const KFGraphical* graphical = object.AsGraphical()) {
        // On a canvas 640 wide, an object 100 wide gets x 320 - 50 = 270. An object larger than
        // the canvas gets a negative position.
        MoveObjectTo(object, App().m_canvasWidth / 2 - graphical->Width() / 2,
                     App().m_canvasHeight / 2 - graphical->Height() / 2);
    }
}

KFObject* CreateDefaultBackground() {
    CDTApp& app = App();
    const std::string name = MakeObjectName("Default Background", app.m_nextObjectId);
    KFObject* background = AskPluginToCreate(plugin::kBackground, NewObjectRecord(name, app.m_nextObjectId)).object;
    if (!background) return nullptr;

    Screen()->AddObjectToList(background);
    // The record is there only once the object has joined the list, so locking cannot come
    // earlier.
    RecordOf(background)->SetLocked(true);
    MoveObjectTo(*background, 0, 0);
    background->SetInteger(prop::kZOrder, 0);
    SetObjectSize(*background, app.m_canvasWidth, app.m_canvasHeight);
    CurrentGroup()->AddObjectToGroup(background);
    ShowDefaultPicture(*background);
    RedrawObject(background);
    return background;
}

uint32_t AddFileToContentTable(const std::string& file, const std::string& tablePath) {
    // Checked before the table is opened, so a missing file does not leave a newly created table
    // behind.
    if (!win::IsFile(file)) return 0;
    ContentManager& manager = GetInstanceManager().contentManager;
    GOTManager* table = manager.open(tablePath, ContentManager::kCreateIfMissing);
    if (!table) return 0;
    const uint32_t id = table->addFileContent(file, plugin::kFileContent);
    // The id counts only when the table was also saved; a failed close gives 0.
    return manager.close(tablePath, /*save=*/true) ? id : 0;
}

}  // namespace shell
