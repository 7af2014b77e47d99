// The commands that move, stack, hide and lock the selected objects.
#pragma once

#include "shell/stage/Alignment.h"

class KFGraphical;

namespace shell {

// Neither nudging nor aligning can be undone.
void NudgeSelection(int dx, int dy);
void AlignObjects(AlignMode mode);
void CenterHorizontallyOnScene(KFGraphical& object);
void CenterVerticallyOnScene(KFGraphical& object);

// The z-order that lies above every object of the page, the members of groups included.
int GetHighestZ();
void SetZOrder(bool toFront);

void HideSelection();
void ShowSelection();
void UnhideAll();
void LockSelection();
void UnlockSelection();
void UnlockAll();
void ToggleHideEdges();

// Whether some selected object is in the given state.
bool AnySelectedLocked(bool locked);
bool AnySelectedHidden(bool hidden);

}  // namespace shell
