// Bringing a subclass into view in a class tree.
#pragma once

#include "platform/database/hliptrs.h"

class CWnd;
class RefreshQueue;

// Takes a FetchRequest whose Object is a family and whose ReselectText names one of its classes. Posts the superclass
// chain and then NodeAction::SelectByText; for a class without superclasses, nothing.
// A tree that submits this when SelectByText finds no item must do so only once per text, or the two never stop.
int LocateClassJob(void* request);

// NodeAction::ExpandByText for every superclass, the outermost first. False when the class has none.
bool PostSuperClassChain(CWnd* control, RefreshQueue& queue, SmartRef<ClassData> cls);
