#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks, built in the frame it
// is made and played from the next. Append places an item at the current end, Join at the
// start of the last item added, Insert at a given time. A tween given to a sequence must be
// fresh (made this frame, not yet in another sequence); it then plays only as part of the
// sequence. Anything else, or adding to a sequence that has started, is logged and ignored.
// A sequence stops, without completing, once any object it animates or is linked to is
// destroyed.

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

class TweenSequence : public Tween {
  public:
    TweenSequence() = default;
    explicit TweenSequence(const std::shared_ptr<SequenceNode>& node);

    TweenSequence& Append(const Tween& tween);
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float atTime, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atTime, std::function<void()> callback);

    // The ease bends the whole timeline (LINEAR unless set); curves that overshoot hold at
    // the end instead of running back. The other settings are those of any tween.
    TweenSequence& SetEase(Ease ease);
    TweenSequence& SetLoops(int loops);
    TweenSequence& OnComplete(std::function<void()> callback);
    TweenSequence& SetLink(GameObject* object);

  private:
    enum class Place { APPEND, JOIN, INSERT };
    TweenSequence& Add(Place place, float atTime, const Tween& tween);
    std::shared_ptr<SequenceNode> Sequence() const;
};

}  // namespace engine
