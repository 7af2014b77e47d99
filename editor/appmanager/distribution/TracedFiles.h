// The file routines of the executable writer. It shows no message, so each step that fails is named to the debugger.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win/Bytes.h"

// Traces the step with the thread's last error, and says whether there was one.
bool ReportLastError(const char* step = nullptr);
// Passes the result of a step on, after tracing its failure.
bool Traced(bool succeeded, const char* step);

bool WriteWholeFile(const std::string& path, win::ByteView bytes);
std::optional<win::Bytes> LoadFileIntoData(const std::string& path);
bool ExtractResourceToFile(const std::string& path, HMODULE module, const char* name, const char* type);
