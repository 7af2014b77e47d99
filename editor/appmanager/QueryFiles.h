// An application's stored queries, which have to travel with the scenes that are pasted into another.
//
// On a clash of names the receiving application's query stays. When its query file cannot be read, the author is told
// and the file is left alone.
#pragma once

#include <string>

#include "platform/database/hliptrs.h"

class CQueryManager;

enum class QueryFileState { Loaded, Missing, Unreadable, FailureShown };

// Adds the application's queries to the manager by way of the cache. `path` gets the cache file, or the name for a new
// one; it stays empty when the application's name cannot be a file's.
QueryFileState GetNLoadQRSFile(const SmartRef<DataInstance>& application, CQueryManager& queries, std::string& path);
// Writes the manager's queries to `path`, and makes them the application's. Silent.
bool StoreQRSFile(const SmartRef<DataInstance>& application, CQueryManager& queries, const std::string& path);

// Gives the application those queries that the scene uses.
void CopySceneQueries(const SmartRef<DataInstance>& scene, const SmartRef<DataInstance>& application);
// Gives the target all of the source's. False only when the source's cache file could not be removed afterwards.
bool MergeQueries(const SmartRef<DataInstance>& source, const SmartRef<DataInstance>& target);
