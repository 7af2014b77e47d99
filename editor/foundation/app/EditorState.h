// What all windows of the editor share. Only the UI thread writes these.
#pragma once

#include "platform/classlib/core/Collections.h"
#include "platform/database/hliptrs.h"

class CVAROFrame;

// The thread of the connection that was made current last, or null. Every job, wait, block and hold goes to it.
extern DBThrd* CurrentDbThread;

// The connection of the window that is being opened, for its document and frame to pick up; 0 outside an opening.
extern unsigned PendingConnectionId;

// The open Class Browser and inspector windows. CVAROFrame keeps all three up to date.
extern CList<CVAROFrame*> FramesNewestFirst;
extern CList<CVAROFrame*> OpeningOrderFrameList;
extern CVAROFrame* LastFocusedInspector;

// The edit locks, which the Class Browser reads from the registry and toggles. Both start out true.
extern bool ClassDefinitionsEditable;
extern bool InstanceDataEditable;

// Makes the connection's thread the current one, or none when it has no open database. Returns that database.
SmartRef<ObjectDatabase> MakeConnectionCurrent(unsigned connectionId);
