#pragma once
// The start control of the first scene: opens the seat selection.

#include "engine/core/Component.h"

namespace aqar {

class StartButton : public engine::Component {
  public:
    static constexpr const char* kSetupScene = "Setup";
    // Loads "Setup" at the end of this frame.
    void OnClickStart();
};

}  // namespace aqar
