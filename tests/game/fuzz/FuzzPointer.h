#pragma once
// A seeded random pointer for fuzzing whole scenes: presses at random moments on random screen
// points, on a random widget the pointer can reach, drags, pinches and wheel turns. The widgets are
// found through the UI system's own draw list and hit test, so only what a person could press
// counts.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Selectable.h"

namespace fuzztest {

// How many times longer to fuzz than the suite's budget: AQAR_FUZZ_FACTOR (1 to 1000), for a
// deeper hunt by hand; 1 when unset or not a number in that range.
int FrameFactor();

// Every enabled, interactable widget whose rectangle's centre the hit test gives to it, in draw
// order, each once.
std::vector<engine::Selectable*> ReachableWidgets();
// Object names of ReachableWidgets, for failure messages.
std::string Describe(const std::vector<engine::Selectable*>& widgets);

class FuzzPointer {
  public:
    FuzzPointer(std::uint32_t seed, glm::vec2 screen) : rng_(seed), screen_(screen) {}

    // One frame's worth of input: with probability pressChance something is pressed, and a
    // reachable widget is the target with probability onWidgetChance.
    void Step(float pressChance, float onWidgetChance);
    int presses() const { return presses_; }
    int widgetPresses() const { return widgetPresses_; }
    std::mt19937& rng() { return rng_; }

  private:
    glm::vec2 RandomPoint();
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(rng_) < p; }

    engine::ScriptedInput input_;
    std::mt19937 rng_;
    glm::vec2 screen_;
    int dragFrames_ = 0;  // frames left of a drag under way
    glm::vec2 dragAt_{0, 0};
    int pinchFrames_ = 0;  // frames left of a two-finger pinch under way
    glm::vec2 fingers_[2]{};
    int presses_ = 0;
    int widgetPresses_ = 0;
};

}  // namespace fuzztest
