#pragma once
// A handle to a running tween. Copies refer to the same tween; a handle outlives its tween
// safely: once the tween has finished or was killed every call on it does nothing and
// IsPlaying() is false. Setters return the handle, so calls chain.

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"

namespace engine {

class TweenNode;

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

    // The curve of this tween's progress (Easing::kDefault unless set).
    Tween& SetEase(Ease ease);
    // Plays loops times, each restarting from the start values; -1 (any negative) is endless
    // and never completes. Not for a tween already inside a sequence.
    Tween& SetLoops(int loops);
    // Runs once, in the frame the whole run ends, after the end values are set. Replaces any
    // earlier callback. Never runs for a killed tween or one whose objects were destroyed.
    Tween& OnComplete(std::function<void()> callback);
    // The tween also stops, without touching anything, once this object is destroyed.
    Tween& SetLink(GameObject* object);

    // Stops at once, where it is, without completing. A tween inside a sequence goes with
    // its sequence and cannot be killed alone.
    void Kill();
    // Made and not yet finished, killed or stopped (inside a sequence: not yet completed in
    // the current run of its sequence).
    bool IsPlaying() const;
    // Seconds of one loop; 0 once the tween is gone.
    float Duration() const;

  protected:
    friend class TweenSequence;  // nests other tweens
    std::shared_ptr<TweenNode> Node() const { return node_.lock(); }

    std::weak_ptr<TweenNode> node_;
};

}  // namespace engine
