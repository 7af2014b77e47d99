// Makes a distribution executable: a copy of the content stub that carries a connection and its opening scene's id.
//
// Nothing here shows a message. A failure is traced, and may leave the unconfigured stub at the target.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win/Bytes.h"

// `module` holds the stub as a resource. Without `iconPath` the stub keeps its icon.
bool WriteDistributionExe(HMODULE module, const std::string& target, const char* iconPath, std::string_view objectId,
                          win::ByteView content);

// For systems that cannot update resources: overwrites the two placeholders of the stub at `target`, which limits both
// to their size.
bool PatchPlaceholderBlocks(const std::string& target, std::string_view objectId, win::ByteView content);

// The first copy of the marker at an even offset; empty when there is none.
std::span<BYTE> FindBlock(std::span<BYTE> image, win::ByteView marker);
