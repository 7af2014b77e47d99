// What a drop from the database makes on the stage.
#pragma once

#include "platform/playercore/binding/Binding.h"
#include "platform/pluginmanager/ObjectProtocol.h"

class KFObject;

namespace core {

// The answer holds no object when the drop makes none. An anchor's display properties are already on the stage when
// this returns; the anchor itself is for the shell to place.
plugin::CreationAnswer CreateFromDrop(const plugin::CreationRecord& record);

// Gives the object this binding and shows its value. Throws a PictureError, and then changes nothing, when the
// binding names a picture that cannot be shown.
void Bind(KFObject& object, const Binding& binding);
// Makes the image that the binding names the page's background. False when it names none; throws as Bind does.
bool BindBackground(const Binding& binding);

}  // namespace core
