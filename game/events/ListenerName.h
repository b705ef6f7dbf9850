#pragma once
// Names for reading the wiring: a component's class, and a listener as "Owner.field" when an
// owner's table took it, else as the first game component on its object.

#include <string>

#include "engine/core/Component.h"
#include "game/events/GameEventListener.h"

namespace aqar {

// The class of a component, without its namespaces.
std::string ClassName(const engine::Component& component);
std::string ListenerName(const GameEventListener& listener);

}  // namespace aqar
