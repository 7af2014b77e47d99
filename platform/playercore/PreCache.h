// The static cache: fetches scenes, and the pictures marked for pre-caching, ahead of playing them.
#pragma once

#include "platform/database/hliptrs.h"

inline constexpr int kPreCacheDone = 0;
inline constexpr int kPreCacheFailed = 1;

// Zero means success. A failure of the database or of a cache file throws ErrorInfo.
int DoPreCacheApp(SmartRef<ObjectDatabase> database, const char* applicationOid);
int DoPreCacheScene(SmartRef<ObjectDatabase> database, const char* applicationOid, const char* sceneOid);
