#pragma once
// The 2D step: every enabled Rigidbody2D, in the order they were enabled, advanced once per
// frame in the engine's physics phase by the frame's game time.

#include <vector>

namespace engine {

class Rigidbody2D;

class Physics2D {
  public:
    static void Register(Rigidbody2D* body);
    static void Unregister(Rigidbody2D* body);
    static const std::vector<Rigidbody2D*>& bodies();
    // The physics-phase step; installed when the first body is enabled.
    static void Step();
    static void Reset();
};

}  // namespace engine
