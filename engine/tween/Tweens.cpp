/*
 * Builds tween nodes, hands them to TweenManager and returns handles to them. Transform tweens go
 * through Start and then HandleTo, while float tweens and sequences create and add their own node.
 * Speed, killing and counting pass straight to the manager, so no state is kept here.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
using Kind = TransformTween::Kind;

// Returns the concrete type rather than TweenNode, so that Jump can still configure the node after
// it has been added.
std::shared_ptr<TransformTween> Start(Transform& target, Kind kind, glm::vec3 end, float duration) {
    auto node = std::make_shared<TransformTween>(target, kind, end, duration);
    TweenManager::Add(node);
    return node;
}

// Passes on only a weak reference, so the handle is not given ownership of the node.
Tween HandleTo(const std::shared_ptr<TweenNode>& node) {
    return Tween(std::weak_ptr<TweenNode>(node));
}
}  // namespace

void Tweens::Init() {
    TweenManager::Init();
}

Tween Tweens::Move(Transform& target, glm::vec3 worldEnd, float duration) {
    return HandleTo(Start(target, Kind::MOVE, worldEnd, duration));
}

Tween Tweens::LocalMove(Transform& target, glm::vec3 localEnd, float duration) {
    return HandleTo(Start(target, Kind::LOCAL_MOVE, localEnd, duration));
}

Tween Tweens::Jump(Transform& target, glm::vec3 worldEnd, float jumpPower, int numJumps,
                   float duration) {
    auto node = Start(target, Kind::JUMP, worldEnd, duration);
    // The node is already with the manager, but a new tween first steps in the next frame, so the
    // jump settings arrive in time.
    node->SetJump(jumpPower, numJumps);
    return HandleTo(node);
}

Tween Tweens::Rotate(Transform& target, glm::vec3 eulerEnd, float duration) {
    return HandleTo(Start(target, Kind::ROTATE, eulerEnd, duration));
}

Tween Tweens::LocalRotate(Transform& target, glm::vec3 eulerEnd, float duration) {
    return HandleTo(Start(target, Kind::LOCAL_ROTATE, eulerEnd, duration));
}

Tween Tweens::RotateBy(Transform& target, glm::vec3 eulerDelta, float duration, Space space) {
    const Kind kind = space == Space::WORLD ? Kind::ROTATE_BY_WORLD : Kind::ROTATE_BY_SELF;
    return HandleTo(Start(target, kind, eulerDelta, duration));
}

Tween Tweens::Scale(Transform& target, glm::vec3 localEnd, float duration) {
    return HandleTo(Start(target, Kind::SCALE, localEnd, duration));
}

Tween Tweens::Scale(Transform& target, float uniformEnd, float duration) {
    // One number fills all three axes: 2 becomes (2, 2, 2).
    return Scale(target, glm::vec3(uniformEnd), duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    // Either function missing is enough for the warning, and the tween is still created and added.
    // The test has to come before the moves below, which leave both functions in an unspecified
    // state.
    if (!getter || !setter)
        Log::Warning("Tween: a float tween without getter or setter only waits");
    auto node =
        std::make_shared<FloatTween>(std::move(getter), std::move(setter), endValue, duration);
    TweenManager::Add(node);
    return HandleTo(node);
}

TweenSequence Tweens::Sequence() {
    auto node = std::make_shared<SequenceNode>();
    TweenManager::Add(node);
    return TweenSequence(node);
}

TweenSequence Tweens::Wait(float seconds, std::function<void()> callback) {
    TweenSequence wait = Sequence();
    // The wait is an ordinary sequence holding a single interval, so the callback is simply its
    // completion action.
    wait.AppendInterval(seconds).OnComplete(std::move(callback));
    return wait;
}

void Tweens::SetSpeed(float speed) {
    TweenManager::SetSpeed(speed);
}

float Tweens::Speed() {
    return TweenManager::Speed();
}

int Tweens::Kill(const GameObject* object) {
    return TweenManager::KillUsing(object);
}

int Tweens::PlayingCount() {
    return TweenManager::PlayingCount();
}

}  // namespace engine
