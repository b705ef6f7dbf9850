#pragma once
// Internal: the running root tweens, advanced once a frame in the ANIMATION phase by the game
// time of the frame. A tween starts to run in the frame after the one it was made in, so it
// completes in the first frame whose game time has moved on by its duration. Engine::Reset
// drops every tween.

#include <memory>

#include "engine/tween/TweenNode.h"

namespace engine {

class TweenManager {
  public:
    // Registers the frame step with the engine; later calls do nothing.
    static void Init();
    static void Add(const std::shared_ptr<TweenNode>& node);
    // Takes a root out of the frame step, to be nested in a sequence; null if it is not a root.
    static std::shared_ptr<TweenNode> Detach(TweenNode* node);
    static void Step();
    // Resets the speed to 1 too.
    static void Reset();
    static void SetSpeed(float speed);
    static float Speed();
    // Roots still playing.
    static int PlayingCount();
    // Kills every root that animates or is linked to the object; returns how many.
    static int KillUsing(const GameObject* object);
};

}  // namespace engine
