// Deep copies of scenes and applications: the file objects that the source owns are copied under the new owner's name.
// Each copy is all or nothing, and a failure has been reported when it returns. Only an error in a scene's
// "initScene" method is thrown, as an ErrorInfo.
#pragma once

#include "platform/database/hliptrs.h"

class CWnd;

// Both give the stored copy, or null, and show no busy indicator. A scene without a new name keeps the source's.
SmartRef<DataInstance> CopySceneToApplication(SmartRef<DataInstance> application, ODBBaseClassPtr scene,
                                              const char* newName, bool callerHoldsBlock = false);
SmartRef<DataInstance> CopyApplication(ODBBaseClassPtr application, const char* newName, bool callerHoldsBlock = false);

// Asks, and gives the target the source's values. With `withContent` a scene or an application also exchanges its
// content for a copy of the source's, and takes `newName` if there is one; `window` is then the tree whose caret item
// is the target scene, below its application.
bool CopyInstanceData(CWnd* window, ODBBaseClassPtr source, ODBBaseClassPtr target, bool callerHoldsBlock = false,
                      bool withContent = false, const char* newName = nullptr);
