#pragma once
// Places a deed's card picture under a card's holder. The board's card pictures carry no
// drawing of their own yet, so an empty picture gets a drawn face: colour band, name, price
// and rent, readable at a glance.

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace aqar {

class Property;

engine::Handle<engine::GameObject> ShowDeedCard(const Property& property,
                                                engine::GameObject& holder);

}  // namespace aqar
