#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Detached roots leave a null behind, so that a callback nesting a tween mid-step does not
// shift the entries still to be stepped; the step compacts at its end.
std::vector<std::shared_ptr<TweenNode>>& Roots() {
    static std::vector<std::shared_ptr<TweenNode>> roots;
    return roots;
}

float& SpeedSetting() {
    static float speed = 1.0f;
    return speed;
}

bool Gone(const std::shared_ptr<TweenNode>& node) {
    return !node || node->killed || node->finished;
}

void Advance(TweenNode& node, double dt) {
    if (!node.TargetsAlive()) {
        node.killed = true;
        return;
    }
    // At instant speed a finite tween ends in this step; an endless one keeps its own pace,
    // having no end to go to.
    const double speed = SpeedSetting();
    if (std::isinf(speed))
        node.elapsed = node.IsEndless() ? node.elapsed + dt : node.FullDuration();
    else
        node.elapsed += dt * speed;
    if (node.GoTo(node.elapsed) != TweenStatus::RUNNING) node.finished = true;
}
}  // namespace

void TweenManager::Init() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem("tween", FramePhase::ANIMATION, Step, Reset);
}

void TweenManager::Add(const std::shared_ptr<TweenNode>& node) {
    Init();
    node->createdFrame = Time::frameCount();
    Roots().push_back(node);
}

std::shared_ptr<TweenNode> TweenManager::Detach(TweenNode* node) {
    for (auto& root : Roots()) {
        if (root.get() != node) continue;
        std::shared_ptr<TweenNode> taken = std::move(root);
        root = nullptr;
        return taken;
    }
    return nullptr;
}

void TweenManager::Step() {
    const long frame = Time::frameCount();
    const double dt = Time::deltaTime();
    auto& roots = Roots();
    // By index: callbacks may add roots (they wait for the next frame) or reset everything.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const std::shared_ptr<TweenNode> node = roots[i];
        if (Gone(node) || node->createdFrame == frame) continue;
        Advance(*node, dt);
    }
    std::erase_if(roots, Gone);
}

void TweenManager::Reset() {
    for (auto& node : Roots()) {
        if (node) node->killed = true;
    }
    Roots().clear();
    SpeedSetting() = 1.0f;
}

void TweenManager::SetSpeed(float speed) {
    if (std::isnan(speed) || speed <= 0) return;
    SpeedSetting() = speed;
}

float TweenManager::Speed() {
    return SpeedSetting();
}

int TweenManager::PlayingCount() {
    const auto& roots = Roots();
    return static_cast<int>(
        std::count_if(roots.begin(), roots.end(), [](const auto& node) { return !Gone(node); }));
}

int TweenManager::KillUsing(const GameObject* object) {
    int killed = 0;
    if (!object) return 0;
    for (auto& node : Roots()) {
        if (Gone(node) || !node->Uses(object)) continue;
        node->killed = true;
        ++killed;
    }
    return killed;
}

}  // namespace engine
