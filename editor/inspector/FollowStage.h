// Keeps the inspectors of scene items in step with the stage.
#pragma once

#include <windows.h>

class KFObject;

// Has the player core call the two callbacks below.
void RegisterSceneCallbacks();

void SceneSelectionChangedCallback();
// `type` is a WidgetPropertyChange.
void SceneValueChangedCallback(KFObject* object, DWORD propertyId, void* value, int type);

// Shows the scene objects, whose ids end with 0, in every inspector whose thumbtack is pressed.
void OnSceneSelectionForAll(const DWORD* ids);
