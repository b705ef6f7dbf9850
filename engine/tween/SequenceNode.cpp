/*
 * Plays nested tweens and callbacks along one shared timeline. While the sequence is open, the
 * insert methods go through Place, which keeps items_ sorted by start time and stretches duration_
 * to cover them. Once it runs, Render turns cycle time into a timeline position and hands it to
 * Play item by item, and each child receives its own local time. A child that stops, or a kill
 * from a callback, ends the whole walk. Between loops OnRestart makes the items playable again.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
double SaneTime(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}
}  // namespace

SequenceNode::SequenceNode() : TweenNode(0, Ease::LINEAR) {}

SequenceNode::~SequenceNode() {
    // A child that something else still holds would otherwise climb through a dangling parent
    // pointer in Root().
    for (auto& item : items_)
        if (item.node) item.node->parent = nullptr;
}

const char* SequenceNode::RefusalFor(const TweenNode* child) const {
    // Open() also demands that this sequence has no parent, which rules out cycles: once A holds
    // B, B can no longer take A.
    if (!Open()) return "the sequence has already started or sits in another sequence";
    if (!child) return "the tween no longer exists";
    if (child == this) return "a sequence cannot hold itself";
    if (child->parent) return "the tween already sits in a sequence";
    if (child->begun || child->killed || child->finished) return "the tween has already run";
    return nullptr;
}

void SequenceNode::Place(Item item) {
    const double end = item.time + (item.node ? item.node->FullDuration() : 0.0);
    duration_ = static_cast<float>(std::max<double>(duration_, end));
    lastStart_ = item.time;
    // upper_bound puts a new item behind those with an equal time: added at 1 to items at 0, 1 and
    // 2, it lands between 1 and 2.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                               [](double t, const Item& other) { return t < other.time; });
    items_.insert(at, std::move(item));
}

void SequenceNode::Insert(double atTime, std::shared_ptr<TweenNode> child) {
    // Must come before Place, since an endless child has an infinite FullDuration and would make
    // this timeline infinite too.
    if (child->IsEndless()) child->loops = 1;
    child->parent = this;
    Place({SaneTime(atTime), std::move(child), {}});
}

void SequenceNode::InsertCallback(double atTime, std::function<void()> callback) {
    Place({SaneTime(atTime), nullptr, std::move(callback)});
}

void SequenceNode::AppendInterval(double seconds) {
    // The gap counts as the last step. After a 2 s tween and a 1 s interval, Append starts at 3
    // but Join at 2.
    lastStart_ = duration_;
    duration_ = static_cast<float>(duration_ + SaneTime(seconds));
}

void SequenceNode::PrependInterval(double seconds) {
    const double shift = SaneTime(seconds);
    for (auto& item : items_) item.time += shift;
    duration_ = static_cast<float>(duration_ + shift);
    lastStart_ = 0;
}

bool SequenceNode::TargetsAlive() const {
    if (!TweenNode::TargetsAlive()) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& i) { return !i.node || i.node->TargetsAlive(); });
}

bool SequenceNode::Uses(const GameObject* object) const {
    if (TweenNode::Uses(object)) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [object](const Item& i) { return i.node && i.node->Uses(object); });
}

TweenStatus SequenceNode::Render(double t, bool cycleEnd) {
    double at = duration_;
    if (!cycleEnd && ease != Ease::LINEAR && duration_ > 0)
        at = Easing::Evaluate(ease, t / duration_) * duration_;
    else if (!cycleEnd)
        at = t;
    // Curves that overshoot would run the timeline backwards; it holds its furthest point.
    at = std::max(at, reached_);
    reached_ = at;
    // By index: callbacks may start other tweens, but cannot add items to a running sequence.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Sorting makes the early break valid. A cycle's end skips nothing, so an item placed
        // exactly at the end still plays.
        if (!cycleEnd && items_[i].time > at + kEpsilon) break;
        if (Play(items_[i], at, cycleEnd) == TweenStatus::STOPPED || IsKilled())
            return TweenStatus::STOPPED;
    }
    return TweenStatus::RUNNING;
}

TweenStatus SequenceNode::Play(Item& item, double t, bool cycleEnd) {
    if (!item.node) {
        // Render walks from the first item on every step, so this flag is what limits a callback
        // to one run per cycle.
        if (item.fired) return TweenStatus::RUNNING;
        item.fired = true;
        if (item.callback) {
            const std::function<void()> callback = item.callback;
            callback();
        }
        return TweenStatus::RUNNING;
    }
    if (item.node->IsComplete()) return TweenStatus::COMPLETED;
    const std::shared_ptr<TweenNode> keep = item.node;
    return keep->GoTo(cycleEnd ? keep->FullDuration() : t - item.time);
}

void SequenceNode::OnRestart() {
    reached_ = 0;
    for (auto& item : items_) {
        item.fired = false;
        // Rewind keeps the child's captured start values, so each loop repeats the same motion.
        if (item.node) item.node->Rewind();
    }
}

}  // namespace engine
