// The gestures made with the left button held: moving, resizing and the rubber band.
#pragma once

#include <windows.h>

class KFGraphical;

namespace shell {

// One step of moving or resizing. The first step only takes hold of the object; `extend` adds it to the selection.
void HandleStageDrag(KFGraphical& object, POINT pointer, bool extend);

// False when no drag was under way, so that the release of the button is a click.
bool EndStageDrag();

void DragRubberBand(POINT pointer);

// Selects what the band encloses. False when there was no band.
bool EndRubberBand();

// Selects the objects, group members included, that lie strictly inside the band, and answers their number.
int BandSelect(const RECT& band);

// For when the object under the pointer goes away and the release of the button will not be reported.
void CancelStageGesture();

}  // namespace shell
