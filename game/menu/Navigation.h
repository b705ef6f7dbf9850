#pragma once
// A back control: returns to the first scene. The menu's hand-over is kept, so a later visit
// to the seat selection finds the seats as they were left.

#include "engine/core/Component.h"

namespace aqar {

class Navigation : public engine::Component {
  public:
    static constexpr const char* kStartScene = "Start";
    // Loads "Start" at the end of this frame.
    void ReturnToStart();
};

}  // namespace aqar
