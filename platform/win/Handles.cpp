/*
 * Copies bytes into global memory that the caller then owns.
 */
#include "platform/win/Handles.h"

#include <cstring>

namespace win {

UniqueGlobal CopyToGlobal(const void* data, size_t size) {
    UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, size));
    // The lock ends with this statement, so the block is returned unlocked.
    if (LockedGlobal locked(block.Get()); locked) std::memcpy(locked.As<void>(), data, size);
    return block;
}

}  // namespace win
