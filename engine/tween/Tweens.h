#pragma once
// Starts tweens: value animations that run in game time (Time::deltaTime, so they follow the
// time scale), stepped once a frame after every Update. A tween made during a frame starts in
// the next one and completes in the first frame whose game time has moved on by its duration,
// landing exactly on its end values. Tweens ease with Easing::kDefault, OUT_QUAD, unless
// given another ease; sequences run linearly unless given one. A tween on a transform holds
// its object by handle and stops, without touching it or completing, once the object is
// destroyed. Engine::Reset drops every tween. No set-up needed: the first tween registers
// the frame step.

#include <functional>
#include <glm/glm.hpp>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Tweens {
  public:
    enum class Space { SELF, WORLD };

    // Registers the frame step; done by every factory below, so calling it is optional.
    static void Init();

    static Tween Move(Transform& target, glm::vec3 worldEnd, float duration);
    static Tween LocalMove(Transform& target, glm::vec3 localEnd, float duration);
    // To worldEnd in numJumps hops (at least 1) of jumpPower height each; the ease bends the
    // progress along the whole jump.
    static Tween Jump(Transform& target, glm::vec3 worldEnd, float jumpPower, int numJumps,
                      float duration);
    // To world (or local) Euler angles in degrees, the shortest way round.
    static Tween Rotate(Transform& target, glm::vec3 eulerEnd, float duration);
    static Tween LocalRotate(Transform& target, glm::vec3 eulerEnd, float duration);
    // Turns by Euler degrees (full turns included) about the object's own axes or the world's.
    static Tween RotateBy(Transform& target, glm::vec3 eulerDelta, float duration,
                          Space space = Space::SELF);
    static Tween Scale(Transform& target, glm::vec3 localEnd, float duration);
    static Tween Scale(Transform& target, float uniformEnd, float duration);
    // A float read once through the getter when the tween starts, written through the setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration);

    static TweenSequence Sequence();
    // Calls back after seconds of game time; link it to an object to drop it with the object.
    static TweenSequence Wait(float seconds, std::function<void()> callback);

    // How fast every tween runs against game time: 1 (the default, and again after
    // Engine::Reset) plays them as made, 2 twice as fast, kInstant ends each finite tween in
    // its first step (endless loops keep their pace). Rules timed on the game clock are not
    // affected. Zero, negative and NaN values are ignored.
    static constexpr float kInstant = std::numeric_limits<float>::infinity();
    static void SetSpeed(float speed);
    static float Speed();

    // Kills every running tween that animates or is linked to the object; returns how many.
    static int Kill(const GameObject* object);
    static int PlayingCount();
};

}  // namespace engine
