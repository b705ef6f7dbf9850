#pragma once
// One frame of the engine. The order is fixed and stated in docs/engine.md:
//   time, input, UI pointer events, physics, Start of new components, Update in hierarchy order,
//   value animation, draw, end of frame (destructions, then a pending scene load).
// Systems (input, physics, animation, drawing) plug into their phase.

#include <functional>
#include <string>

namespace engine {

enum class FramePhase { INPUT, UI, PHYSICS, ANIMATION, DRAW };

class Engine {
  public:
    // Runs one frame that lasted unscaledDelta seconds of real (or virtual) time.
    static void Frame(float unscaledDelta);
    // A system's step for a phase; systems of one phase run in the order they were added.
    // The reset hook runs from Reset, so tests start clean.
    static void AddSystem(const std::string& name, FramePhase phase, std::function<void()> step,
                          std::function<void()> reset = {});
    static bool HasSystem(const std::string& name);
    // Destroys every object and scene, clears systems' state, resets the clock and time scale.
    // Registered scenes and systems stay.
    static void Reset();
};

}  // namespace engine
