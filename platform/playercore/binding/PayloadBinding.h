// Which binding a dragged database item stands for.
#pragma once

#include <optional>

#include "platform/playercore/DragPayload.h"
#include "platform/playercore/binding/Binding.h"

struct CDefaultProperty;

namespace core {

// Of the first item of a live payload. Nothing for a kind that cannot be shown, and for an item that the scene's
// database does not hold.
std::optional<Binding> BindingOfPayload(const DragPayload& payload);

// A placeholder that starts with the cache settings of the default display property.
Binding PlaceholderBinding(const Source& source, const std::string& property, DWORD anchorId);

// The entry of a placeholder's property among the default display properties of its class, or null.
const CDefaultProperty* DefaultsOf(const Binding& binding);

}  // namespace core
