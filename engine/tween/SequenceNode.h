#pragma once
// Internal: a timeline of nested tweens and callbacks. Items run in order of their start time
// (ties in the order they were added), so a later step reads its start values only once the
// earlier ones have played. The sequence's own ease bends its whole timeline.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class SequenceNode : public TweenNode {
  public:
    SequenceNode();
    ~SequenceNode() override;

    // Why a node cannot be nested here, or null when it can.
    const char* RefusalFor(const TweenNode* child) const;
    // Callers check RefusalFor (or Open) first.
    bool Open() const { return !parent && !begun && !killed && !finished; }
    void Insert(double atTime, std::shared_ptr<TweenNode> child);
    void InsertCallback(double atTime, std::function<void()> callback);
    void Append(std::shared_ptr<TweenNode> child) { Insert(duration_, std::move(child)); }
    void Join(std::shared_ptr<TweenNode> child) { Insert(lastStart_, std::move(child)); }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    double lastStart() const { return lastStart_; }

    bool TargetsAlive() const override;
    bool Uses(const GameObject* object) const override;

  protected:
    bool Capture() override { return true; }
    TweenStatus Render(double t, bool cycleEnd) override;
    void OnRestart() override;

  private:
    struct Item {
        double time;
        std::shared_ptr<TweenNode> node;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(Item item);
    TweenStatus Play(Item& item, double t, bool cycleEnd);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double reached_ = 0;  // timeline position already played in this cycle
};

}  // namespace engine
