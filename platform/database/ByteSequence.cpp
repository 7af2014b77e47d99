/*
 * Owns one malloc block at a time: Create copies the caller's bytes into it, and SetData or the
 * destructor frees it.
 */
#include "platform/database/ByteSequence.h"

#include <cstdlib>
#include <cstring>
#include <new>

SmartRef<ByteSequence> ByteSequence::Create(const void* data, std::size_t length) {
    auto sequence = SmartRef<ByteSequence>::Adopt(new ByteSequence);
    if (data && length > 0) {
        void* copy = std::malloc(length);
        if (!copy) throw std::bad_alloc();
        sequence->SetData(std::memcpy(copy, data, length), length);
    }
    return sequence;
}

ByteSequence::~ByteSequence() {
    std::free(m_data);
}

void ByteSequence::SetData(void* block, std::size_t length) {
    // Passing the held block again only changes its length; freeing it would leave m_data
    // dangling.
    if (block != m_data) std::free(m_data);
    m_data = static_cast<std::uint8_t*>(block);
    m_length = block ? length : 0;
}
