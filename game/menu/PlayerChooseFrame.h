#pragma once
// One seat's frame in the seat selection. Its toggle, on for a computer seat, reports each
// change to the selector above it with the frame's seat number; a second toggle below it, on
// for the strong computer, reports the seat's computer level the same way.

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

namespace aqar {

class PlayerSelector;

class PlayerChooseFrame : public engine::Component {
  public:
    int index = 0;
    PlayerSelector* playerSelector = nullptr;  // found among the ancestors at creation

    // Bound to the toggle's change.
    void OnToggleComputer(bool value);
    // Bound to the level toggle's change: on for the strong computer.
    void OnToggleStrong(bool value);
    // The frame's toggle (on its object or below), or null.
    engine::Toggle* toggle() const;
    // The level toggle, the frame's second one, or null.
    engine::Toggle* levelToggle() const;

  protected:
    void Awake() override;
};

}  // namespace aqar
