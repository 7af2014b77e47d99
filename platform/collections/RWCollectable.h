// The base of everything that the RW collections hold.
#pragma once

#include "platform/collections/RWCString.h"

class RWCollectable {
public:
    virtual ~RWCollectable() = default;
    // Identity, unless a derived class compares values.
    virtual bool isEqual(const RWCollectable* other) const { return this == other; }
};

// A string in a collection, equal to any other with the same text.
class RWCollectableString : public RWCollectable, public RWCString {
public:
    explicit RWCollectableString(RWCString text) : RWCString(std::move(text)) {}
    bool isEqual(const RWCollectable* other) const override;
};
