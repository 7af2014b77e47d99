// Fingerprints of bytes, for telling whether what another program stored has changed without keeping a copy of it.
#pragma once

#include <array>
#include <optional>

#include "platform/win/Bytes.h"

namespace win {

using Digest = std::array<BYTE, 32>;

// The SHA-256 digest of the bytes; nothing where the system cannot make one.
std::optional<Digest> Sha256(ByteView bytes);

}  // namespace win
