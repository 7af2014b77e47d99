// Bringing a subclass into view in a class tree.
#pragma once

#include "platform/database/hliptrs.h"

class BaseTree;
class CWnd;
class RefreshQueue;
struct RefreshNode;

// For a NodeAction::SelectByText whose text no item has: submits LocateClassJob for the family of the tree's root.
// It does not for a node of that job itself, whose class cannot appear in this tree.
void LocateInFamily(BaseTree& tree, const RefreshNode& node, RefreshQueue& queue);

// Takes a FetchRequest whose Object is a family and whose ReselectText names one of its classes. Posts the superclass
// chain and then NodeAction::SelectByText; for a class without superclasses, nothing.
int LocateClassJob(void* request);

// NodeAction::ExpandByText for every superclass, the outermost first. False when the class has none.
bool PostSuperClassChain(CWnd* control, RefreshQueue& queue, SmartRef<ClassData> cls);
