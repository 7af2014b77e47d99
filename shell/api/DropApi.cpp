// The exports that turn a drop on the stage into objects.
#include <string>

#include "shell/api/ShellApi.h"
#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/ObjectNames.h"
#include "shell/objects/PageObjects.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ShowPalettes.h"
#include "shell/window/StageSize.h"

using namespace shell;

namespace {

constexpr LONG kChildOffset = 15;
constexpr LONG kEdgeMargin = 50;

POINT g_lastDropPoint{};

int16_t KeptOnStage(LONG position, LONG clientExtent) {
    return static_cast<int16_t>(position > clientExtent ? clientExtent - kEdgeMargin : position);
}

void AddDroppedObject(const plugin::CreationAnswer& answer) {
    KFObject* object = answer.object;
    // Placing may lock the object, which takes a record.
    AttachRecord(*object);
    PlaceNewObject(answer);
    Screen()->AddObjectToList(object);
    CurrentGroup()->AddObjectToGroup(object);
    RefreshPalettes();
    MarkPageDirty();
    // The plug-in may have added children beside it.
    RedrawStage();
}

}  // namespace

int QuillonDropFunction(HWND window, int count, void** items, int kind, int type, int x, int y) {
    if (App().m_bRunning) return 0;
    if (count == 0 || !items) {
        MessageBoxA(nullptr, "No data", "Received Drop", MB_OK);
        return 1;
    }
    DWORD id = 1;
    const std::string name = shell::MakeObjectName("Quillon", id);
    g_lastDropPoint = {x, y};
    ScreenToClient(window, &g_lastDropPoint);

    plugin::CreationRecord record = NewObjectRecord(name, id);
    record.fromDrop = 1;
    record.dropKind = kind;
    record.dropType = type;
    record.dropItemCount = count;
    record.dropItems = items;
    record.dropX = static_cast<int16_t>(g_lastDropPoint.x);
    record.dropY = static_cast<int16_t>(g_lastDropPoint.y);
    const plugin::CreationAnswer answer = AskPluginToCreate(type, record);
    if (answer.object) AddDroppedObject(answer);
    return 1;
}

BOOL QuillonCreateChild(BOOL offset, const plugin::CreationAnswer* answer) {
    if (!answer->object) return TRUE;
    Screen()->AddObjectToList(answer->object);
    if (offset) g_lastDropPoint = {g_lastDropPoint.x + kChildOffset, g_lastDropPoint.y + kChildOffset};

    plugin::CreationAnswer placed = *answer;
    const SIZE client = StageClientSize();
    placed.x = KeptOnStage(g_lastDropPoint.x, client.cx);
    placed.y = KeptOnStage(g_lastDropPoint.y, client.cy);
    PlaceNewObject(placed);
    return TRUE;
}
