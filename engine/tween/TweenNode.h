#pragma once
// Internal: one node of a tween tree. A node plays a cycle of duration() seconds, `loops` times
// (negative: endlessly), each cycle restarting from the start values captured when the node
// first ran. Roots are advanced by the tween manager, nested nodes by their sequence. Game
// code uses Tween, TweenSequence and Tweens instead.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class TweenStatus { RUNNING, COMPLETED, STOPPED };

class TweenNode {
  public:
    // Float frame times add up to a hair under the exact figure; this much short still counts.
    static constexpr double kEpsilon = 1e-5;

    TweenNode(float duration, Ease ease);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    float duration() const { return duration_; }
    bool IsEndless() const { return loops < 0 && duration_ > 0; }
    // Every loop together; infinity for endless loops.
    double FullDuration() const;
    bool IsComplete() const { return complete_; }

    // Moves the node to time t of its whole run, forward only; completion runs onComplete.
    // STOPPED: an object it animates is gone, or the tree was killed meanwhile.
    TweenStatus GoTo(double t);
    // Back to the start of the first cycle, keeping the captured start values.
    void Rewind();

    TweenNode* Root();
    bool IsKilled() { return Root()->killed; }
    // False once an object it animates, or is linked to, is destroyed.
    virtual bool TargetsAlive() const;
    virtual bool Uses(const GameObject* object) const;

    Ease ease;
    int loops = 1;
    std::function<void()> onComplete;
    std::vector<Handle<GameObject>> links;
    TweenNode* parent = nullptr;  // the sequence that owns this node
    bool killed = false;
    bool finished = false;  // a root that completed or stopped
    bool begun = false;     // advanced at least once; no longer open to nesting
    long createdFrame = 0;
    double elapsed = 0;  // game seconds a root has run

  protected:
    static bool Alive(const Handle<GameObject>& object);
    // Reads the start values; false when the target is already gone.
    virtual bool Capture() = 0;
    // Applies cycle time t; at a cycle's end it lands exactly on the end values.
    virtual TweenStatus Render(double t, bool cycleEnd) = 0;
    virtual void OnRestart() {}

    float duration_;

  private:
    TweenStatus Finish();
    long LastCycle() const;

    bool captured_ = false;
    bool complete_ = false;
    long cycle_ = 0;
};

}  // namespace engine
