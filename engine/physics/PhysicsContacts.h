#pragma once
// Reports how hard bodies touch, for effects that follow the simulation (a die's knock on the
// tray). Reading the solver's results after each fixed step changes nothing in the physics, so
// a run gives the same bits with or without an observer.

#include <functional>

class btDispatcher;

namespace engine {

class BoxCollider;
class Rigidbody;

// One touching pair in one fixed step.
struct ContactImpulse {
    Rigidbody* body = nullptr;             // a body of the pair
    Rigidbody* otherBody = nullptr;        // the other, when it is a body
    BoxCollider* otherCollider = nullptr;  // the other, when it is a static collider
    float impulse = 0;                     // the solver's impulse over the step, N·s
};

class PhysicsContacts {
  public:
    // One observer at a time; an empty function removes it.
    static void SetObserver(std::function<void(const ContactImpulse&)> observer);
    static bool observed();
    // Run by the world after each fixed step.
    static void Report(btDispatcher& dispatcher);
};

}  // namespace engine
