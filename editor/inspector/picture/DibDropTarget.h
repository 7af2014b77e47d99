// The drop target of an instance's property tree, and of the picture view, whose drops go to that tree's caret item.
#pragma once

#include "editor/dbupdate/drag/TreeDropTarget.h"

enum class DropTargetMode { Tree, Picture };

class CDibDropTarget : public CTreeDropTarget {
public:
    explicit CDibDropTarget(DropTargetMode mode = DropTargetMode::Tree) : m_targetMode(mode) {}

private:
    DropTargetMode m_targetMode;
};
