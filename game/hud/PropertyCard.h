#pragma once
// Marks the holder in a card layout under which a deed's card picture is placed.

#include "engine/core/Component.h"

namespace aqar {

class PropertyCard : public engine::Component {};

}  // namespace aqar
