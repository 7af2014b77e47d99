#include "editor/foundation/app/EditorState.h"

#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

DBThrd* CurrentDbThread = nullptr;
unsigned PendingConnectionId = 0;
CList<CVAROFrame*> FramesNewestFirst;
CList<CVAROFrame*> OpeningOrderFrameList;
CVAROFrame* LastFocusedInspector = nullptr;
bool ClassDefinitionsEditable = true;
bool InstanceDataEditable = true;

SmartRef<ObjectDatabase> MakeConnectionCurrent(unsigned connectionId) {
    SmartRef<ObjectDatabase> database = GetQuildoc()->GetConnectionManager()->GetOdbOf(connectionId);
    CurrentDbThread = database ? database->GetDBThread() : nullptr;
    return database;
}
