// A counted block of bytes: the value of a ByteSequence property on its way in or out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/database/hliptrs.h"

class ByteSequence : public ODBBaseClass {
public:
    // Holds a copy.
    static SmartRef<ByteSequence> Create(const void* data = nullptr, std::size_t length = 0);

    // Takes over a block from malloc, and frees the one held so far.
    void SetData(void* block, std::size_t length);

    std::size_t GetLength() const { return m_length; }
    std::span<const std::uint8_t> Bytes() const { return {m_data, m_length}; }

private:
    ByteSequence() = default;
    ~ByteSequence() override;

    std::uint8_t* m_data = nullptr;
    std::size_t m_length = 0;
};
