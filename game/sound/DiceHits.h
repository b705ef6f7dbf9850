#pragma once
// The knocks of the dice, from the physics' touches: a die's change of speed in one step
// (impulse over mass) above rolling level is a knock, louder the harder it is. Touches of
// other bodies are ignored.

#include <array>
#include <vector>

namespace engine {
struct ContactImpulse;
}

namespace aqar {

class DiceHits {
  public:
    // Metres per second. Resting on the floor is gravity's 0.16 per step and rocking stays
    // below 0.35; a throw's knocks on the walls reach about 5.
    static constexpr float kFaintest = 0.5f;
    static constexpr float kLoudest = 5.0f;
    static constexpr std::size_t kPerFrame = 2;

    void Add(const engine::ContactImpulse& contact);
    // The volumes (0 to 1) of this frame's knocks, loudest first and at most kPerFrame; the
    // knocks are then forgotten.
    std::vector<float> Take();

  private:
    std::vector<float> knocks_;
};

}  // namespace aqar
