#include "platform/collections/RWCollectable.h"

bool RWCollectableString::isEqual(const RWCollectable* other) const {
    const auto* text = dynamic_cast<const RWCollectableString*>(other);
    return text && str() == text->str();
}
